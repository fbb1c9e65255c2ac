#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/sequence.h"

namespace skidline {

class Collider;
class SceneObject;
struct Collision;

/// One behaviour of a `SceneObject`. Override the callbacks that you need, privately.
///
/// An exception in a callback is logged and ends only that callback.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object; }

    /// A disabled component gets no frame or step callbacks; its sequences run on.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between `OnEnable` and `OnDisable`, and not being destroyed.
    bool IsActiveAndEnabled() const { return running && !doomed; }
    bool IsBeingDestroyed() const { return doomed; }

    /// Runs the sequence up to its first wait. It ends when the object is deactivated or destroyed.
    SequenceHandle StartSequence(Sequence sequence);
    void StopAllSequences() { ++sequenceGeneration; }

    /// Type and object path, for the log.
    std::string Describe() const;

private:
    friend class SceneGraph;
    friend class SceneObject;
    friend struct ContactCalls;
    friend struct SequenceRun;

    /// Once, when the object first becomes active; its fields and its scene are wired by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame or step callback, after the `OnCreate` of everything activated with it.
    virtual void OnStart() {}
    // A component that does not override one of these three is called once and then left out of that list.
    virtual void OnFixedStep() { unusedCallbacks |= kOnFixedStep; }
    virtual void OnFrame() { unusedCallbacks |= kOnFrame; }
    virtual void OnLateFrame() { unusedCallbacks |= kOnLateFrame; }
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. Everything destroyed with it is still there.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    /// After `SceneObject::ReportMoves`: the world pose has changed since it was last read, or the parent
    /// has. Only take note; the scene is in the middle of the change.
    virtual void OnMoved() {}

    // Contacts go to the collider's object and to the object of its rigid body. A component that does not
    // override one of these is called once with it and then passed over.
    virtual void OnCollisionEnter(const Collision&) { unusedCallbacks |= kOnCollisionEnter; }
    virtual void OnCollisionStay(const Collision&) { unusedCallbacks |= kOnCollisionStay; }
    virtual void OnCollisionExit(const Collision&) { unusedCallbacks |= kOnCollisionExit; }
    virtual void OnTriggerEnter(Collider&) { unusedCallbacks |= kOnTriggerEnter; }
    virtual void OnTriggerStay(Collider&) { unusedCallbacks |= kOnTriggerStay; }
    virtual void OnTriggerExit(Collider&) { unusedCallbacks |= kOnTriggerExit; }

    static constexpr std::uint16_t kOnFixedStep = 1, kOnFrame = 2, kOnLateFrame = 4;
    static constexpr std::uint16_t kOnCollisionEnter = 8, kOnCollisionStay = 16, kOnCollisionExit = 32;
    static constexpr std::uint16_t kOnTriggerEnter = 64, kOnTriggerStay = 128, kOnTriggerExit = 256;

    SceneObject* object = nullptr;
    unsigned sequenceGeneration = 0;
    std::uint16_t unusedCallbacks = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool doomed = false;
};

/// How the physics reports to the components of one object.
struct ContactCalls {
    enum class Stage { Enter, Stay, Exit };

    static void Send(SceneObject& receiver, Stage stage, const Collision& collision);
    static void Send(SceneObject& receiver, Stage stage, Collider& otherInTrigger);
    /// False once every component there has shown that it ignores that collision call.
    static bool MayWant(const SceneObject& receiver, Stage stage);

    /// The six calls, in the order of a receiver's `contactListeners`.
    static constexpr std::array kFlags{Component::kOnCollisionEnter, Component::kOnCollisionStay,
                                       Component::kOnCollisionExit,  Component::kOnTriggerEnter,
                                       Component::kOnTriggerStay,    Component::kOnTriggerExit};
    static constexpr size_t kFirstTriggerCall = 3;

private:
    template <auto callback, class Argument>
    static void SendToAll(SceneObject& receiver, size_t call, Argument& argument);
};

}  // namespace skidline
