/*
 * Runs cars, and in places a bare ball, through objects placed on the track: props that break,
 * boost pads, zones, event triggers, markers and nitro pads. Most race tests build their objects
 * in the dress callback, drive the player to a given z, and read the car or the object there.
 * Since driving only goes forward, the checks follow the order of the objects along z. Effects
 * that last are checked just before and just after they should end.
 */
#include "content/vehicles/catalog.h"
#include "core/achievements.h"
#include "driver/practice_race.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/spline/spline.h"
#include "engine/tween/animator.h"
#include "race/drivers/driver_boosters_controller.h"
#include "race/drivers/neutral_car_ai.h"
#include "race/drivers/police.h"
#include "race/modes/gm_challenges.h"
#include "race/modes/gm_nitro_mandess.h"
#include "race/track/booster.h"
#include "race/track/crash_obstacles.h"
#include "race/track/game_trigger.h"
#include "race/track/nitro_randomizers.h"
#include "race/track/rotater.h"
#include "race/track/track_marker.h"
#include "race/track/zones.h"
#include "support/layers.h"

namespace skidline::test {
namespace {

// Holds the key down and leaves it down on return, so the car keeps driving through later waits.
// Calls in one test must go in order of growing z. The wait is limited to 30.
void DriveTo(PracticeRace& game, float z) {
    game.Hold(Key::Up);
    game.WaitUntil([&] { return game.Car().Object().Position().z > z; }, 30);
}

// Builds a breakable prop from a thin gate, listing the gate's own renderer and collider as the
// ones to switch off when it breaks. The prefab stands for the debris: a root that gives its
// pieces their mass, and one piece with a body.
CrashObstacles& AddProp(float z, CrashObstacles::ObjectType size) {
    SceneObject& gate = AddGate(z, 1);
    auto& prop = gate.Add<CrashObstacles>();
    prop.objectTypeForCrash = size;
    prop.render = {gate.Add<MeshRenderer>()};
    prop.colliders = {gate.Get<Collider>()};
    prop.objParts = {"Splinters", [](SceneObject& root) {
                         root.Add<AddMassToObjParts>();
                         root.AddChild("Splinter").Add<RigidBody>();
                     }};
    return prop;
}

NitroForceRandomizer& AddRandomPad(const std::vector<float>& chances) {
    SceneObject& pad = SceneObject::Create("Pad");
    auto& randomizer = pad.Add<NitroForceRandomizer>();
    randomizer.boosterObject = pad.Add<Booster>();
    for (const float chance : chances) {
        randomizer.nitros.push_back({.nitroVisualize = pad.AddChild("Look"),
                                     .chance = chance,
                                     .boostAccel = static_cast<float>(randomizer.nitros.size())});
    }
    return randomizer;
}

TEST(TrackObjects, PropsBurstBrakeAndPayThePlayerAlsoWhenSwitchedOnLate) {
    using enum CrashObstacles::ObjectType;
    // Filled by the dress callback while the race is being built, so it has to be declared before
    // the game.
    Ref<CrashObstacles> hut;
    PracticeRace game({.circuit = false, .modeSetUp = "Challenges", .dress = [&](SceneConfig& config) {
                           AddProp(0, SMALL);
                           AddProp(30, BIG);
                           // A prop without debris; it is the one behind the error expected below.
                           AddProp(60, MEDIUM).objParts = {};
                           hut = AddProp(200, MEDIUM);
                           hut->pushForce = 100'000;
                           // Starts switched off and is listed in the mode's set-up, so it can be
                           // hit only if the mode switches it on.
                           hut->Object().SetActive(false);
                           auto& setUp = config.Object().Add<GM_Challenges>();
                           setUp.obstakles = {hut->Object()};
                           // The name has to match modeSetUp above, which selects this set-up for
                           // the race.
                           config.gameModesInRace = {{"Challenges", setUp}};
                       }});
    game.ExpectError("Gate Забыл добавить rigidbodyParts");

    DriveTo(game, 190);
    // The hut, also MEDIUM, pays 25 further on. A total of 10 therefore shows that the MEDIUM prop
    // without debris paid nothing.
    EXPECT_EQ(game.Race().raceData.scoreForCrash, 10);
    const float speed = game.Car().pvel.z;
    DriveTo(game, 202);
    EXPECT_EQ(game.Race().raceData.scoreForCrash, 35);
    EXPECT_EQ(game.TextOf("Amount"), "25");
    EXPECT_LT(game.Car().pvel.z, speed * 0.8f);
    EXPECT_FALSE(hut->render[0]->IsEnabled());
    EXPECT_FALSE(hut->colliders[0]->IsEnabled());
    EXPECT_EQ(hut->partLocal->parts.at(0)->mass, 10);
    EXPECT_THAT(
        game.Record().achievementData,
        testing::Contains(testing::Field(&AchievementData::achieventType, AchievementsTypes::breakObjects)))
        << "the player's breakages count towards an achievement";

    // By now the debris has been destroyed, which empties the reference, and the amount has left
    // the screen.
    game.Wait(3.6f);
    EXPECT_FALSE(hut->partLocal);
    EXPECT_FALSE(game.Shows("Amount"));
}

TEST(TrackObjects, OnlyAShoveColliderBreaksAProp) {
    Stage stage;
    const CrashObstacles& prop = AddProp(0, CrashObstacles::ObjectType::MEDIUM);
    SceneObject& ball = SceneObject::Create("Ball");
    ball.Add<SphereCollider>();
    auto& body = ball.Add<RigidBody>();
    body.useGravity = false;
    // The default layer goes first, because both shots hit the same prop and a broken one would
    // fail the first check. At 20 units a second the ball covers 10 in half a second, from z = -5
    // through the prop at 0.
    for (const int layer : {Layers::kDefault, Layers::kCarPusher}) {
        ball.SetLayer(layer);
        ball.SetPosition({0, 2, -5});
        body.velocity = {0, 0, 20};
        stage.Wait(0.5f);
        EXPECT_EQ(prop.crashed, layer == Layers::kCarPusher) << layer;
    }
}

TEST(TrackObjects, AnOpponentBreaksPropsForNothingAndSetsThePoliceOff) {
    Ref<CrashObstacles> fence;
    Ref<PoliceAI> police;
    PracticeRace game(
        {.circuit = false, .drivers = 2, .dress = [&](SceneConfig&) {
             fence = AddProp(0, CrashObstacles::ObjectType::MEDIUM);
             police = Instantiate(CarTemplate("Police"), {60, 0.5f, 0}, Quat()).Require<PoliceAI>();
             AddGate(-20).Add<PoliceTrigger>().policies = {police};
         }});
    game.WaitForTheStart();
    EXPECT_FALSE(police->driftController->isRaceStarted);

    game.WaitUntil([&] { return fence->crashed; });
    EXPECT_EQ(game.Race().raceData.scoreForCrash, 0);
    EXPECT_TRUE(police->driftController->isRaceStarted);
    // The police car is now after a car that takes part in the race.
    EXPECT_TRUE(police->driftController->Target->Get<CarInRaceController>());
}

TEST(TrackObjects, ZonesChangeTheCarOnlyWhileItIsInside) {
    PracticeRace game({.circuit = false, .dress = [](SceneConfig&) {
                           auto& pad = AddGate(50, 100).Add<Booster>();
                           pad.boostType = Booster::BoostType::TRIGGER;
                           pad.topSpeedMultiplyer = 1.5f;
                           pad.rotVel = 0.99f;
                           pad.rotation = 70;
                           // While the car is in this zone it counts as an enemy, which the
                           // faction checks below rely on.
                           pad.playerToAI = true;
                           AddGate(300, 40).Add<PlayerToAITrigger>();
                           AddGate(300, 10).Add<ControlChanger>();
                           AddGate(400, 40).Add<ControlChanger>().rotVel = 0.11f;
                       }});
    const DriftController& car = game.Car();
    // Copied before driving, because car refers to the live object whose values the zones change.
    const float topSpeed = car.topSpeed, rotVel = car.RotVel, rotation = car.RotateConfig;

    DriveTo(game, 90);
    // The pad sets no boostAccel here, so 1.2 is its default.
    EXPECT_EQ(std::tuple(car.topSpeed, car.Boost, car.RotVel, car.RotateConfig, car.carFaction),
              std::tuple(topSpeed * 1.5f, 1.2f, 0.99f, 70.0f, Faction::Enemy));
    DriveTo(game, 270);
    EXPECT_EQ(std::tuple(car.topSpeed, car.Boost, car.RotVel, car.RotateConfig, car.carFaction),
              std::tuple(topSpeed, 1.0f, rotVel, rotation, Faction::Player));
    DriveTo(game, 300);
    EXPECT_EQ(car.carFaction, Faction::Enemy);
    // At 312 the car has left the zone 10 long but is still in the one 40 long around the same
    // spot.
    DriveTo(game, 312);
    EXPECT_EQ(car.carFaction, Faction::Player) << "leaving any zone gives the car back";
    DriveTo(game, 400);
    // This zone changes RotVel alone; the rotation and the faction keep the player's values.
    EXPECT_EQ(std::tuple(car.RotVel, car.RotateConfig, car.carFaction),
              std::tuple(0.11f, rotation, Faction::Player));
    DriveTo(game, 430);
    EXPECT_EQ(car.RotVel, rotVel);
}

TEST(TrackObjects, APickUpPadBoostsForItsTimeAndShines) {
    Ref<ParticleSystem> shine;
    PracticeRace game({.circuit = false, .dress = [&](SceneConfig&) {
                           // No boostType is set, so the pad works as a pick-up, its default.
                           auto& pad = AddGate(50).Add<Booster>();
                           pad.topSpeedMultiplyer = 1.5f;
                           pad.boostAccel = 2;
                           pad.boostTime = 1;
                           pad.boosterPickupEffect = shine =
                               pad.Object().AddChild("Shine").Add<ParticleSystem>();
                       }});
    const DriftController& car = game.Car();
    const float topSpeed = car.topSpeed;
    // Stopped first, so that finding it playing later proves the pick-up started it.
    shine->Stop();

    game.Hold(Key::Up);
    game.WaitUntil([&] { return car.Boost > 1; }, 10);
    EXPECT_EQ(std::pair(car.topSpeed, car.Boost), std::pair(topSpeed * 1.5f, 2.0f));
    EXPECT_TRUE(shine->IsPlaying());
    // With a boostTime of 1, the boost still holds at 0.9 seconds and is gone at 1.1. The top
    // speed then eases back until second 3: still raised at 2.6, back to normal at 3.2.
    game.Wait(0.9f);
    EXPECT_EQ(car.Boost, 2);
    game.Wait(0.2f);
    EXPECT_EQ(car.Boost, 1);
    game.Wait(1.5f);
    EXPECT_GT(car.topSpeed, topSpeed) << "easing back over two seconds";
    game.Wait(0.6f);
    EXPECT_EQ(car.topSpeed, topSpeed);
}

TEST(TrackObjects, APickUpOutlastsTheZoneItWasTakenInAndASecondRestartsIt) {
    PracticeRace game;
    auto& boosters = game.Car().Object().Require<DriverBoostersController>();
    const float base = game.Car().topSpeed;

    // The arguments are the top-speed factor, the boost factor and whether the car enters or
    // leaves; for a pick-up, the last one is the duration.
    boosters.ActivateBoostTrigger(1.1f, 1.5f, true);
    game.Wait(0.5f);
    EXPECT_GT(game.Car().topSpeed, base);
    EXPECT_LT(game.Car().topSpeed, base * 1.1f - 0.01f) << "a zone's boost rises over a second";
    boosters.ActivateBoostPickup(1.2f, 2, 1);
    game.Wait(0.8f);
    // The first pick-up would end at 1.5 seconds. Taken at 1.3, the second runs until 2.3, so its
    // top speed still holds at 2.1, although the car left the zone in between.
    boosters.ActivateBoostPickup(1.5f, 2, 1);
    boosters.ActivateBoostTrigger(1.1f, 1.5f, false);
    game.Wait(0.8f);
    EXPECT_FLOAT_EQ(game.Car().topSpeed, base * 1.5f);
    EXPECT_EQ(game.Car().Boost, 1.5f) << "the zone's factor, set again as the car leaves";

    // At 2.8 seconds the pick-up is over and the top speed is on its way down, which takes until
    // 4.3; the next check comes at 4.4.
    game.Wait(0.7f);
    EXPECT_EQ(game.Car().Boost, 1);
    EXPECT_GT(game.Car().topSpeed, base);
    game.Wait(1.6f);
    EXPECT_EQ(game.Car().topSpeed, base);

    boosters.ActivateBoostPickup(1.2f, 2, 1);
    game.Wait(0.2f);
    boosters.ActivateBoostTrigger(1.1f, 1.5f, true);
    // Long enough for the pick-up's one second to run out. If its timer were still alive, it would
    // put Boost back to 1 here.
    game.Wait(1.5f);
    EXPECT_EQ(game.Car().Boost, 1.5f) << "entering a zone ends a pick-up's boost";
    EXPECT_FLOAT_EQ(game.Car().topSpeed, base * 1.1f);
}

TEST(TrackObjects, AScriptedEventReplaysButNeverTurnsTrafficRound) {
    int plays = 0;
    Ref<NeutralCarAI> van;
    PracticeRace game(
        {.circuit = false, .dress = [&](SceneConfig&) {
             van = Instantiate(CarTemplate("TrafficVan"), {50, 0.5f, 10}, Quat()).Require<NeutralCarAI>();
             van->aiPath = SceneObject::Create("Lane").Add<Spline>();
             van->aiPath->SetPoints({{50, 0, 0}, {50, 0, 20}, {50, 0, 100}, {50, 0, 200}}, false);
             auto& animator = SceneObject::Create("Crane").Add<Animator>();
             // Adds to the count each time the state is played and returns an empty tween, so the
             // count is the only effect.
             animator.states["Swing"] = [&](SceneObject&) { return ++plays, Tween(); };
             // Both gates name the same van and animation, so the second one fires for a van
             // already under way.
             for (const float z : {0.0f, 150.0f}) {
                 auto& trigger = AddGate(z).Add<GameTrigger>();
                 trigger.neutralCars = {van};
                 trigger.animators = {{{animator}, "Swing"}};
             }
         }});
    const DriftController& traffic = van->Object().Require<DriftController>();

    DriveTo(game, 100);
    // Kept as a base for comparison rather than expected to be 1, so the test doesn't depend on
    // how often one gate plays the state.
    const int playsAtFirstGate = plays;
    EXPECT_GT(playsAtFirstGate, 0);
    DriveTo(game, 160);
    EXPECT_GT(plays, playsAtFirstGate);
    // Still aiming beyond z = 20, the van was not sent back to the first points of its lane by the
    // second gate.
    EXPECT_GT(traffic.Target->Position().z, 20);
    game.Release(Key::Up);
    game.WaitUntil([&] { return !traffic.isRaceStarted; }, 30);
    // The van stops by itself at the last point of its lane, at z = 200.
    EXPECT_NEAR(van->Object().Position().z, 200, 2);
}

TEST(TrackObjects, MarkersPointOnwardAndVanishOneByOne) {
    Ref<ChekpointVisualizationManager> route;
    PracticeRace game({.circuit = false, .dress = [&](SceneConfig& config) {
                           route = config.Object().Add<ChekpointVisualizationManager>();
                           // Listed out of track order on purpose: the route runs 200, 0, 100. The
                           // arrow of the first marker therefore points back along z, and the last
                           // marker, with no successor, shows none.
                           for (const float z : {200.0f, 0.0f, 100.0f}) {
                               auto& marker = AddGate(z).Add<TrackMarker>();
                               marker.visualRoot = marker.Object().AddChild("Look");
                               marker.arrow = marker.visualRoot->AddChild("Arrow");
                               route->markers.emplace_back(marker);
                           }
                       }});
    const auto& markers = route->Markers();
    EXPECT_NEAR(markers[0]->arrow->Forward().z, -1, 0.001);
    EXPECT_FALSE(markers[2]->arrow->IsActive());

    DriveTo(game, 10);
    // Driving past z = 10 touches just the marker at 0, which is index 1. It vanishes although the
    // marker listed before it was not reached.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(markers[i]->visualRoot->IsActive(), i != 1);
}

TEST(TrackObjects, AForceZonePushesAndARotaterSpins) {
    Stage stage;
    AddGate(0, 100).Add<ForceInTrigger>();
    SceneObject& ball = SceneObject::Create("Ball");
    ball.SetPosition({0, 2, 0});
    ball.Add<SphereCollider>();
    auto& body = ball.Add<RigidBody>();
    body.useGravity = false;
    body.mass = 50;
    SceneObject& blade = SceneObject::Create("Blade");
    blade.Add<Rotater>().objsToRotate = {blade};

    stage.Wait(1);
    // A speed of 8 at a mass of 50 is a momentum of 400 gained in one second. With gravity off and
    // a zone 100 long, nothing else moves the ball and it stays inside.
    EXPECT_NEAR(body.velocity.z, 8, 0.5);
    // The rotater's default speed is thus about 120 degrees a second around z.
    EXPECT_NEAR(blade.LocalEuler().z, 120, 3);
}

TEST(NitroDraws, FollowTheWeightsUntilTheNitroModePicksTheStrongest) {
    Stage stage;
    NitroForceRandomizer& pad = AddRandomPad({75, 25, 0});
    std::array<int, 3> chosen{};
    for (int i = 0; i < 400; ++i) {
        pad.Roll();
        ++chosen.at(static_cast<size_t>(pad.boosterObject->boostAccel));
    }
    // With weights of 75 and 25, about 300 of 400 rolls go to the first entry. The spread is near
    // 9, so a margin of 30 rarely fails by chance, and a weight of 0 is never drawn.
    EXPECT_NEAR(chosen[0], 300, 30);
    EXPECT_EQ(chosen[2], 0);
    NitroForceRandomizer& even = AddRandomPad({0, 0});
    even.nitros[0].nitroBeams = even.Object().AddChild("Beams").Add<ParticleSystem>();
    even.Roll();
    EXPECT_EQ(even.boosterObject->boostAccel, 0) << "without any chance, the first";
    // The roll also hands the chosen entry's beams to the booster as its pick-up effect.
    EXPECT_EQ(even.boosterObject->boosterPickupEffect, even.nitros[0].nitroBeams);

    auto& mode = SceneObject::Create("Mode").Add<GM_NitroMandess>();
    mode.nitros = {AddRandomPad({50, 50}), pad};
    mode.InitializeGameMode();
    stage.Wait(0.2f);
    // The mode ignores the weights: entry 2 has a chance of 0 but the highest boostAccel, so it
    // wins and is the only look left active.
    EXPECT_EQ(pad.boosterObject->boostAccel, 2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pad.nitros[i].nitroVisualize->IsActive(), i == 2);

    auto& scatter = mode.Object().Add<NitroRandomizer>();
    // The null entry checks that an empty slot in the list is passed over.
    scatter.nitros = {pad.Object(), nullptr};
    // Chances of 0 and 100 leave nothing to luck: the pad must be off after the first roll and on
    // again after the second.
    for (const float chance : {0.0f, 100.0f}) {
        scatter.chance = chance;
        scatter.RollMultiple();
        EXPECT_EQ(pad.Object().IsActive(), chance > 0);
    }
}

}  // namespace

}  // namespace skidline::test
