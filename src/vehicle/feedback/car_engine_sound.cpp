/*
 * Drives three looping sources from the state of the car's controller. The engine plays from the
 * start, with its pitch following the forward speed, while skid and nitro each have a sequence
 * that starts on a condition and stops the source when it ends. The handles keep a second copy of
 * a sequence from starting.
 */
#include "vehicle/feedback/car_engine_sound.h"

#include "engine/base/dice.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "vehicle/drift_controller.h"

namespace skidline {
namespace {

constexpr float kSkidVolume = 0.07f;
constexpr float kPlayerMinDistance = 20;
constexpr float kSecondsBetweenChecks = 0.1f;

struct SkidDice {
    Dice dice{1};
};

}  // namespace

void CarEngineSound::OnStart() {
    carController = Object().Require<DriftController>();
    for (const auto& source : {engineAudioSource, skidAudioSource, nitroAudioSource}) {
        source->loop = true;
        source->Stop();
        if (carController->carFaction == Faction::Player) source->minDistance = kPlayerMinDistance;
    }
    skidAudioSource->volume = kSkidVolume;
    engineAudioSource->pitch = minPitch;
    engineAudioSource->Play();
}

void CarEngineSound::OnFixedStep() {
    const float share = InverseLerp(0, std::max(carController->topSpeed, 0.0f), carController->pvel.z);
    // At half the top speed the pitch is half of maxPitch, unless minPitch is higher.
    engineAudioSource->pitch = std::max(maxPitch * share, minPitch);

    if (!skidAudioCoorutine && IsSkidding()) skidAudioCoorutine = StartSequence(PlaySkid());
    if (!nitroAudioCoorutine && carController->Boost > 1) nitroAudioCoorutine = StartSequence(PlayNitro());
}

bool CarEngineSound::IsSkidding() const {
    // The slide state goes on being updated in the air, where tyres make no sound, so the ground
    // is tested too.
    return carController->inSlip && carController->isGrounded;
}

Sequence CarEngineSound::PlaySkid() {
    skidAudioSource->Play();
    while (IsSkidding()) {
        skidAudioSource->pitch = World::Current().Local<SkidDice>().dice.Range(0.9f, 1.1f);
        co_await Seconds(kSecondsBetweenChecks);
    }
    skidAudioSource->Stop();
}

Sequence CarEngineSound::PlayNitro() {
    nitroAudioSource->PlayOneShot(nitroStart);
    // The loop waits until the start clip has played out, and Boost is not looked at before then.
    co_await Seconds(nitroStart.Length());
    nitroAudioSource->clip = nitroLoop;
    nitroAudioSource->Play();
    while (carController->Boost > 1) co_await Seconds(kSecondsBetweenChecks);
    nitroAudioSource->Stop();
}

}  // namespace skidline
