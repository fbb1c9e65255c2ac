/*
 * Emits particles and works out where they are on request, from the time and state of their birth.
 * Playing systems stand in a list held by the world, which the effects phase walks to run
 * EmitStream and drop those that have stopped. Bursts and streams both end in Spawn, which records
 * a birth; LiveParticles calls Form on its first look and then computes the motion for the current
 * age. Spawn and Form must agree on the number and order of dice draws, or looking at a particle
 * would change its values.
 */
#include "engine/render/particle_system.h"

#include "engine/render/teleport.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace skidline {
namespace {

// A particle's draws, in order: a depth and a direction in the ball that it starts in, if the system has a
// radius; a direction in the cone and a speed; its lifetime; its size and its angle. `Spawn` draws only the
// lifetime and passes over the others, which `Form` draws later from where the dice stood.
constexpr int kBallDraws = 3, kFlightDraws = 3, kLookDraws = 2;

Vec3 InCone(Dice& dice, float halfAngle) {
    // Drawing the cosine evenly spreads directions evenly over the cap of the sphere; 180 degrees
    // gives -1 to 1, the whole sphere. This and the turn are the two draws that a direction costs.
    const float along = dice.Range(std::cos(halfAngle * kDegToRad), 1.0f);
    const float across = std::sqrt(std::max(0.0f, 1 - along * along)), turn = dice.Range(0.0f, 2 * kPi);
    return {across * std::cos(turn), across * std::sin(turn), along};
}

struct Flight {
    Vec3 offset, velocity;
};

/// The exact motion under a constant pull and a drag in proportion to the speed.
Flight Fly(Vec3 velocity, Vec3 pull, float drag, float seconds) {
    // The formula below divides by the drag, so a tiny one is treated as none.
    if (drag < 0.01f) return {(velocity + pull * (seconds / 2)) * seconds, velocity + pull * seconds};
    // The speed at which drag cancels the pull. The excess over it decays: from rest, with a pull
    // of 10 and a drag of 2, the speed after one second is 5 - 5 * 0.135, about 4.3.
    const Vec3 terminal = pull / drag, excess = velocity - terminal;
    const float kept = std::exp(-drag * seconds);
    return {terminal * seconds + excess * ((1 - kept) / drag), terminal + excess * kept};
}

}  // namespace

/// The systems that are playing; the others are never visited.
struct ParticleSystem::Emitters {
    static Emitters& Current() { return World::Current().Local<Emitters>(); }

    Emitters() {
        World::Current().OnPhase(Phase::Effects, [this] {
            std::erase_if(systems, [](ParticleSystem* system) {
                if (!system) return true;
                if (system->playing) system->EmitStream();
                // Read after EmitStream, which may just have ended the emission.
                system->listed = system->playing;
                return !system->listed;
            });
        });
    }

    std::vector<Ref<ParticleSystem>> systems;
    Dice dice{1};
};

void ParticleSystem::Play() {
    // Recorded even while the component is disabled; OnEnable then starts the emission.
    if (std::exchange(playing, true)) return;
    if (IsActiveAndEnabled()) StartEmission();
}

void ParticleSystem::Stop() {
    playing = false;
}

bool ParticleSystem::IsPlaying() const {
    return playing;
}

void ParticleSystem::Emit(int count, Vec3 position, Vec3 direction) {
    const Quat aim = LookRotation(direction);
    for (int made = 0; made < count; ++made) Spawn(position, aim, Vec3(0), 0);
}

bool ParticleSystem::HasLiveParticles() const {
    // lastDeath is the latest death of any birth so far, which saves a search through the list.
    return !births.empty() && Time::Now() < lastDeath;
}

std::vector<ParticleSystem::Particle> ParticleSystem::LiveParticles() const {
    constexpr float kFastestSpin = 2;  // A start angle of up to 180 degrees also sets the spin, in degrees/s.
    const double now = Time::Now();
    const Vec3 origin = followsObject ? Object().Position() : Vec3(0);
    const Quat frame = followsObject ? Object().Rotation() : Quat();

    std::vector<Particle> particles;
    particles.reserve(births.size());
    for (Birth& birth : births) {
        const auto age = static_cast<float>(now - birth.time);
        // Expired births are skipped here and removed in Spawn. This also keeps a lifetime of zero
        // out of the division below.
        if (age >= birth.lifetime) continue;
        if (!birth.formed) Form(birth);
        const float spent = age / birth.lifetime;
        // The frame turns a following particle's velocity into the world first, so gravity pulls
        // down however the object is tilted.
        const Flight flight = Fly(frame * birth.velocity, -kUp * gravity, drag, age);
        particles.push_back({.position = origin + frame * birth.position + flight.offset,
                             .velocity = flight.velocity,
                             .size = birth.size * sizeOverLife.Evaluate(spent),
                             .angle = birth.angle * (1 + age * (shape == Shape::Chip ? kFastestSpin : 0.4f)),
                             .color = Lerp(startColor, endColor, spent)});
    }
    return particles;
}

void ParticleSystem::OnEnable() {
    playing = playing || playOnEnable;
    if (playing) StartEmission();
}

void ParticleSystem::OnDisable() {
    playing = false;
    births.clear();
}

void ParticleSystem::StartEmission() {
    emissionSeconds = 0;
    // Without this the first stream step would measure its velocity from wherever the object was
    // during an earlier emission.
    lastPosition = Object().Position();
    Emit(burst, lastPosition, Object().Forward());
    // A system stopped and played again before the next effects phase is still listed, and must
    // not be entered twice.
    if (!std::exchange(listed, true)) Emitters::Current().systems.emplace_back(this);
}

void ParticleSystem::EmitStream() {
    const float delta = Time::Delta();
    // Also protects the division by delta below.
    if (delta <= 0) return;
    const Vec3 position = Object().Position();
    // After a teleport the distance covered is no real motion, and would string particles out
    // between the two places.
    const bool leavesWake = !followsObject && !IsTeleport(lastPosition, position, delta);
    const Vec3 velocity = leavesWake ? (position - lastPosition) / delta : Vec3(0);
    lastPosition = position;

    // A timed emission counts just the part of the step before its end: with a duration of 1, 0.95
    // seconds gone and a delta of 0.1, a rate of 20 adds one particle, not two.
    owed += std::max(rate, 0.0f) * (looping ? delta : std::clamp(duration - emissionSeconds, 0.0f, delta));
    // Each is born where the object was when it fell due, so a fast car leaves a stream and not clumps.
    while (owed >= 1) {
        owed -= 1;
        // At a rate of 20 and a delta of 0.1, 2.5 owed gives ages of 0.075 and 0.025 and carries
        // 0.5 over. The loop leaves less than 1 behind, so it runs again only after a positive
        // rate has added to it.
        const float age = std::min(owed / rate, delta);
        Spawn(position - velocity * age, Object().Rotation(), velocity * inheritVelocity, age);
    }

    emissionSeconds += delta;
    if (!looping && emissionSeconds >= duration) playing = false;
}

void ParticleSystem::Spawn(Vec3 position, Quat aim, Vec3 carriedVelocity, float age) {
    Dice& dice = Emitters::Current().dice;
    const double now = Time::Now();
    // The dead are cleared out only when the list is full, so most births cost no search. Room for
    // twice the survivors puts off the next one.
    if (births.size() == births.capacity()) {
        std::erase_if(births, [now](const Birth& birth) { return birth.time + birth.lifetime <= now; });
        births.reserve(births.size() * 2);
    }

    // The dice are copied before the skips below, so Form can start from this particle's first
    // draw.
    Birth& birth = births.emplace_back(Birth{.time = now - age,
                                             .position = position,
                                             .velocity = carriedVelocity,
                                             .makings = {.aim = aim,
                                                         .dice = dice,
                                                         .radius = radius,
                                                         .spread = spread,
                                                         .speed = speed,
                                                         .size = size,
                                                         .followsObject = followsObject}});
    if (followsObject) {
        birth.makings.origin = Object().Position();
        birth.makings.frame = Object().Rotation();
    }
    // Must match what Form draws before the lifetime, including the condition on the radius.
    dice.Skip((radius > 0 ? kBallDraws : 0) + kFlightDraws);
    birth.lifetime = dice.Range(lifetime.min, lifetime.max);
    dice.Skip(kLookDraws);
    lastDeath = std::max(lastDeath, birth.time + birth.lifetime);
}

void ParticleSystem::Form(Birth& birth) {
    const Makings& makings = birth.makings;
    Dice dice = makings.dice;
    Vec3 position = birth.position;
    if (makings.radius > 0) {
        // The cube root fills the ball evenly; a plain draw would crowd the centre. A draw of 0.5
        // lands at 0.79 of the radius.
        const float depth = std::cbrt(dice.Value());
        position += InCone(dice, 180) * makings.radius * depth;
    }
    Vec3 velocity = makings.aim * InCone(dice, makings.spread);
    // Until this point birth.velocity holds what the stream passed on; it is overwritten below.
    velocity = velocity * dice.Range(makings.speed.min, makings.speed.max) + birth.velocity;
    if (makings.followsObject) {
        // Undoes the object's pose at birth, so that LiveParticles can apply the current one.
        position = glm::conjugate(makings.frame) * (position - makings.origin);
        velocity = glm::conjugate(makings.frame) * velocity;
    }
    dice.Skip(1);  // The lifetime, drawn at birth.
    birth.position = position;
    birth.velocity = velocity;
    birth.size = dice.Range(makings.size.min, makings.size.max);
    birth.angle = dice.Range(-180.0f, 180.0f);
    birth.formed = true;
}

}  // namespace skidline
