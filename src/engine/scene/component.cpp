#include "engine/scene/component.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/sequence_runner.h"
#include "engine/scene/world.h"

namespace skidline {

void Component::SetEnabled(bool value) {
    enabled = value;
    SceneGraph::Current().Refresh(*this);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!object->IsActiveInHierarchy()) {
        Log::Error("{} cannot start a sequence while its object is inactive", Describe());
        return {};
    }
    return World::Current().Local<SequenceRunner>().Start(*this, std::move(sequence));
}

std::string Component::Describe() const {
    return fmt::format("{} on \"{}\"", TypeName(typeid(*this)), object->Path());
}

template <class Callback, class Argument>
void ContactCalls::SendToAll(SceneObject& receiver, Callback callback, std::uint16_t flag,
                             Argument& argument) {
    if (receiver.unusedContactCalls & flag) return;
    // A callback may attach components; the walk reaches them too, so what it finds holds for all.
    std::uint16_t unused = flag;
    for (size_t i = 0; i < receiver.Components().size(); ++i) {
        Component& component = *receiver.Components()[i];
        if (!(component.unusedCallbacks & flag) && component.IsActiveAndEnabled())
            SceneGraph::Call(component, callback, argument);
        unused &= component.unusedCallbacks;
    }
    receiver.unusedContactCalls |= unused;
}

void ContactCalls::Send(SceneObject& receiver, Stage stage, const Collision& collision) {
    constexpr std::array kCallbacks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                    &Component::OnCollisionExit};
    const auto index = static_cast<size_t>(stage);
    SendToAll(receiver, kCallbacks[index], kCollisionFlags[index], collision);
}

bool ContactCalls::MayWant(const SceneObject& receiver, Stage stage) {
    return !(receiver.unusedContactCalls & kCollisionFlags[static_cast<size_t>(stage)]);
}

void ContactCalls::Send(SceneObject& receiver, Stage stage, Collider& otherInTrigger) {
    constexpr std::array kCallbacks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                    &Component::OnTriggerExit};
    constexpr std::array kFlags{Component::kOnTriggerEnter, Component::kOnTriggerStay,
                                Component::kOnTriggerExit};
    const auto index = static_cast<size_t>(stage);
    SendToAll(receiver, kCallbacks[index], kFlags[index], otherInTrigger);
}

}  // namespace skidline
