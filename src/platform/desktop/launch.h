#pragma once

#include <string>
#include <vector>

namespace skidline {

/// Starts a program of the `PATH` with these arguments, through no shell, and does not wait for it.
/// Returns an error number, or 0.
int Launch(std::vector<std::string> commandLine);

}  // namespace skidline
