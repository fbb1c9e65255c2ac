/*
 * A button press ends in CheckState, which either starts the burst or leaves Play waiting for the
 * ads controller's closing event. Play lets the burst through only if the last requested placement
 * is its own, and SetAndPlay configures and starts the emitter that GetParticles supplies.
 */
#include "rewards/reward_particles_controller.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_particles.h"
#include "services/ads/ads_controller.h"

namespace skidline {
namespace {

constexpr float kEmitterSeconds = 3;

bool IsInterstitialDue(const AdsController& ads) {
    // The comparison is strict: with a delay of 30, a timer at exactly 30 is not yet due. When no
    // ad is due, CheckState plays at once instead of waiting for a closing event.
    return ads.interTimer > ads.interDelay && ads.CanShowInterstitial(ads.interstitialAdsName);
}

}  // namespace

void RewardParticlesController::OnCreate() {
    if (!Particles) Particles = _particlesInstance;
    if (_button) _button->onClick.Subscribe(this, &RewardParticlesController::CheckState);
}

void RewardParticlesController::OnDestroy() {
    if (AdsController::Instance) AdsController::Instance->AdsClosedEvent.Unsubscribe(this);
    if (_addedParticle) Destroy(_addedParticle->Object());
}

void RewardParticlesController::InitButton(Button& button, Button* button1) {
    _button = button;
    button.onClick.Subscribe(this, &RewardParticlesController::CheckState);
    if (!button1) return;
    _button1 = button1;
    button1->onClick.Subscribe(this, &RewardParticlesController::CheckState);
}

void RewardParticlesController::CheckState() {
    if (_adsPlacement.empty()) return Play();

    AdsController& ads = *AdsController::Instance;
    if (_adsPlacement == "interstitial" && !IsInterstitialDue(ads)) return SetAndPlay();
    // Dropping the earlier subscription first keeps repeated presses from stacking several calls
    // to Play.
    ads.AdsClosedEvent.Unsubscribe(this);
    ads.AdsClosedEvent.Subscribe(this, &RewardParticlesController::Play);
}

void RewardParticlesController::Play() {
    if (_adsPlacement.empty() || _adsPlacement == AdsController::Instance->currentAdsPlacement) SetAndPlay();
}

void RewardParticlesController::SetAndPlay() {
    UiParticles& emitter = GetParticles();
    if (emitter.IsPlaying()) return;

    // Removal is scheduled up front, so the clone needs no later clean-up call; GetParticles makes
    // another once this one is going.
    Destroy(emitter.Object(), kEmitterSeconds);
    emitter.Object().SetParent(&Object(), Keep::LocalPose);
    emitter.Object().SetPosition(Object().Position());
    emitter.sprite = _sprite;
    emitter.attractor = _target;
    if (ratePerDuration >= 1) emitter.rateOverLifetime = static_cast<float>(ratePerDuration);
    emitter.startSize = particlesSize;
    emitter.Play();
}

UiParticles& RewardParticlesController::GetParticles() {
    if (!_addedParticle || _addedParticle->IsBeingDestroyed()) {
        _addedParticle = Instantiate(Particles->Object().Origin()).Require<UiParticles>();
    }
    return *_addedParticle;
}

}  // namespace skidline
