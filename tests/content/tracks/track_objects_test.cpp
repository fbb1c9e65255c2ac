/*
 * Runs props and race modes in live scenes and watches what a crash, a burst, a mode or an
 * approaching car sets off. The prop tests read templates or dress a practice road with them. The
 * set-up tests load a named track, note the state before, then switch on a mode or drive, and
 * compare. An Autopilot drives wherever the player's car has to get somewhere.
 */
#include <set>

#include "content/tracks/objects/props.h"
#include "driver/practice_race.h"
#include "driver/track_stage.h"
#include "engine/spline/spline.h"
#include "race/drivers/neutral_car_ai.h"
#include "race/drivers/police.h"
#include "race/track/booster.h"
#include "race/track/crash_obstacles.h"
#include "race/track/nitro_randomizers.h"

namespace skidline::test {
namespace {

TEST(Props, UseEveryCrashSoundAndBreakIntoSeveralPieces) {
    const Stage stage;
    std::set<SoundManager::SoundType> sounds;
    for (const std::string& name : PropNames()) {
        const auto& prop = PropTemplate(name).Prototype().Require<CrashObstacles>();
        sounds.insert(prop.soundType);
        // Inactive bodies are counted too, so pieces that are switched off in the template are not
        // missed.
        EXPECT_THAT(prop.objParts.Prototype().GetAllInChildren<RigidBody>(Include::Inactive).size(),
                    testing::AllOf(testing::Ge(3), testing::Le(12)))
            << name;
    }
    // The set holds each sound once, so this fails when a sound type loses its last prop and also
    // when an eleventh comes into use.
    EXPECT_EQ(sounds.size(), 10);
}

TEST(Props, ThrowTheirPiecesAheadOfTheCar) {
    Ref<CrashObstacles> crate;
    PracticeRace game(
        {.circuit = false, .dress = [&](SceneConfig&) {
             crate = Instantiate(PropTemplate("crate"), {0, 0, 120}, {}).Require<CrashObstacles>();
             // Eight times as wide, the crate is still hit by a car that is a little off its line.
             crate->Object().SetLocalScale({8, 1, 1});
         }});
    Autopilot pilot(game);
    pilot.DriveUntil([&] { return crate->crashed; });
    pilot.DriveFor(0.3f);

    // The crate stood at 120, so 0.3 seconds after the crash each piece has to be more than 6
    // beyond it.
    for (const RigidBody* piece : crate->partLocal->parts) EXPECT_GT(piece->Object().Position().z, 126);
}

// Balls and boxes alike, from 1 m up, thrown up and out by the burst.
TEST(Props, PiecesLandOnTheRoad) {
    std::vector<Ref<AddMassToObjParts>> debris;
    PracticeRace game(
        {.circuit = false, .dress = [&](SceneConfig&) {
             float z = 40;
             for (const std::string& name : PropNames()) {
                 // The sets of pieces are 12 apart, the first at z = 52, which keeps them from
                 // piling up on one another.
                 const auto& prop = PropTemplate(name).Prototype().Require<CrashObstacles>();
                 debris.push_back(
                     Instantiate(prop.objParts, {0, 1, z += 12}, {}).Require<AddMassToObjParts>());
             }
         }});
    game.Wait(2.5f);

    for (const auto& each : debris) {
        for (const RigidBody* piece : each->Object().GetAllInChildren<RigidBody>()) {
            // A piece below 0 has fallen through the road.
            EXPECT_THAT(piece->Object().Position().y, testing::AllOf(testing::Gt(0), testing::Lt(2.5f)))
                << each->Object().name;
        }
    }
}

TEST(TrackSetups, PoliceGiveChaseRightAfterTheStart) {
    Game game = Game::InScene("Meadow");
    EXPECT_THAT(FindAll<PoliceAI>(), testing::IsEmpty());
    SwitchOnMode("Police");
    game.Wait(2);
    const DriftController& police = *Find<PoliceAI>()->driftController;
    EXPECT_FALSE(police.isRaceStarted);

    Autopilot(game).DriveFor(9);

    EXPECT_GT(police.Object().Position().z, 100);
}

TEST(TrackSetups, NitroAddsPadsAndTurnsThemAllUp) {
    TrackStage stage("Meadow");
    // Counted before the mode is on, as the pads it adds can be told only by the larger number.
    const size_t usualPads = FindAll<NitroForceRandomizer>().size();
    stage.Step();

    SwitchOnMode("Nitro");
    stage.Wait(3);

    EXPECT_GT(FindAll<NitroForceRandomizer>().size(), usualPads);
    for (const NitroForceRandomizer* pad : FindAll<NitroForceRandomizer>()) {
        EXPECT_EQ(pad->boosterObject->topSpeedMultiplyer, pad->nitros.back().topSpeedMultiplyer);
    }
}

TEST(TrackSetups, ThePlayerSetsOffTrafficAndTheFallingDerrick) {
    Game game = Game::InScene("CanyonRun");
    // Frames of 0.04 make 25 to the second, so the long drive takes fewer of them.
    game.frameSeconds = 0.04f;
    const SceneObject& traffic = Find<NeutralCarAI>()->Object();
    const SceneObject& derrick =
        Find<SceneConfig>()->Object().Parent()->FindDescendant("desert:Derrick")->Child(0);
    const Vec3 parked = traffic.Position();
    Autopilot pilot(game);
    pilot.DriveFor(6);
    EXPECT_LT(glm::distance(traffic.Position(), parked), 2);
    // Up().y is the cosine of the tilt: above 0.99 the derrick is within about 8 degrees of
    // upright, and below 0.2 it leans by more than 78.
    EXPECT_GT(derrick.Up().y, 0.99f);

    pilot.DriveUntil([&] { return derrick.Up().y < 0.2f; });

    EXPECT_GT(glm::distance(traffic.Position(), parked), 100);
}

}  // namespace
}  // namespace skidline::test
