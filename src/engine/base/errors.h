#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace skidline {

/// Something the game cannot run without is missing or malformed. The message is one line that names it.
/// Unlike other exceptions it passes through callbacks and ends the program.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Inside a catch block: logs the exception as an error in `context`, or rethrows a `FatalError`.
void LogCurrentException(std::string_view context);

/// Runs a callback so that an exception ends only that callback.
template <class Callback>
void Guarded(std::string_view context, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        LogCurrentException(context);
    }
}

/// The type's name as written in the source, with its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace skidline
