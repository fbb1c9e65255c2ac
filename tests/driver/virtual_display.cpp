/*
 * Runs Xvfb as a child process and points `DISPLAY` at it until destruction.
 */
#include "driver/virtual_display.h"

#include <csignal>
#include <cstdlib>

#include <fmt/format.h>

namespace skidline::test {

// `exec` keeps the shell's process id, so the echoed one is the server's own.
VirtualDisplay::VirtualDisplay()
    : server(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1280x800x24 2>/dev/null", "r")) {
    if (const char* display = std::getenv("DISPLAY")) earlierDisplay = display;
    if (server && std::fscanf(server, "%d %d", &process, &number) == 2) {
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
    }
}

VirtualDisplay::~VirtualDisplay() {
    earlierDisplay ? setenv("DISPLAY", earlierDisplay->c_str(), 1) : unsetenv("DISPLAY");
    // `pclose` waits for the child to exit, so the signal must go first.
    if (IsUp()) kill(process, SIGTERM);
    if (server) pclose(server);
}

}  // namespace skidline::test
