#include "engine/scene/component.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/sequence_runner.h"
#include "engine/scene/world.h"

namespace skidline {
namespace {

template <class Callback, class Argument>
void SendToAll(SceneObject& receiver, Callback callback, Argument& argument) {
    for (size_t i = 0; i < receiver.Components().size(); ++i) {
        Component& component = *receiver.Components()[i];
        if (component.IsActiveAndEnabled()) SceneGraph::Call(component, callback, argument);
    }
}

}  // namespace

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

void ContactCalls::Send(SceneObject& receiver, Stage stage, const Collision& collision) {
    constexpr std::array kCallbacks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                    &Component::OnCollisionExit};
    SendToAll(receiver, kCallbacks[static_cast<int>(stage)], collision);
}

void ContactCalls::Send(SceneObject& receiver, Stage stage, Collider& otherInTrigger) {
    constexpr std::array kCallbacks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                    &Component::OnTriggerExit};
    SendToAll(receiver, kCallbacks[static_cast<int>(stage)], otherInTrigger);
}

}  // namespace skidline
