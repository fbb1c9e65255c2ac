#pragma once

#include <vector>

#include "engine/ui/graphics.h"

namespace skidline {

/// A burst of pictures that scatter from its object, on real time, and then fly to the attractor if there is
/// one. One that is under no canvas is drawn over every canvas.
class UiParticles : public Graphic {
public:
    Sprite sprite;
    Ref<SceneObject> attractor;
    float rateOverLifetime = 20;  ///< Particles in one burst; at most 60 are shown.
    float startSize = 80;         ///< Layout units.
    float duration = 0.5f;        ///< Seconds over which they are emitted.

    void Play();
    void Stop() { flights.clear(); }
    bool IsPlaying() const;

    struct Particle {
        Vec2 position;  ///< Pixels.
        float scale;    ///< Of the start size.
        float degrees;
    };
    /// Those in the air now, given the pixels for each layout unit.
    std::vector<Particle> Particles(float scaleFactor) const;

private:
    struct Flight {
        double start;
        Vec2 scatter;  ///< Layout units.
        float spin;
    };

    std::vector<Flight> flights;  ///< In starting order.
};

}  // namespace skidline
