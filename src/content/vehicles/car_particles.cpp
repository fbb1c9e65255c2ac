/*
 * Sets up the particle effects of cars: smoke, chips, nitro flame, lamp flash and explosion.
 * `AddParticles` creates a system with its shape and colours, and `AsBurst` or `AsJet` then turns
 * it into a single puff or a steady stream. The two templates build on a root of their own, while
 * the `Add` functions attach systems to the object they are given.
 */
#include "content/vehicles/car_particles.h"

#include "engine/render/particle_system.h"

namespace skidline {
namespace {

using Shape = ParticleSystem::Shape;

ParticleSystem& AddParticles(SceneObject& object, Shape shape, Color start, Color end) {
    auto& particles = object.Add<ParticleSystem>();
    particles.shape = shape;
    particles.startColor = start;
    particles.endColor = end;
    return particles;
}

// With a rate of 0, the burst is the whole output. It overwrites `spread`, so a narrower one must
// be set after this call.
ParticleSystem& AsBurst(ParticleSystem& particles, int count) {
    particles.looping = false;
    particles.duration = 0.1f;
    particles.rate = 0;
    particles.burst = count;
    particles.spread = 180;
    return particles;
}

ParticleSystem& AsJet(ParticleSystem& particles, float speed, float size) {
    // Keeps the jet on the exhaust; otherwise a fast car would leave it behind.
    particles.followsObject = true;
    particles.rate = 160;
    particles.lifetime = {0.11f, 0.16f};
    particles.speed = {speed * 0.8f, speed};
    particles.size = {size * 0.85f, size};
    particles.spread = 4;
    particles.sizeOverLife = {{0, 0.6f}, {0.3f, 1}, {1, 0.3f}};
    return particles;
}

}  // namespace

Template WheelSmokeTemplate() {
    return {"Wheel smoke", [](SceneObject& root) {
                root.SetLocalEuler({-90, 0, 0});
                auto& smoke = AddParticles(root, Shape::Puff, kWhite.WithAlpha(0.7f), kWhite.WithAlpha(0));
                // Fades to nothing while it swells to 1.3 times its size, so puffs thin out
                // instead of vanishing at once. At 42 a second and 0.3 to 0.55 s of life, some 13
                // to 23 are alive together.
                smoke.rate = 42;
                smoke.lifetime = {0.3f, 0.55f};
                smoke.speed = {2.4f, 3.8f};
                smoke.size = {0.8f, 1.4f};
                smoke.spread = 32;
                smoke.drag = 2;
                smoke.inheritVelocity = 0.75f;
                smoke.sizeOverLife = {{0, 0.3f}, {0.3f, 0.75f}, {1, 1.3f}};
            }};
}

Template PanelChipsTemplate() {
    return {"Panel chips", [](SceneObject& root) {
                auto& chips =
                    AsBurst(AddParticles(root, Shape::Chip, Color::Hex(0xdfe6ee), Color::Hex(0x59616e)), 10);
                chips.lifetime = {0.4f, 0.7f};
                chips.speed = {2, 6};
                chips.size = {0.08f, 0.2f};
                chips.radius = 0.4f;
                chips.gravity = 14;
            }};
}

std::vector<Ref<ParticleSystem>> AddNitroFlame(SceneObject& exhaust) {
    auto& flame =
        AddParticles(exhaust, Shape::Puff, Color::Hex(0xffd23c), Color::Hex(0xff4a14).WithAlpha(0.5f));
    auto& core = AddParticles(exhaust, Shape::Glow, Color::Hex(0xbfeaff), Color::Hex(0x2a7bff).WithAlpha(0));
    core.additive = true;
    // Half the speed keeps the blue core short, inside the longer orange flame. Both helpers
    // return the system they were given, so the list refers to the two made above.
    return {AsJet(flame, 10, 0.45f), AsJet(core, 5, 0.5f)};
}

ParticleSystem& AddLampFlash(SceneObject& lamp, Color color) {
    auto& flash = AsBurst(AddParticles(lamp, Shape::Glow, color, color.WithAlpha(0.5f)), 2);
    flash.additive = true;
    flash.followsObject = true;
    flash.lifetime = {0.16f, 0.18f};
    // Without speed the two glows stay on the lamp and overlap, which adds up their light.
    flash.speed = {0, 0};
    flash.size = {1.8f, 2.2f};
    return flash;
}

std::vector<Ref<ParticleSystem>> AddExplosion(SceneObject& center) {
    auto& smoke = AddParticles(center, Shape::Puff, Color::Hex(0x33333b), Color::Hex(0x77777f).WithAlpha(0));
    // The shortest smoke, 0.8 s, outlives the longest fire, 0.75 s, so the blast ends in smoke.
    // Fire is also faster and bursts out ahead of it.
    smoke.lifetime = {0.8f, 1.3f};
    smoke.speed = {3, 7};
    auto& fire =
        AddParticles(center, Shape::Puff, Color::Hex(0xffe65a), Color::Hex(0xff3c0a).WithAlpha(0.6f));
    fire.lifetime = {0.4f, 0.75f};
    fire.speed = {7, 13};
    for (ParticleSystem* cloud : {&smoke, &fire}) {
        cloud->size = {1.6f, 2.6f};
        cloud->radius = 0.7f;
        cloud->drag = 3;
        // Negative, so smoke and fire rise, whereas the sparks below, at 16, fall.
        cloud->gravity = -5;
        cloud->sizeOverLife = {{0, 0.6f}, {0.25f, 1.1f}, {0.7f, 1}, {1, 0.2f}};
    }

    auto& sparks = AddParticles(center, Shape::Streak, Color::Hex(0xfff0a0), Color::Hex(0xff7a1a));
    sparks.additive = true;
    sparks.lifetime = {0.4f, 0.9f};
    sparks.speed = {9, 18};
    sparks.size = {0.1f, 0.18f};
    sparks.gravity = 16;
    // Made into bursts last, which is what sets their counts: 12 + 26 + 28 = 66 particles in all.
    return {AsBurst(smoke, 12), AsBurst(fire, 26), AsBurst(sparks, 28)};
}

}  // namespace skidline
