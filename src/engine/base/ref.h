#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace skidline {

/// A shared flag that outlives a `Tracked` object and says whether it still exists. Main thread only.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : flag(other.flag) {
        if (flag) ++flag->holders;
    }
    Lifetime(Lifetime&& other) noexcept : flag(std::exchange(other.flag, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(flag, other.flag);
        return *this;
    }
    ~Lifetime() {
        if (flag) Release();
    }

    bool IsAlive() const { return flag && flag->alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    struct Flag {
        int holders = 1;
        bool alive = true;
    };

    /// Inline, as references come and go hundreds of thousands of times a race; the last holder frees the
    /// flag out of line.
    void Release() {
        if (--flag->holders == 0) Free();
    }
    void Free();

    Flag* flag = nullptr;
};

/// Base of everything that a `Ref` can point at, an event listener can belong to or a tween can die with.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    const Lifetime& Life() const { return life; }

private:
    Lifetime life;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A non-owning pointer that reads as null once its target is gone.
///
/// `T` may be incomplete where a `Ref<T>` is only declared. Going through an empty one throws, which the
/// world logs, ending only the running callback.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object), life(object ? object->Life() : Lifetime()) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    T* Get() const { return life.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life.IsAlive()) ThrowEmptyRef(typeid(T*));
        return target;
    }

private:
    T* target = nullptr;
    Lifetime life;
};

}  // namespace skidline
