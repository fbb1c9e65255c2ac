#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/base/event.h"

namespace skidline {

class WallClock;

/// The moments of a frame at which the engine's systems act, in their order.
enum class Phase {
    Input,        ///< Touches, keys and platform events; then a finished scene load and `OnStart`.
    Pointers,     ///< Touches reach the interface. Still before the scene load.
    BeforeSteps,  ///< Once a frame, whether or not a fixed step is due.
    Physics,      ///< In each fixed step, after `OnFixedStep`.
    Splines,      ///< In each fixed step, after the physics.
    AfterSteps,   ///< Once a frame; then `OnFrame` and timed sequences.
    Tweens,       ///< Then `OnLateFrame`.
    Cameras,
    Effects,  ///< Particles, trails and sound.
    Layout,
    Draw,  ///< Then end-of-frame waits and destruction.
    Count
};

/// One running game: its objects, clocks, dice and systems. There is one at a time, on the main thread.
///
/// It needs no window: with a seed and a hand-driven clock, the same game runs as fast as the CPU allows.
class World {
public:
    World(const WallClock& clock, std::uint64_t seed);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Inline, like `Local`: the systems and the clocks look up their state hundreds of thousands of times a
    /// race.
    static World& Current() {
        if (!current) ThrowNoWorld();
        return *current;
    }

    /// What `Time` and `Random` read, which is read more often than any other state of a world; so it is kept
    /// at hand rather than looked up among the world's locals.
    struct Clocks;
    Clocks& TheClocks() const { return *ownClocks; }

    void RunFrame(float realSeconds);

    /// Tells every active component when the value changes.
    void SetFocus(bool hasFocus);
    Event<> focusLost;   ///< For the host, after the components have heard.
    Event<> frameEnded;  ///< For the host, after everything else of the frame, destruction too.

    /// Adds work to every frame for the life of the world.
    void OnPhase(Phase phase, std::function<void()> work);

    /// Runs `work` on the main thread at the start of the next frame. May be called from any thread.
    void Post(std::function<void()> work);

    /// This world's only `T`, made on first use and freed after the last object. What would be a static
    /// variable lives here, so that a restarted game starts clean.
    template <class T>
    T& Local() {
        const size_t slot = SlotOf<T>();
        if (slot < slots.size() && slots[slot]) return *static_cast<T*>(slots[slot]);
        return MakeLocal<T>(slot);
    }

    /// Makes a service of the host, which must outlive the world, reachable through `Provided`.
    template <class Interface>
    void Provide(Interface& service) {
        Local<Provision<Interface>>().service = &service;
    }

    template <class Interface>
    Interface* TryProvided() {
        return Local<Provision<Interface>>().service;
    }

private:
    template <class Interface>
    struct Provision {
        Interface* service = nullptr;
    };
    struct Schedule;

    [[noreturn]] static void ThrowNoWorld();
    static size_t NewSlot();
    /// Kept out of `Local`, so that the lookup stays small enough to be inlined.
    template <class T>
    [[gnu::noinline]] T& MakeLocal(size_t slot) {
        return *static_cast<T*>(Own(slot, std::make_shared<T>()));
    }
    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NewSlot();
        return slot;
    }

    void* Own(size_t slot, std::shared_ptr<void> local);
    void Run(Phase phase);
    void RunFixedSteps();

    static inline World* current = nullptr;

    Clocks* ownClocks = nullptr;  ///< Its own `Local<Clocks>`.
    std::vector<void*> slots;
    std::vector<std::shared_ptr<void>> locals;  ///< In order of creation.
    std::unique_ptr<Schedule> schedule;
    bool focused = true;
};

[[noreturn]] void ThrowNotProvided(const std::type_info& service);

/// The host's implementation of a platform interface, as in `Provided<Preferences>()`.
template <class Interface>
Interface& Provided() {
    Interface* service = World::Current().TryProvided<Interface>();
    if (!service) ThrowNotProvided(typeid(Interface));
    return *service;
}

}  // namespace skidline
