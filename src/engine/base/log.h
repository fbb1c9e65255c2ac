#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

/// The game's log. Lines go to the newest `Listener`, or else to stderr.
namespace skidline::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

/// The least level that reaches stderr; `Warning` until changed.
void SetConsoleLevel(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Takes every line for as long as it lives.
class Listener {
public:
    using Handler = std::function<void(Level, std::string_view)>;

    explicit Listener(Handler onLine);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    Handler handler;
};

}  // namespace skidline::Log
