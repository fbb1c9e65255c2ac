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

template <auto callback, class Argument>
void ContactCalls::SendToAll(SceneObject& receiver, size_t call, Argument& argument) {
    const std::uint16_t flag = kFlags[call];
    SceneObject::ContactListeners& listeners = receiver.contactListeners[call];
    if (listeners.first >= listeners.end) return;
    // Only the stretch that may want the call is walked, as those outside it ignore it. A callback may attach
    // components, which opens the stretch to the end, and the walk reaches them too.
    size_t first = receiver.Components().size(), end = 0;
    for (size_t i = listeners.first; i < std::min<size_t>(listeners.end, receiver.Components().size()); ++i) {
        Component& component = *receiver.Components()[i];
        if (component.unusedCallbacks & flag) continue;
        if (component.IsActiveAndEnabled()) SceneGraph::Call(component, callback, argument);
        if (component.unusedCallbacks & flag) continue;  // It has just shown that it ignores it.
        first = std::min(first, i);
        end = i + 1;
    }
    listeners = {static_cast<std::uint32_t>(std::min(first, end)), static_cast<std::uint32_t>(end)};
}

// Each call is fixed when compiled, so that it goes straight to the override.
void ContactCalls::Send(SceneObject& receiver, Stage stage, const Collision& collision) {
    const auto index = static_cast<size_t>(stage);
    switch (stage) {
        case Stage::Enter: return SendToAll<&Component::OnCollisionEnter>(receiver, index, collision);
        case Stage::Stay: return SendToAll<&Component::OnCollisionStay>(receiver, index, collision);
        case Stage::Exit: return SendToAll<&Component::OnCollisionExit>(receiver, index, collision);
    }
}

bool ContactCalls::MayWant(const SceneObject& receiver, Stage stage) {
    const SceneObject::ContactListeners& listeners = receiver.contactListeners[static_cast<size_t>(stage)];
    return listeners.first < listeners.end;
}

void ContactCalls::Send(SceneObject& receiver, Stage stage, Collider& otherInTrigger) {
    const auto index = kFirstTriggerCall + static_cast<size_t>(stage);
    switch (stage) {
        case Stage::Enter: return SendToAll<&Component::OnTriggerEnter>(receiver, index, otherInTrigger);
        case Stage::Stay: return SendToAll<&Component::OnTriggerStay>(receiver, index, otherInTrigger);
        case Stage::Exit: return SendToAll<&Component::OnTriggerExit>(receiver, index, otherInTrigger);
    }
}

}  // namespace skidline
