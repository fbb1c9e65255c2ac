#include "engine/base/event.h"

#include <algorithm>
#include <span>

#include "engine/base/errors.h"

namespace skidline {

struct EventBase::Listener {
    Ref<const Tracked> owner;
    bool hasOwner = false;
    MethodKey method{};
    Call call;
    bool removed = false;

    bool IsLive() const { return !removed && (!hasOwner || owner); }
};

void EventBase::Add(const Tracked* owner, const MethodKey& method, Call call) {
    std::erase_if(listeners, [](const auto& listener) { return !listener->IsLive(); });
    listeners.push_back(
        std::make_shared<Listener>(Listener{owner, owner != nullptr, method, std::move(call)}));
}

void EventBase::Unsubscribe(const Tracked* owner) {
    for (const auto& listener : listeners) {
        if (listener->hasOwner && listener->owner == owner) listener->removed = true;
    }
}

void EventBase::RemoveLatest(const Tracked* owner, const MethodKey& method) {
    const auto latest = std::find_if(listeners.rbegin(), listeners.rend(), [&](const auto& listener) {
        return listener->IsLive() && listener->owner == owner && listener->method == method;
    });
    if (latest != listeners.rend()) (*latest)->removed = true;
}

void EventBase::Clear() {
    for (const auto& listener : listeners) listener->removed = true;
    listeners.clear();
}

bool EventBase::HasListeners() const {
    return std::ranges::any_of(listeners, [](const auto& listener) { return listener->IsLive(); });
}

void EventBase::CallAll(void* arguments) {
    // A copy, because a listener may change the list or destroy the event itself. Most events have a
    // listener or two and are raised every frame or step, so a short list is copied onto the stack.
    constexpr size_t kOnStack = 4;
    const auto callEach = [arguments](std::span<const std::shared_ptr<Listener>> snapshot) {
        for (const auto& listener : snapshot) {
            if (listener->IsLive()) Guarded("an event listener", [&] { listener->call(arguments); });
        }
    };
    if (listeners.size() <= kOnStack) {
        std::array<std::shared_ptr<Listener>, kOnStack> snapshot;
        const size_t count = listeners.size();
        std::ranges::copy(listeners, snapshot.begin());
        callEach(std::span(snapshot).first(count));
    } else {
        const auto snapshot = listeners;
        callEach(snapshot);
    }
}

}  // namespace skidline
