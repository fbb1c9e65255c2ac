/*
 * Takes pictures of the cars outside a game: each test parks cars in a CarYard, poses or drives
 * them, lets the yard's time run and then photographs them. Show and Drive supply the cars,
 * standing or at speed, and Photograph places the one camera and saves the picture. Nothing moves
 * on by itself between these calls, so the waits before a picture decide which moment it catches.
 * Within a test the pictures build on one another, as the same cars are turned, refitted or
 * crashed again.
 */
#include "content/vehicles/catalog.h"
#include "content/vehicles/chassis.h"
#include "core/config/car_part.h"
#include "driver/car_yard.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"
#include "race/boot/meta_controller.h"
#include "race/drivers/car_in_race_controller.h"
#include "shots.h"
#include "vehicle/car_customization.h"

namespace skidline::test {
namespace {

// PartsOnEveryCar uses this as the bound for indexing CarNames, which therefore needs at least
// this many entries.
constexpr int kGarageCars = 8;  ///< The catalogue starts with them.

// GoogleTest constructs this anew for each test, so each starts with its own yard and camera.
class CarShots : public testing::Test {
protected:
    SceneObject& Show(std::string_view name, Vec3 position, float heading) {
        DriftController& car = yard.Park(name, position, heading);
        car.StartRace(false);
        return car.Object();
    }

    // The offset leads from the subject to the camera, in world axes. The camera has to be moved
    // before it is turned, since the direction to the subject depends on where it stands.
    void Photograph(std::string_view name, Vec3 subject, Vec3 offset, float fieldOfView = 30) {
        camera.Object().SetPosition(subject + offset);
        camera.Object().LookAt(subject);
        camera.fieldOfView = fieldOfView;
        // The long lens stands far enough away to get the plain wheels.
        for (MeshRenderer* renderer : FindAll<MeshRenderer>()) {
            renderer->maxDistance = renderer->minDistance > 0 ? 0 : camera.farPlane;
        }
        Snap(yard, fmt::format("cars_{}", name));
    }

    /// Past the start's smoke and up to speed.
    DriftController& Drive(std::string_view name) {
        // Parked 200 units back, which leaves a run-up before the car nears the origin.
        DriftController& car = yard.Park(name, {0, 0, -200});
        yard.Step(2);
        MetaController::OnStartRace.Raise();
        car.CorrectingRotation(0);
        car.ChangeGass(1);
        yard.Wait(3);
        return car;
    }

    CarYard yard;
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};

TEST_F(CarShots, LineUp) {
    const auto names = CarNames();
    std::vector<SceneObject*> cars;
    for (int i = 0; i < std::ssize(names); ++i) {
        // The first eight cars fill two rows of four and the rest all go in the third, which is
        // centred for five. Car 9 gets row 2 and column 1, so x is (1 - 2) * 5.8 = -5.8 and z is
        // 17.
        const int row = std::min(i / 4, 2), column = i - 4 * row;
        const float x = row < 2 ? (column - 1.5f) * 5.6f : (column - 2) * 5.8f;
        cars.push_back(&Show(names[i], {x, 0, row * 8.5f}, 0));
    }
    for (const auto& [view, heading] :
         {std::pair("front", 215), std::pair("side", 270), std::pair("rear", 330)}) {
        // The cars turn on the spot and the camera stays, so the three views share one framing.
        for (SceneObject* car : cars) car->SetEuler({0, heading, 0});
        yard.Step(3);
        Photograph(fmt::format("line_up_{}", view), {0, 0.8f, 7}, {0, 19, -38}, 20);
    }
}

TEST_F(CarShots, PartsOnEveryCar) {
    const auto names = CarNames();
    std::vector<CarCustomization*> cars;
    cars.reserve(kGarageCars);
    for (int i = 0; i < kGarageCars; ++i) {
        cars.push_back(
            &Show(names[i], {(i % 4 - 1.5f) * 4.6f, 0, i / 4 * 7}, 212).Require<CarCustomization>());
    }
    // Picks among the parts whose names start with `kind`, wrapping around: choice 9 of 4 parts is
    // part 1. At least one part must match, or the remainder would divide by zero. The instances
    // are passed by reference, so the car's own list is the one worked on.
    const auto fit = [](std::string_view kind, size_t choice, const auto& points, auto& instances) {
        auto parts = PartNames();
        std::erase_if(parts, [&](const std::string& part) { return !part.starts_with(kind); });
        CarCustomization::InstantiateCarParts(PartTemplate(parts[choice % parts.size()]), points, instances);
    };
    // Adding the car's index gives neighbours successive parts, and adding the round moves each
    // car on by one part a picture.
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < kGarageCars; ++i) {
            CarCustomization& car = *cars[i];
            fit("wheel", round + i, car.wheelsSpawnPositions, car.wheelsInstances);
            fit("hood", round + i, car.capotCarPartSpawnPositions, car.capotCarPartsInstances);
            fit("roof", round + i, car.roofCarPartSpawnPositions, car.roofCarPartsInstances);
        }
        yard.Step(2);
        Photograph(fmt::format("parts_{}", round + 1), {0, 0.8f, 3}, {0, 16, -32}, 18);
    }
}

TEST_F(CarShots, Icons) {
    std::vector<Sprite> icons;
    for (const auto& name : CarNames())
        icons.push_back(CarTemplate(name).Prototype().Require<CarConfig>().carIcon);
    for (const auto& name : PartNames()) {
        icons.push_back(PartTemplate(name).Prototype().Require<CarPart>().carPartIcon);
    }
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    for (int i = 0; i < std::ssize(icons); ++i) {
        SceneObject& tile = canvas.AddChild("Icon");
        auto& rect = tile.Add<UiRect>();
        rect.SetSize({236, 236});
        // Eight tiles a row, 238 apart for a width of 236, so a gap of 2 remains. Icon 10 is in
        // column 2 of row 1: x is (2 - 3.5) * 238 = -357 and y is (1 - 1) * 260 + 130 = 130. Four
        // rows, or 32 icons, lie evenly about the centre.
        rect.SetAnchoredPosition({(i % 8 - 3.5f) * 238, (1 - i / 8) * 260 + 130});
        tile.Add<Image>().sprite = icons[i];
    }
    yard.Step();
    Photograph("icons", {}, {0, 9, -1});
}

TEST_F(CarShots, Drift) {
    DriftController& car = Drive("Gale");
    car.RotVel = 0.3f;
    car.ChangeTurn(1);
    yard.Wait(1.3f);
    // The offset is turned from the car's axes into the world's, so the camera keeps to the same
    // side of the car however far it has swung round.
    Photograph("drift", car.Object().Position(), car.Object().ToWorldDirection({6, 4, 8}), 40);
    Photograph("drift_chase", car.Object().Position() + kUp, car.Object().ToWorldDirection({0, 2, -7}), 60);
}

TEST_F(CarShots, Boost) {
    DriftController& car = Drive("Brawler");
    Instantiate(DirectionMarkerTemplate(), &car.Object());
    car.Boost = 2;
    yard.Wait(0.5f);
    // Plain world offsets suffice here, unlike in Drift, because the car is not steered after
    // Drive.
    Photograph("boost", car.Object().Position() + Vec3(0, 0.5f, -1), {7, 2.5f, -7});
    Photograph("boost_chase", car.Object().Position() + kUp, {0, 2, -7}, 60);
}

TEST_F(CarShots, Crash) {
    // The wall's centre is at x 1.2 while the car comes along x 0, so the blow lands off-centre.
    yard.AddWall({1.2f, 0.6f, 8}, {2, 1.2f, 2});
    SceneObject& car = Show("Comet", {}, 0);
    car.Require<RigidBody>().mass *= 4;  // As the grid does for the player.
    const auto photograph = [&](std::string_view name) {
        Photograph(name, car.Position() + kUp * 0.5f, {6, 2.6f, 5});
    };
    yard.Wait(0.5f);
    photograph("crash_before");
    // The same car is hit both times without being replaced, so the second picture follows two
    // crashes.
    for (const char* name : {"crash_after", "crash_twice"}) {
        auto& body = car.Require<RigidBody>();
        body.velocity = kForward * 19.0f;
        yard.Wait(1);
        car.SetPose({0, kRideHeight, -2}, {});
        // Both velocities are cleared along with the move; otherwise the car would carry the rest
        // of the crash away from the pose in which it is photographed.
        body.velocity = body.angularVelocity = {};
        yard.Wait(0.8f);
        photograph(name);
    }
    // The explosion is played directly on the car as the second crash left it, and the short wait
    // catches it while it is still under way.
    for (const auto& effect : car.Require<CarInRaceController>().explosionParticles) effect->Play();
    yard.Wait(0.25f);
    Photograph("wreck", car.Position() + kUp, {0, 3, -9}, 60);
}

TEST_F(CarShots, PoliceLights) {
    // At heading 180 the car would face the camera squarely; 205 turns it 25 degrees aside.
    SceneObject& car = Show("Police", {}, 205);
    yard.Wait(0.25f);
    Photograph("police", car.Position() + kUp * 0.6f, {0, 3, -8});
}

}  // namespace
}  // namespace skidline::test
