/*
 * Spawns a program and leaves a detached thread to reap it, so no zombie remains.
 */
#include "platform/desktop/launch.h"

#include <algorithm>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace skidline {

int Launch(std::vector<std::string> commandLine) {
    // The extra element stays null and ends the list that `posix_spawnp` reads.
    std::vector<char*> arguments(commandLine.size() + 1);
    std::ranges::transform(commandLine, arguments.begin(), [](std::string& word) { return word.data(); });
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ);
    if (!error) std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return error;
}

}  // namespace skidline
