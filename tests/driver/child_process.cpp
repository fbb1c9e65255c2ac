/*
 * Runs a command as a child process and gathers its standard output and error while it runs. The
 * constructor prepares all strings and the pipe, forks, and leaves the child to Become, which
 * applies the setup and replaces the program. In the parent a thread reads the pipe until it
 * closes. Wait is the one place that collects the exit status and keeps it; Running, Stop and the
 * destructor all rely on it.
 */
#include "driver/child_process.h"

#include <array>
#include <chrono>
#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace skidline::test {
namespace {

constexpr uid_t kNobody = 65534;

/// This process's environment with the changes made.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    for (const std::string& change : changes) {
        // The prefix ends in "=", so "PATH=/bin" replaces PATH but leaves a variable such as
        // PATH_EXTRA alone. A bare "HOME" removes HOME and adds nothing.
        const std::string prefix = change.substr(0, change.find('=')) + "=";
        std::erase_if(environment, [&](const std::string& entry) { return entry.starts_with(prefix); });
        if (change.find('=') != std::string::npos) environment.push_back(change);
    }
    return environment;
}

// The pointers lead into the given strings, which must stay alive and unchanged while they are
// used. The null at the end is how exec finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// In the forked child, which may only make calls that are safe between fork and exec.
[[noreturn]] void Become(char* const* argv, char* const* envp, int output, const ProcessSetup& setup) {
    const int nothing = open("/dev/null", O_RDONLY);
    // The copies made by dup2 stay open across exec, while the pipe's own ends close. Failures
    // leave by _exit, which runs none of the parent's exit handlers; 126 means that the setup
    // failed and 127 that the program could not be started.
    if (nothing < 0 || dup2(nothing, STDIN_FILENO) < 0 || dup2(output, STDOUT_FILENO) < 0 ||
        dup2(output, STDERR_FILENO) < 0)
        _exit(126);
    if (setup.fileSizeLimit >= 0) {
        // A file that would pass the limit fails to grow, as on a full disk, in place of ending the program.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{.rlim_cur = static_cast<rlim_t>(setup.fileSizeLimit), .rlim_max = RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
    }
    // Groups go first and the user last, because after setuid the process may no longer change its
    // groups.
    if (setup.withoutRoot && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
        _exit(126);
    if (setup.processor >= 0) {
        cpu_set_t processors;
        CPU_ZERO(&processors);
        CPU_SET(setup.processor, &processors);
        if (sched_setaffinity(0, sizeof processors, &processors) != 0) _exit(126);
    }
    // After the change of user, which clears it.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) _exit(126);
    execvpe(argv[0], argv, envp);
    _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const ProcessSetup& setup) {
    std::vector<std::string> arguments = command, environment = EnvironmentWith(setup.environment);
    // Made before the fork, since allocating memory in the child could hang on a lock that another
    // thread held.
    const std::vector<char*> argv = Pointers(arguments), envp = Pointers(environment);
    std::array<int, 2> ends{};
    // Close-on-exec keeps other children from inheriting the write end, which would hold the pipe
    // open after this child is gone.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
    id = fork();
    if (id == 0) Become(argv.data(), envp.data(), ends[1], setup);
    // The parent must give up its write end, or the reader would never see the end of the output.
    close(ends[1]);
    if (id < 0) {
        close(ends[0]);
        throw std::runtime_error("Cannot fork");
    }
    // Started last, so that no throw above leaves a running thread behind.
    reader = std::thread([this, end = ends[0]] { Collect(end); });
}

ChildProcess::~ChildProcess() {
    if (Running()) Stop(SIGKILL);
    // The reader ends once every write end is closed, so this also waits for anything the child
    // started that still holds its output.
    reader.join();
}

bool ChildProcess::Running() {
    return !Wait(0);
}

std::optional<int> ChildProcess::Stop(int signal, double seconds) {
    // A child whose status has been collected gets no signal, because its id may by then belong to
    // another process.
    if (Running()) kill(id, signal);
    return Wait(seconds);
}

std::optional<int> ChildProcess::Wait(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The status is asked for at least once, even with 0 seconds. An exit code of 3 gives 3, an
    // end by SIGKILL gives -9, and running out of time gives an empty result. Once known, the
    // status is kept, as a child can be collected only once.
    while (!status) {
        int code = 0;
        if (waitpid(id, &code, WNOHANG) == id) {
            status = WIFEXITED(code) ? WEXITSTATUS(code) : -WTERMSIG(code);
        } else if (std::chrono::steady_clock::now() >= deadline) {
            break;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return status;
}

std::string ChildProcess::Output() const {
    // Gives a copy of what has arrived so far, which may be incomplete while the child runs.
    const std::scoped_lock lock(mutex);
    return output;
}

void ChildProcess::Collect(int pipe) {
    std::array<char, 4096> buffer{};
    for (ssize_t read = 0; (read = ::read(pipe, buffer.data(), buffer.size())) != 0;) {
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) break;
        // Locked only for the append, so that Output never has to wait for a read that blocks.
        const std::scoped_lock lock(mutex);
        output.append(buffer.data(), static_cast<size_t>(read));
    }
    close(pipe);
}

}  // namespace skidline::test
