/*
 * Takes vehicles and parts from the catalogue and checks their ids, stance, damage, paint and
 * sound. CarYard parks cars and hands out their DriftControllers, and PartOf and BodyOf reach from
 * there into the model. The tests therefore depend on the names of objects in the models, such as
 * main, hood and bumper_front.
 */
#include <set>

#include "content/vehicles/catalog.h"
#include "core/config/car_part.h"
#include "driver/car_yard.h"
#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "support/layers.h"
#include "vehicle/damage/raycast_car_side.h"

namespace skidline::test {
namespace {

SceneObject* PartOf(const DriftController& car, std::string_view name) {
    return car.Object().FindDescendant(name);
}

const Mesh& BodyOf(const DriftController& car) {
    return *PartOf(car, "main")->Require<MeshRenderer>().mesh;
}

TEST(VehicleCatalog, EveryVehicleStandsOnItsWheelsUnderItsOwnId) {
    CarYard yard;
    std::map<std::string, DriftController*> cars;
    // The right side of the assignment is evaluated before cars[name] adds its entry, so size()
    // counts the cars parked so far and the places run 0, 8, 16 and on.
    for (const std::string& name : CarNames())
        cars[name] = &yard.Park(name, kRight * 8.0f * float(cars.size()));
    for (auto& [name, car] : cars) car->StartRace(false);
    yard.Wait(0.5f);

    ASSERT_FALSE(cars.empty());
    for (const auto& [name, car] : cars) {
        EXPECT_EQ(car->Object().Require<CarConfig>().id, name);
        EXPECT_TRUE(car->isGrounded) << name;
        EXPECT_NEAR(PartOf(*car, "Model")->Position().y, 0, 0.05f) << name;
    }
    EXPECT_FALSE(CarTemplate("wheel_stock"));
}

TEST(VehicleCatalog, PartsCarryTheirIds) {
    Stage stage;
    ASSERT_FALSE(PartNames().empty());
    for (const std::string& name : PartNames())
        EXPECT_EQ(PartTemplate(name).Prototype().Require<CarPart>().id, name);
    EXPECT_FALSE(PartTemplate("wheel_square"));
    EXPECT_FALSE(PartTemplate("Tyre"));
}

TEST(VehicleCatalog, AHardCrashShowsAndAGrazeDoesNot) {
    for (const float mass : {1000.0f, 4000.0f}) {  // An opponent, and the player.
        SCOPED_TRACE(mass);
        CarYard yard;
        yard.AddWall({0, 2, 8}, {8, 4, 2});
        yard.AddWall({22.5f, 2, 0}, {2, 4, 80});
        DriftController &crashing = yard.Park("Comet"), &grazing = yard.Park("Comet", {20, 0, 0}, 6);
        for (DriftController* car : {&crashing, &grazing}) car->Object().Require<RigidBody>().mass = mass;
        yard.Wait(0.3f);
        // A copy, taken once the cars have settled: a reference would follow the dents and equal
        // itself. It serves for the grazing car too, as both are the same model, and so does
        // bumperPlace.
        const auto intact = BodyOf(crashing).positions;
        const Ref<SceneObject> bumper = PartOf(crashing, "bumper_front");
        const Vec3 bumperPlace = bumper->LocalPosition();

        // The velocity is set outright, so light and heavy cars both set off at 45.
        for (DriftController* car : {&crashing, &grazing})
            car->rigidBody->velocity = car->Object().Forward() * 45.0f;
        yard.Wait(0.6f);

        EXPECT_NE(BodyOf(crashing).positions, intact);
        EXPECT_NE(bumper->LocalPosition(), bumperPlace);
        // Damage stays where the blow fell: a frontal crash leaves the rear at full health.
        EXPECT_EQ(PartOf(crashing, "Rear side")->Require<RaycastCarSide>().health, 100);
        EXPECT_LT(grazing.Object().Position().x, 21) << "it slid along the wall";
        EXPECT_EQ(BodyOf(grazing).positions, intact);
        EXPECT_EQ(PartOf(grazing, "bumper_front")->LocalPosition(), bumperPlace);
    }
}

TEST(VehicleCatalog, OpponentsInTheSameModelDifferInPaint) {
    CarYard yard;
    std::vector<DriftController*> cars;
    for (int i = 0; i < 8; ++i) {
        cars.push_back(&yard.Park("Gale", {4 * i, 0, 0}));
        // The first car keeps the faction it was parked with, and the other seven become enemies.
        if (i > 0) cars.back()->carFaction = Faction::Enemy;
        cars.back()->StartRace(false);
    }
    yard.Step();

    std::set<std::tuple<float, float, float>> paints;
    for (const DriftController* car : cars) {
        const Color paint = PartOf(*car, "hood")->Require<MeshRenderer>().mesh->colors[0];
        paints.emplace(paint.r, paint.g, paint.b);
    }
    // Equal colours collapse into one entry of the set, so eight entries mean eight different
    // paints.
    EXPECT_EQ(paints.size(), cars.size());
}

TEST(VehicleCatalog, ACarInAWindowIsSilent) {
    Stage stage;
    SceneObject& car = Instantiate(CarTemplate("Duke"));
    car.Require<RigidBody>().isKinematic = true;
    car.SetLayerRecursively(Layers::kInterface);
    stage.Step(2);

    for (const AudioSource* source : car.GetAllInChildren<AudioSource>()) {
        // A source may go on playing at zero volume, and only one that can be heard fails.
        EXPECT_TRUE(!source->IsPlaying() || source->volume == 0) << source->clip.name;
    }
}

}  // namespace
}  // namespace skidline::test
