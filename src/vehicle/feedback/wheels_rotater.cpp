#include "vehicle/feedback/wheels_rotater.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/scene_view.h"
#include "engine/render/skid_marks.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "race/boot/meta_controller.h"
#include "vehicle/drift_controller.h"

namespace skidline {
namespace {

constexpr float kSpinDegreesPerUnit = 100;
constexpr float kFullLockDegrees = 10;
constexpr float kBurnOutSeconds = 1.5f;

}  // namespace

void WheelsRotater::OnStart() {
    car = Object().Require<DriftController>();
    skidMarkController = Find<SkidMarks>();
    for (const auto* axle : {&wheelsBack, &wheelsFront}) {
        for (const CarWheel& wheel : *axle) lastSkidId.push_back(Prepare(*wheel.wheelTrasform));
    }
    MetaController::OnStartRace.Subscribe(this, &WheelsRotater::OnRaceStart);
}

void WheelsRotater::OnEnable() {
    SceneView::OnMaking.Subscribe(this, &WheelsRotater::TurnWheels);
}

void WheelsRotater::OnDisable() {
    MetaController::OnStartRace.Unsubscribe(this);
    SceneView::OnMaking.Unsubscribe(this);
}

CarWheel WheelsRotater::Prepare(SceneObject& wheel) const {
    const Ref<SphereCollider> tyre = wheel.GetInParent<SphereCollider>();
    SceneObject* mount = wheel.Parent();
    SceneObject& smoke = Instantiate(wheelsSmokeParticles, mount->Position() - kUp * tyre->radius,
                                     wheelsSmokeParticles.Prototype().LocalRotation(), mount);
    return {.wheelTrasform = wheel,
            .skidMarkOffset = tyre->radius,
            .wheelsSmoke = smoke.Require<ParticleSystem>()};
}

void WheelsRotater::OnLateFrame() {
    // Wrapped, or a long race would cost the angle its precision.
    spinRotation = Repeat(spinRotation + car->pvel.z * Time::Delta() * kSpinDegreesPerUnit, 360);
    steering = car->inTurn;
    turnDue = true;
    if (startSkidMarks) return;
    if (car->inSlip && car->isGrounded) {
        LaySkidMarks();
    } else {
        BreakSkidMarks();
    }
}

void WheelsRotater::TurnWheels() {
    if (!std::exchange(turnDue, false)) return;  // A second view in the same frame finds them turned.
    // Both wheels of an axle turn alike, and working out a rotation costs more than setting it: the spin, and
    // the front's steering after it, as Euler angles without a roll apply them.
    const Quat back = glm::angleAxis(spinRotation * kDegToRad, kRight);
    for (const CarWheel& wheel : wheelsBack) wheel.wheelTrasform->SetLocalRotation(back);
    const Quat front = glm::angleAxis(steering * kFullLockDegrees * kDegToRad, kUp) * back;
    for (const CarWheel& wheel : wheelsFront) wheel.wheelTrasform->SetLocalRotation(front);
}

void WheelsRotater::LaySkidMarks() {
    const Vec3 velocity = Object().Require<RigidBody>().velocity;
    // Infinite along the x axis, which the marks cap; not a number at rest, which lays none.
    const float intensity = std::abs(velocity.x / velocity.z) * intensityModifier;
    const Vec3 up = Object().Up();
    for (CarWheel& wheel : lastSkidId) {
        if (skidMarkController) {
            // The wheel spins about its mount's origin, which is worked out anyway for the smoke: the
            // wheel's own pose, new after each turn, would be worked out for this alone.
            const Vec3 tread = wheel.wheelTrasform->Parent()->Position() - kUp * wheel.skidMarkOffset;
            wheel.skidId = skidMarkController->AddSkidMark(tread, up, intensity, wheel.skidId);
        }
        if (!wheel.wheelsSmoke->IsPlaying()) wheel.wheelsSmoke->Play();
    }
}

void WheelsRotater::BreakSkidMarks() {
    for (CarWheel& wheel : lastSkidId) {
        wheel.skidId = -1;
        if (wheel.wheelsSmoke->IsPlaying()) wheel.wheelsSmoke->Stop();
    }
}

void WheelsRotater::OnRaceStart() {
    StartSequence(BurnOut());
}

Sequence WheelsRotater::BurnOut() {
    LaySkidMarks();
    co_await Seconds(kBurnOutSeconds);
    startSkidMarks = false;
}

}  // namespace skidline
