#pragma once

#include <vector>

#include "engine/base/dice.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace skidline {

/// Emits small camera-facing shapes along its object's forward axis: smoke, sparks, flames, confetti.
class ParticleSystem : public Component {
public:
    enum class Shape { Puff, Glow, Chip, Streak };
    /// Each particle draws its own value.
    struct Range {
        float min, max;
    };

    Shape shape = Shape::Puff;
    bool additive = false;
    bool playOnEnable = false;
    bool looping = true;
    bool followsObject = false;  ///< Emitted particles move with the object instead of staying in the world.
    float duration = 1;          ///< Seconds of emission, unless looping.
    float rate = 20;             ///< Particles a second.
    int burst = 0;               ///< Particles at the moment of `Play`.
    Range lifetime{0.5f, 1};     ///< Seconds.
    Range speed{1, 2};
    Range size{0.5f, 1};
    float spread = 20;          ///< Half-angle of the cone, degrees; 180 is every way.
    float radius = 0;           ///< Of the ball that they start in.
    float gravity = 0;          ///< Downward, units/s².
    float drag = 0;             ///< Share of the speed lost a second.
    float inheritVelocity = 0;  ///< Share of the object's velocity that its stream of particles starts with.
    Color startColor;
    Color endColor = kWhite.WithAlpha(0);
    Curve sizeOverLife{{0, 1}};

    /// Does nothing while it is playing. Disabling it stops it and removes its particles.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop();
    bool IsPlaying() const;
    /// One burst from a world pose, whether or not it is playing.
    void Emit(int count, Vec3 position, Vec3 direction);

    /// A particle as it is now, in the world.
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size;   ///< Across.
        float angle;  ///< Degrees.
        Color color;
    };
    /// Worked out from each particle's birth when asked, so that particles cost nothing while nobody looks.
    std::vector<Particle> LiveParticles() const;
    bool HasLiveParticles() const;

private:
    /// What a particle is formed from: its aim, the dice as they stood before its first draw, the settings
    /// of the moment, and the object's pose if the particle is to move with it.
    struct Makings {
        Quat aim;
        Dice dice{0};
        float radius, spread;
        Range speed, size;
        bool followsObject;
        Vec3 origin;
        Quat frame;
    };
    /// Nearly all of a race's particles are born where nobody draws them, so a particle is only given its
    /// lifetime at birth, and the rest of its draws (`Form`) when it is first looked at. It comes out the
    /// same either way, as the system's dice pass over all of its draws at birth.
    struct Birth {
        double time;
        float lifetime;
        bool formed = false;
        Vec3 position;  ///< In the object's unscaled space if it `followsObject`; the stream's point until
                        ///< formed.
        Vec3 velocity;  ///< The same; the velocity that the stream gave it until formed.
        float size = 0, angle = 0;
        Makings makings;
    };
    struct Emitters;

    void OnEnable() override;
    void OnDisable() override;

    void StartEmission();
    void EmitStream();
    void Spawn(Vec3 position, Quat aim, Vec3 carriedVelocity, float age);
    static void Form(Birth& birth);

    mutable std::vector<Birth> births;  ///< Formed as they are looked at.
    double lastDeath = 0;
    float emissionSeconds = 0;
    float owed = 0;  ///< The fraction of a particle that the stream has built up.
    Vec3 lastPosition;
    bool playing = false;
    bool listed = false;
};

}  // namespace skidline
