/*
 * Claims a single live instance for three of the components, two of which also outlive scene
 * loads, and raises UI panels by a banner's height.
 */
#include "services/idle_services.h"

#include "core/data_controller.h"
#include "engine/scene/find.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "platform/device.h"
#include "support/single_instance.h"

namespace skidline {

// `instance` empties by itself when the live one is destroyed, and only then.
void SceneDependency::OnCreate() {
    ClaimInstance(instance, *this);
}

// With the default multiplier of 3, a banner height of 50 raises each panel by 150.
void SceneDependency::AccountAdsBanner(float heightBanner) {
    StartSequence(Lift(heightBanner * _multiplier));
}

Sequence SceneDependency::Lift(float lift) {
    co_await NextFrame();
    // The lift adds to the current position, so a second call raises the panels again.
    for (const auto& panel : _uiContainers) panel->SetLocalPosition(panel->LocalPosition() + kUp * lift);
}

void GPServices::OnCreate() {
    // Only the object that wins the claim is carried across scenes.
    if (ClaimInstance(Instance, *this)) KeepAcrossScenes(Object());
}

void SaveInCloudButton::OnStart() {
    _dataController = Find<DataController>();
    _button->onClick.Subscribe(this, &SaveInCloudButton::SaveInCloud);
}

void AppodealAdsControl::OnCreate() {
    if (!ClaimInstance(Instance, *this)) return;
    KeepAcrossScenes(Object());
    Provided<Device>().KeepScreenAwake();
}

}  // namespace skidline
