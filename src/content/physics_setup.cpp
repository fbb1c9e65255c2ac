/*
 * Fills in the current world's physics settings: which of the 32 layers collide, and what sound,
 * scrape and sparks follow when two surfaces meet. Layer pairs are switched first, then the impact
 * table gets its spark template and a whole new list of rules.
 */
#include "content/physics_setup.h"

#include "engine/physics/impact_effects.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "support/layers.h"

namespace skidline {
namespace {

void SetUpLayers() {
    using namespace Layers;
    // The interface layer meets nothing, and the car pusher meets props alone.
    for (int layer = 0; layer < 32; ++layer) {
        Physics::SetLayersCollide(kInterface, layer, false);
        Physics::SetLayersCollide(kCarPusher, layer, layer == kProp);
    }
    // Pairs of the respawning layer that are not named here are left as they were.
    for (const int layer : {kCar, kRespawning, kProp}) Physics::SetLayersCollide(kRespawning, layer, false);
    // The pieces of a prop begin inside one another.
    Physics::SetLayersCollide(kProp, kProp, false);
    Physics::SetLayerYields(kProp, kCar);
}

void BuildSparks(SceneObject& root) {
    auto& sparks = root.Add<ParticleSystem>();
    sparks.shape = ParticleSystem::Shape::Streak;
    sparks.additive = true;
    sparks.lifetime = {0.2f, 0.5f};
    sparks.speed = {5, 14};
    sparks.size = {0.1f, 0.22f};
    sparks.spread = 55;
    sparks.gravity = 20;
    sparks.startColor = {1, 0.9f, 0.45f, 1};
    sparks.endColor = {1, 0.4f, 0.05f, 0};
}

void SetUpImpacts() {
    using enum SurfaceMaterial;
    const AudioClip metal("impact_metal"), wall("impact_wall"), soft("impact_soft"), scrape("scrape");
    ImpactTable& table = ImpactTable::Current();
    table.sparks = Template("Sparks", BuildSparks);
    // Metal with rubber is listed from both sides, whereas stone and soft surfaces stand only as
    // `other`. Scraping and sparks come with metal on metal or stone alone.
    table.rules = {
        {.own = Metal, .other = Metal, .impact = metal, .scrape = scrape, .sparks = true},
        {.own = Metal, .other = Stone, .impact = wall, .scrape = scrape, .sparks = true},
        {.own = Metal, .other = Rubber, .impact = soft},
        {.own = Metal, .other = Soft, .impact = soft},
        {.own = Rubber, .other = Metal, .impact = soft},
        {.own = Rubber, .other = Stone, .impact = soft},
        {.own = Rubber, .other = Soft, .impact = soft},
    };
}

}  // namespace

void SetUpPhysics() {
    SetUpLayers();
    SetUpImpacts();
}

}  // namespace skidline
