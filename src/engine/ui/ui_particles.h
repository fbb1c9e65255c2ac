#pragma once

#include "engine/ui/graphics.h"

namespace skidline {

/// A burst of pictures that scatter from its object, on real time, and then fly to the attractor if there is
/// one. One that is under no canvas is drawn over every canvas.
class UiParticles : public Graphic {
public:
    Sprite sprite;
    Ref<SceneObject> attractor;
    float rateOverLifetime = 20;  ///< Particles in one burst.
    float startSize = 80;         ///< Layout units.
    float duration = 0.5f;        ///< Seconds over which they are emitted.

    void Play();
    void Stop();
    bool IsPlaying() const;
};

}  // namespace skidline
