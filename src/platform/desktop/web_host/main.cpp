// skidline_web: one WebKitGTK window, driven by the game through the socket that is its standard input.
// It ends when that closes. See `PipedWebViews` for the other side.

#include <array>
#include <string>

#include <glib-unix.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <webkit2/webkit2.h>

#include "platform/web_view.h"

namespace {

using Json = nlohmann::json;
using skidline::WebView;

// Both pointers are null until `Initialize` has run, and stay set from then to the end of the
// process.
GtkWidget* window = nullptr;
WebKitWebView* view = nullptr;

// Sends one JSON array on a line of its own, such as ["httpError","404"]. `dump` escapes line
// breaks within the text, so the last character is the only raw one. Null text goes out as an
// empty string, and invalid UTF-8 is replaced where `dump` would otherwise throw.
void Tell(const char* verb, const char* text) {
    const std::string line =
        Json::array({verb, text ? text : ""}).dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    // Standard input is a socket and so can be written to as well. Without MSG_NOSIGNAL, writing
    // after the other end has closed would kill the process with SIGPIPE; as it is, the failure
    // ends the main loop.
    if (send(STDIN_FILENO, line.data(), line.size(), MSG_NOSIGNAL) < 0) gtk_main_quit();
}

void OnScriptMessage(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer) {
    g_autofree char* text = jsc_value_to_string(webkit_javascript_result_get_js_value(result));
    Tell("message", text);
}

void OnLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer) {
    // The address is read anew at each event, so after a redirect "loaded" can carry a different
    // one than "started".
    if (event == WEBKIT_LOAD_STARTED) Tell("started", webkit_web_view_get_uri(view));
    if (event == WEBKIT_LOAD_FINISHED) Tell("loaded", webkit_web_view_get_uri(view));
}

gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, char*, GError* error, gpointer) {
    Tell("error", error->message);
    // FALSE lets WebKit show its own error page. WebKit still reports the load as finished
    // afterwards, so "loaded" follows this "error".
    return FALSE;
}

void OnPageCrashed(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer) {
    Tell("error", "the page has crashed");
}

// Reports HTTP errors and catches navigations that are really messages to the game. FALSE leaves
// the decision to WebKit's default, TRUE says it has been made here.
gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                        gpointer) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        const guint status = webkit_uri_response_get_status_code(
            webkit_response_policy_decision_get_response(WEBKIT_RESPONSE_POLICY_DECISION(decision)));
        // Only a report: a page that answers 404 is still shown.
        if (status >= 400) Tell("httpError", std::to_string(status).c_str());
        return FALSE;
    }
    // The other decision types, navigation and new window, both come as navigation decisions, so
    // the cast holds for either.
    const std::string url = webkit_uri_request_get_uri(
        webkit_navigation_action_get_request(webkit_navigation_policy_decision_get_navigation_action(
            WEBKIT_NAVIGATION_POLICY_DECISION(decision))));
    if (!url.starts_with(WebView::kMessageScheme)) return FALSE;
    // What follows the scheme is percent-decoded, so "a%20b" arrives as "a b". A malformed escape
    // gives null, which `Tell` sends as empty text.
    g_autofree char* text = g_uri_unescape_string(url.c_str() + WebView::kMessageScheme.size(), nullptr);
    Tell("message", text);
    // Ignoring the navigation keeps the current page in place.
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

/// The window's own close button does what the page's does.
gboolean OnWindowClosed(GtkWidget*, GdkEvent*, gpointer) {
    Tell("message", "close");
    // TRUE keeps GTK from destroying the window, so `window` and `view` stay valid for later
    // commands.
    return TRUE;
}

void AddBridge() {
    WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(view);
    // Connected before the handler is registered, so that no message can slip in between. The name
    // "game" has to be the same in the signal, the registration and the script below.
    g_signal_connect(content, "script-message-received::game", G_CALLBACK(OnScriptMessage), nullptr);
    webkit_user_content_manager_register_script_message_handler(content, "game");
    const std::string source = "window." + std::string(WebView::kBridgeObject) +
                               " = { call: (text) => window.webkit.messageHandlers.game.postMessage(text) };";
    // Injected at document start, so the bridge object exists before any of the page's own scripts
    // run.
    WebKitUserScript* script =
        webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content, script);
    // The content manager holds its own reference, so this one can go.
    webkit_user_script_unref(script);
}

/// The usual scroll bar floats over the page's edge and would take the clicks meant for the close button.
void SlimScrollBar() {
    WebKitUserStyleSheet* style = webkit_user_style_sheet_new(
        "::-webkit-scrollbar { width: 10px; background: #8884; } ::-webkit-scrollbar-thumb { background: "
        "#888; }",
        WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_STYLE_LEVEL_AUTHOR, nullptr, nullptr);
    webkit_user_content_manager_add_style_sheet(webkit_web_view_get_user_content_manager(view), style);
    webkit_user_style_sheet_unref(style);
}

void Initialize(bool transparent, const std::string& userAgent, bool dark) {
    // An ephemeral context writes no cookies, cache or storage to disk: each run starts with none.
    view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(webkit_web_context_new_ephemeral()));
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_settings_set_zoom_text_only(settings, TRUE);  // The game's zoom is a text zoom.
    if (!userAgent.empty()) webkit_settings_set_user_agent(settings, userAgent.c_str());
    if (dark) g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", TRUE, nullptr);
    const GdkRGBA background{1, 1, 1, transparent ? 0.0 : 1.0};
    webkit_web_view_set_background_color(view, &background);

    AddBridge();
    SlimScrollBar();
    g_signal_connect(view, "load-changed", G_CALLBACK(OnLoadChanged), nullptr);
    g_signal_connect(view, "load-failed", G_CALLBACK(OnLoadFailed), nullptr);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(OnPageCrashed), nullptr);
    g_signal_connect(view, "decide-policy", G_CALLBACK(OnDecidePolicy), nullptr);

    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Skidline page");
    gtk_window_set_default_size(GTK_WINDOW(window), 480, 720);
    gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    g_signal_connect(window, "delete-event", G_CALLBACK(OnWindowClosed), nullptr);
    // Sent last, when both the view and the window exist to take commands. The window itself stays
    // hidden until a "visible" command.
    Tell("ready", "");
}

// A command is an array with the verb first and its arguments by position. "init" has to come
// before the rest, which use the view and window it makes. An unknown verb does nothing, while a
// missing or mistyped argument throws a `Json::exception` that `OnCommands` reports.
void Obey(const Json& command) {
    const std::string verb = command.at(0);
    if (verb == "init") {
        Initialize(command.at(1), command.at(3), command.at(4));
    } else if (verb == "margins") {
        g_object_set(view, "margin-start", command.at(1).get<int>(), "margin-top", command.at(2).get<int>(),
                     "margin-end", command.at(3).get<int>(), "margin-bottom", command.at(4).get<int>(),
                     nullptr);
    } else if (verb == "zoom") {
        // The zoom comes in percent: 150 sets a level of 1.5.
        webkit_web_view_set_zoom_level(view, command.at(1).get<double>() / 100);
    } else if (verb == "visible") {
        (command.at(1).get<bool>() ? gtk_widget_show_all : gtk_widget_hide)(window);
    } else if (verb == "load") {
        webkit_web_view_load_uri(view, command.at(1).get<std::string>().c_str());
    } else if (verb == "script") {
        webkit_web_view_evaluate_javascript(view, command.at(1).get<std::string>().c_str(), -1, nullptr,
                                            nullptr, nullptr, nullptr, nullptr);
    }
}

gboolean OnCommands(gint, GIOCondition, gpointer) {
    // Kept between calls, as one read may end in the middle of a command.
    static std::string pending;
    std::array<char, 16384> buffer;
    const ssize_t received = read(STDIN_FILENO, buffer.data(), buffer.size());
    // Zero means the other end has closed, which is the normal way for this process to end.
    if (received <= 0) {
        gtk_main_quit();
        return G_SOURCE_REMOVE;
    }
    pending.append(buffer.data(), received);
    // With ["zoom",150], a line break and then ["vis" pending, the first command runs and is
    // erased, and ["vis" waits for the next read to complete it.
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
        // An exception must not pass through GLib's C code, which called this. A bad line is
        // reported, and the ones after it still run.
        try {
            Obey(Json::parse(pending.substr(0, end)));
        } catch (const Json::exception& error) {
            Tell("error", error.what());
        }
    }
    return G_SOURCE_CONTINUE;
}

}  // namespace

int main(int argc, char** argv) {
    if (!gtk_init_check(&argc, &argv)) return 1;
    // A hang-up wakes the handler too, so that its read finds the end of the stream.
    g_unix_fd_add(STDIN_FILENO, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP), OnCommands, nullptr);
    gtk_main();
    // Leaves at once, without running static destructors or exit handlers.
    _exit(0);  // WebKit's own processes notice and follow.
}
