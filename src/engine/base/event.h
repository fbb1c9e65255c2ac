#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/ref.h"

namespace skidline {

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    /// Removes every listener of `owner`.
    void Unsubscribe(const Tracked* owner);

    /// Removes the latest subscription of that method, if there is one.
    template <class Owner, class Method>
    void Unsubscribe(Owner* owner, Method method) {
        RemoveLatest(owner, KeyOf(method));
    }

    void Clear();
    bool HasListeners() const;

protected:
    using MethodKey = std::array<char, 2 * sizeof(void*)>;
    using Call = std::function<void(void* arguments)>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    void Add(const Tracked* owner, const MethodKey& method, Call call);
    void CallAll(void* arguments);

private:
    struct Listener;

    void RemoveLatest(const Tracked* owner, const MethodKey& method);

    std::vector<std::shared_ptr<Listener>> listeners;
};

/// Calls its listeners in subscription order.
///
/// A listener added during a raise waits for the next one; one that is removed, or whose owner dies, is not
/// called again, so a static event needs no clean-up. An exception ends only the listener that threw it.
template <class... Args>
class Event : public EventBase {
public:
    /// `listener` is a method of `owner` or any callable; it is dropped when `owner` dies.
    template <class Owner, class Callable>
    void Subscribe(Owner* owner, Callable listener) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            Add(owner, KeyOf(listener), Unpacking([=](Args... args) { (owner->*listener)(args...); }));
        } else {
            Add(owner, {}, Unpacking(std::move(listener)));
        }
    }

    /// A listener that lives as long as the event does.
    template <class Callable>
    void Subscribe(Callable listener) {
        Add(nullptr, {}, Unpacking(std::move(listener)));
    }

    void Raise(Args... args) {
        std::tuple<Args&...> arguments(args...);
        CallAll(&arguments);
    }

private:
    template <class Callable>
    static Call Unpacking(Callable callable) {
        return [callable = std::move(callable)](void* arguments) mutable {
            std::apply(callable, *static_cast<std::tuple<Args&...>*>(arguments));
        };
    }
};

}  // namespace skidline
