/*
 * Tries the developer aids as a player would meet them, through key presses, taps and simulated
 * time, and judges them by what then stands in the scene, the log or the record. One test builds
 * its own car on a bare stage, because it needs collisions of exact speeds; the others load a
 * named scene. Each test makes its own world, so they share nothing but the helper that finds
 * active objects by name.
 */
#include "devtools/aids/pool_exerciser.h"
#include "devtools/aids/test_car_effects.h"
#include "driver/game.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "vehicle/damage/arcade_damage_system.h"
#include "vehicle/player_controller.h"

namespace skidline::test {
namespace {

std::vector<SceneObject*> Active(std::string_view name) {
    std::vector<SceneObject*> objects = TopLevelObjects();
    // Inactive objects are dropped along with other names, so a piece that has been switched off
    // does not count. Children are not looked at, since the list holds top-level objects only.
    std::erase_if(objects, [&](const SceneObject* each) { return each->name != name || !each->IsActive(); });
    return objects;
}

TEST(TestAids, PoolExerciserTakesAndReturns) {
    Game game = Game::InScene("PoolTest");
    game.device.settings = {{"SKIDLINE_CIPHER_KEY", std::string(64, '1')},
                            {"SKIDLINE_CIPHER_IV", std::string(32, '2')}};
    const auto& items = Find<Instantiater>()->items;
    for (int i = 0; i < 3; ++i) game.Press(Key::W);
    ASSERT_EQ(FindAll<TestObject>().size(), 3u);
    // Taken before E is pressed, because the checks below compare the object that W brings back
    // with this very one.
    const Ref<TestObject> last = items.back();

    game.Press(Key::E);
    EXPECT_FALSE(Find<TestObject>());
    game.Press(Key::W);
    EXPECT_EQ(Find<TestObject>(), last.Get());

    // The extra 0.1 seconds carry the clock past the object's own duration, so the check does not
    // fall on the boundary.
    game.Wait(last->duration + 0.1f);
    EXPECT_TRUE(last->InPool());
}

TEST(TestAids, DebrisGrowsWithTheHitAndCoolsDown) {
    Stage stage;
    const auto piece = [](std::string name) {
        return Template(std::move(name), [](SceneObject& root) {
            root.Add<RigidBody>();
            root.Add<MeshRenderer>();
        });
    };
    SceneObject& car = SceneObject::Create("Car");
    car.Add<RigidBody>();
    car.Add<TestCarEffects>().carParts = {piece("Piece"), piece("Never")};
    stage.Step();
    const auto hit = [&](float speed) {
        // The collision only points at this contact, so it has to live until Send has returned.
        const ContactPoint contact;
        Collision collision;
        collision.relativeVelocity = kForward * speed;
        collision.contacts = {&contact, 1};
        ContactCalls::Send(car, ContactCalls::Stage::Enter, collision);
        return Active("Piece").size();
    };

    // Just under 10 nothing is shed, and at 10 there are seven pieces. A harder hit 0.1 seconds
    // later changes nothing, while the same hit after two more seconds leaves nine active.
    EXPECT_EQ(hit(9.9f), 0u);
    EXPECT_EQ(hit(10), 7u);
    stage.Wait(0.1f);
    EXPECT_EQ(hit(45), 7u);
    stage.Wait(2);
    EXPECT_EQ(hit(45), 9u);
}

TEST(TestAids, DebrisSceneShedsAtTheWall) {
    Game game = Game::InScene("DebrisTest");
    game.Hold(Key::Up);
    game.WaitUntil([] { return !Active("Plate").empty(); });
    EXPECT_GT(Find<TestCarEffects>()->Object().Position().z, 35);
}

TEST(TestAids, BallsDentTheVanAndAreReused) {
    Game game = Game::InScene("DentTest");
    int dents = 0;
    // Subscribed before the first tap, so that no dent goes uncounted.
    Find<Brev_ADS::ArcadeDamageSystem>()->onDeformationApplied.Subscribe([&] { ++dents; });
    game.Wait(0.5f);

    game.TapAt({1200, 715});
    EXPECT_EQ(game.CountLogged("No collider was hit by the ray."), 1);
    game.TapAt({640, 360});
    SceneObject* first = Active("Ball").at(0);
    game.Wait(0.6f);
    EXPECT_GT(dents, 0);

    // These ten taps run from x = 100 to x = 1090. With the earlier ball that makes eleven throws
    // but only ten active balls, and the first one is back near the camera, which shows that it
    // was thrown again.
    for (int i = 0; i < 10; ++i) game.TapAt({100.0f + 110 * static_cast<float>(i), 40});
    EXPECT_EQ(Active("Ball").size(), 10u);
    EXPECT_LT(glm::distance(first->Position(), Camera::Main()->Object().Position()), 2);
}

TEST(TestAids, RaceCameraFollowsACarOutsideARace) {
    Game game = Game::InScene("CameraTest");
    game.Hold(Key::Up);
    game.Wait(3);
    const Vec3 car = Find<PlayerController>()->Object().Position();
    // Without this the distance check below could pass with a car that never left its place.
    EXPECT_GT(car.z, 30);
    EXPECT_LT(glm::distance(Camera::Main()->Object().Position(), car), 15);
}

TEST(TestAids, DiagnosticsLogSplineUsersAndOddFonts) {
    Game game = Game::InScene("Diagnostics");
    game.WaitAndTap("Check fonts");
    EXPECT_EQ(game.CountLogged("skidline::SplineFollower Runner"), 1);
    EXPECT_EQ(game.CountLogged("skidline::Spline"), 3);
    EXPECT_EQ(game.CountLogged("Odd label"), 1);
}

TEST(TestAids, EverySpareControlWorks) {
    Game game = Game::InScene("SpareComponents");
    for (const char* control :
         {"Volume", "Mute", "Languages/tr", "Save in cloud", "Lift above banner", "Send the police"})
        game.WaitAndTap(control);
    // Gives the police car time to drive off before its position is read.
    game.Wait(2);
    EXPECT_GT(Active("Police").at(0)->Position().z, 5);
    EXPECT_EQ(game.Record().language, "tr");
}

}  // namespace
}  // namespace skidline::test
