/*
 * Runs a web view in a child process and exchanges lines of JSON with it over a socket that the
 * child has as its standard input. Commands only join the `outgoing` queue; `Poll` sends what the
 * socket takes, reads what has come and hands complete lines to the handlers, so nothing moves
 * between polls. A child that cannot start or that ends leaves a text in `failure`, which `Poll`
 * passes on as an `error`.
 */
#include "platform/desktop/piped_web_view.h"

#include <array>
#include <csignal>
#include <cstring>
#include <map>

#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/assets.h"

namespace skidline {
namespace {

using Json = nlohmann::json;

// A verb without an entry here reaches no handler; `ready` is one, and only sets `initialized`.
const std::map<std::string, WebView::Handler WebView::Handlers::*> kHandlerOfVerb{
    {"message", &WebView::Handlers::message},     {"error", &WebView::Handlers::error},
    {"httpError", &WebView::Handlers::httpError}, {"loaded", &WebView::Handlers::loaded},
    {"started", &WebView::Handlers::started},     {"hooked", &WebView::Handlers::hooked},
    {"cookies", &WebView::Handlers::cookies}};

class PipedWebView : public WebView {
public:
    PipedWebView(const std::filesystem::path& program, Handlers callbacks, const Options& options)
        : handlers(std::move(callbacks)) {
        if (const int error = Spawn(program))
            failure = "cannot start " + program.string() + ": " + std::strerror(error);
        Send({"init", options.transparent, options.zoom, options.userAgent, options.forceDarkMode});
    }

    ~PipedWebView() override { Shut(); }

    void Poll() override {
        Exchange();
        // An incomplete last line stays in `incoming` until a later call brings its end.
        for (size_t end; (end = incoming.find('\n')) != std::string::npos;) {
            const Json line = Json::parse(incoming.substr(0, end), nullptr, /*allow_exceptions=*/false);
            incoming.erase(0, end + 1);
            // Text that does not parse gives a discarded value, which is no array, so it is
            // dropped here like any other line of the wrong form.
            if (line.is_array() && line.size() == 2 && line[0].is_string() && line[1].is_string())
                Dispatch(line[0], line[1]);
        }
        // Comes after the lines, so that what the child sent before it ended is delivered first.
        // The exchange empties the text, so each failure is told once.
        if (!failure.empty()) Dispatch("error", std::exchange(failure, {}));
    }

    bool IsInitialized() const override { return initialized; }
    void SetMargins(int left, int top, int right, int bottom) override {
        Send({"margins", left, top, right, bottom});
    }
    void SetTextZoom(int percent) override { Send({"zoom", percent}); }
    void SetVisibility(bool visible) override { Send({"visible", visible}); }
    void LoadUrl(const std::string& url) override { Send(Json::array({"load", url})); }
    void EvaluateScript(const std::string& script) override { Send(Json::array({"script", script})); }

private:
    /// Returns an error number, or 0.
    int Spawn(const std::filesystem::path& program) {
        // A socket pair rather than two pipes: writing to a dead one fails instead of raising SIGPIPE.
        std::array<int, 2> ends{};
        // Both ends close on exec, but the copy made by `adddup2` does not, so the child keeps the
        // socket only as its standard input.
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) return errno;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
        std::string name = program.string();
        const std::array<char*, 2> arguments{name.data(), nullptr};
        const int error = posix_spawn(&child, name.c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // Were this end left open here, `recv` would never return 0 after the child's death.
        close(ends[1]);
        if (error) close(ends[0]);
        channel = error ? -1 : ends[0];
        return error;
    }

    void Shut() {
        // Also guards `kill`: after a failed start `child` may still be 0, which would signal the
        // game's own process group.
        if (channel < 0) return;
        close(std::exchange(channel, -1));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }

    void Send(const Json& command) {
        // The dump escapes line breaks within strings, so a command is always one line. Invalid
        // UTF-8 is replaced, where the default would throw.
        outgoing += command.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    }

    /// Moves what can be moved without waiting, in both directions.
    void Exchange() {
        if (channel < 0) return;
        const ssize_t sent = send(channel, outgoing.data(), outgoing.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        // A full socket may take only a part; the rest keeps its order and goes out with later
        // calls.
        if (sent > 0) outgoing.erase(0, sent);

        std::array<char, 16384> buffer;
        const ssize_t received = recv(channel, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (received > 0) {
            incoming.append(buffer.data(), received);
        } else if (received == 0 || (errno != EAGAIN && errno != EINTR)) {
            Shut();
            failure = "the web view has ended";
        }
    }

    void Dispatch(const std::string& verb, const std::string& text) {
        if (verb == "ready") initialized = true;
        const auto entry = kHandlerOfVerb.find(verb);
        if (entry != kHandlerOfVerb.end() && handlers.*entry->second) (handlers.*entry->second)(text);
    }

    Handlers handlers;
    pid_t child = 0;
    int channel = -1;
    std::string outgoing, incoming, failure;
    bool initialized = false;
};

}  // namespace

PipedWebViews::PipedWebViews() : program(Assets::ProgramFolder() / "skidline_web") {}

std::unique_ptr<WebView> PipedWebViews::Open(WebView::Handlers handlers, const WebView::Options& options) {
    return std::make_unique<PipedWebView>(program, std::move(handlers), options);
}

}  // namespace skidline
