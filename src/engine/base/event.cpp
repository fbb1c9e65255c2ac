/*
 * Holds an event's listeners and calls them through type-erased functions. Unsubscribing just sets
 * a flag, which IsLive reads before each call, and the next Add sweeps out the dead entries.
 * Listeners are shared pointers so that the flag also reaches a raise under way, which walks its
 * own copy of the list.
 */
#include "engine/base/event.h"

#include <algorithm>

#include "engine/base/errors.h"

namespace skidline {

struct EventBase::Listener {
    Ref<const Tracked> owner;
    // Tells a listener that never had an owner from one whose owner has died; the owner reference
    // is empty in both.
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
    // Flagged as well as dropped, so that a raise still holding them in its copy skips them.
    for (const auto& listener : listeners) listener->removed = true;
    listeners.clear();
}

bool EventBase::HasListeners() const {
    return std::ranges::any_of(listeners, [](const auto& listener) { return listener->IsLive(); });
}

void EventBase::CallAll(void* arguments) {
    // A copy, because a listener may change the list or destroy the event itself.
    const auto snapshot = listeners;
    for (const auto& listener : snapshot) {
        if (listener->IsLive()) Guarded("an event listener", [&] { listener->call(arguments); });
    }
}

}  // namespace skidline
