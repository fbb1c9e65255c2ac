#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace skidline {

class Button;
class UiParticles;

/// Makes a granted reward visible: a burst of pictures flies from its object to a counter, at once or when
/// the ad that pays for it is over.
class RewardParticlesController : public Component {
public:
    /// The emitter that every burst is cloned from; the first controller to offer one provides it.
    static inline Ref<UiParticles> Particles;

    Ref<UiParticles> _particlesInstance;  ///< On a template's prototype; optional.
    std::string _adsPlacement;            ///< The ad whose end the burst waits for; empty plays at once.
    Sprite _sprite;
    Ref<SceneObject> _target;
    Ref<Button> _button;       ///< A press asks for the burst; optional.
    int ratePerDuration = 0;   ///< Particles in a burst; 0 or less keeps the emitter's own number.
    float particlesSize = 80;  ///< Layout units.

    /// Asks for the burst. One that is still in flight is neither restarted nor doubled.
    void CheckState();
    /// From now on a press of either button asks for the burst.
    void InitButton(Button& button, Button* button1 = nullptr);
    void SetTarget(SceneObject* target) { _target = target; }

    /// Plays, unless the burst belongs to another ad than the one asked for last.
    void Play();
    void SetAndPlay();
    /// This controller's emitter, cloned anew when the last one has gone.
    UiParticles& GetParticles();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<Button> _button1;
    Ref<UiParticles> _addedParticle;
};

}  // namespace skidline
