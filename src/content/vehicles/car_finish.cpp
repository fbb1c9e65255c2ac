/*
 * Finishes a car once its other components are in place. `OnStart` reads the faction, mass and
 * layer from the car's object, and `Repaint` swaps the panel meshes for those of a painted model.
 * The colour comes from a counter that the cars share through the current `World`.
 */
#include "content/vehicles/car_finish.h"

#include "content/models/model_library.h"
#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "support/layers.h"
#include "vehicle/damage/arcade_damage_system.h"
#include "vehicle/drift_controller.h"

namespace skidline {
namespace {

/// Taking turns, unlike drawing lots, gives no two cars of a grid the same colour.
struct PaintShop {
    size_t carsPainted = 0;
};

}  // namespace

void CarFinish::OnStart() {
    SceneObject& car = Object();
    if (!repaints.empty() && car.Require<DriftController>().carFaction != Faction::Player) Repaint();
    // An impulse is mass times change of velocity, so at 9 units/s a car of mass 1000 dents from
    // 9000 and a heavier one needs more.
    car.Require<Brev_ADS::ArcadeDamageSystem>().collisionImpulseThreshold =
        car.Require<RigidBody>().mass * dentSpeed;
    if (car.Layer() == Layers::kInterface) {
        for (AudioSource* source : car.GetAllInChildren<AudioSource>()) source->volume = 0;
    }
}

void CarFinish::Repaint() {
    // With three repaints, successive cars take 0, 1, 2, 0. An empty list would divide by zero,
    // hence the check in `OnStart`.
    const Color paint = repaints[World::Current().Local<PaintShop>().carsPainted++ % repaints.size()];
    painted = ModelLibrary::LoadShared(modelName, {{"paint", paint}});
    // Pairs by index: `panels` must keep the order of the model's groups.
    for (size_t i = 0; i < panels.size(); ++i) panels[i]->mesh = painted->groups[i].mesh;
}

}  // namespace skidline
