#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace skidline::test {

/// An X server in memory, which `DISPLAY` names for as long as this lives.
class VirtualDisplay {
public:
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// False where Xvfb is not installed.
    bool IsUp() const { return number >= 0; }

private:
    FILE* server;
    int process = 0;
    int number = -1;
    std::optional<std::string> earlierDisplay;
};

}  // namespace skidline::test
