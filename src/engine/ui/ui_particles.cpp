/*
 * Settles a burst once and then poses it from the clock alone. Play fixes the start, scatter and
 * spin of each flight, and Particles derives the present poses from them without changing
 * anything, so it may be called at any rate.
 */
#include "engine/ui/ui_particles.h"

#include "engine/scene/time.h"
#include "engine/ui/ui_rect.h"

namespace skidline {
namespace {

constexpr int kMostParticles = 60;
constexpr float kFlightSeconds = 1.1f;
constexpr float kScatterRadius = 210;  // Layout units.
// Shares of a flight.
constexpr float kGrownAt = 0.15f, kScatteredAt = 0.45f, kPulledFrom = 0.35f, kShrinksFrom = 0.8f;

}  // namespace

void UiParticles::Play() {
    Dice dice(Time::FrameCount());
    // A rate of 19.2 gives 20 flights, one of 200 gives 60, and a negative one gives none.
    const int count = static_cast<int>(std::clamp<float>(std::ceil(rateOverLifetime), 0, kMostParticles));
    flights.clear();
    for (int i = 0; i < count; ++i) {
        const float angle = dice.Range(0.0f, 2 * kPi);
        // The square root spreads the particles evenly over the area instead of crowding the
        // middle; reaches run from about 66 to 210.
        const float reach = kScatterRadius * std::sqrt(dice.Range(0.1f, 1.0f));
        // With 20 particles over 0.5 seconds, starts lie 0.025 seconds apart and the last is at
        // 0.475, so the burst ends at 1.575.
        flights.push_back({Time::RealNow() + duration * i / count,
                           Vec2(std::cos(angle), std::sin(angle)) * reach, dice.Range(-90.0f, 90.0f)});
    }
}

bool UiParticles::IsPlaying() const {
    return !flights.empty() && Time::RealNow() < flights.back().start + kFlightSeconds;
}

std::vector<UiParticles::Particle> UiParticles::Particles(float scaleFactor) const {
    std::vector<Particle> particles;
    if (!IsPlaying()) return particles;
    const Vec2 source(Object().Position());
    const Vec2 target = attractor ? ScreenRectOf(*attractor).Center() : Vec2(0);
    for (const Flight& flight : flights) {
        const float t = static_cast<float>(Time::RealNow() - flight.start) / kFlightSeconds;
        if (t <= 0 || t >= 1) continue;
        const float spread = Eased(Ease::OutCubic, InverseLerp(0, kScatteredAt, t));
        Vec2 position = source + flight.scatter * (scaleFactor * spread);
        // The pull sets in before the scatter is over, bending the path. At t = 0.675 it is
        // halfway through, which squared makes a quarter of the way.
        if (attractor) position = Lerp(position, target, Eased(Ease::InQuad, InverseLerp(kPulledFrom, 1, t)));
        const float endScale = attractor ? 0.5f : 0;
        const float scale =
            InverseLerp(0, kGrownAt, t) * Lerp(1.0f, endScale, InverseLerp(kShrinksFrom, 1, t));
        particles.push_back({position, scale, flight.spin * (1 - t)});
    }
    return particles;
}

}  // namespace skidline
