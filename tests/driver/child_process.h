#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace skidline::test {

struct ProcessSetup {
    std::vector<std::string> environment;  ///< `NAME=value` to set, or `NAME` alone to remove.
    long fileSizeLimit = -1;               ///< Bytes that a file may grow to, as on a full disk; -1: any.
    bool withoutRoot = false;              ///< As nobody under the superuser, whom permissions do not stop.
    int processor = -1;                    ///< The one processor that it may run on; -1: any.
};

/// Another program in a process of its own, whose output and errors this collects. The process is killed when
/// this goes, and when the process that started it dies.
class ChildProcess {
public:
    /// Looks `command[0]` up on the path unless it holds a slash.
    explicit ChildProcess(const std::vector<std::string>& command, const ProcessSetup& setup = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t Id() const { return id; }
    bool Running();
    /// Sends `signal` and waits up to `seconds` for the end. The exit code, or minus the signal that ended
    /// it; nothing if it runs on.
    std::optional<int> Stop(int signal, double seconds = 10);
    /// Waits up to `seconds` for it to end by itself, as `Stop` does.
    std::optional<int> Wait(double seconds);
    /// Its output and errors so far.
    std::string Output() const;

private:
    void Collect(int pipe);

    pid_t id = -1;
    std::optional<int> status;  ///< Once it has ended.
    mutable std::mutex mutex;
    std::string output;
    std::thread reader;
};

}  // namespace skidline::test
