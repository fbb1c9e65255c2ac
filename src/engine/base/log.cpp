/*
 * Under one lock, routes each line to the handler at the back of a shared list, or to a lazily
 * made spdlog console while the list is empty. Listeners join the list when constructed and leave
 * it when destroyed.
 */
#include "engine/base/log.h"

#include <mutex>
#include <vector>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace skidline::Log {
namespace {

// Recursive, because a handler runs with the lock held and may itself log on the same thread.
std::recursive_mutex mutex;
std::vector<const Listener::Handler*> handlers;

spdlog::level::level_enum ToSpdlog(Level level) {
    if (level == Level::Info) return spdlog::level::info;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

spdlog::logger& Console() {
    static const auto console = [] {
        auto logger = spdlog::stderr_color_mt("skidline");
        logger->set_pattern("%T.%e %^%l%$: %v");
        logger->set_level(spdlog::level::warn);
        return logger;
    }();
    return *console;
}

}  // namespace

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(mutex);
    if (handlers.empty()) {
        Console().log(ToSpdlog(level), line);
    } else {
        (*handlers.back())(level, line);
    }
}

void SetConsoleLevel(Level level) {
    Console().set_level(ToSpdlog(level));
}

Listener::Listener(Handler onLine) : handler(std::move(onLine)) {
    const std::scoped_lock lock(mutex);
    handlers.push_back(&handler);
}

Listener::~Listener() {
    const std::scoped_lock lock(mutex);
    // Removal goes by address, so listeners may end in any order; when the newest goes, the one
    // before it takes over.
    std::erase(handlers, &handler);
}

}  // namespace skidline::Log
