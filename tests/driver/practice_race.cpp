/*
 * Builds a bare, flat track in code and starts the whole game on it. The constructor first writes
 * the record and the first level of the first mode in the hub, then registers and loads a scene
 * whose builder lays ground, lines and spawn pivots before it adds the race systems. Tests then
 * wait for the start and reach the cars through the race's own objects.
 */
#include "driver/practice_race.h"

#include "content/race/race_scene.h"
#include "core/data_controller.h"
#include "engine/scene/scenes.h"
#include "engine/spline/spline.h"
#include "race/drivers/enemy_controller.h"
#include "support/layers.h"

namespace skidline::test {
namespace {

constexpr float kHeight = 0.5f;

Spline& AddLine(bool circuit, float end) {
    std::vector<Vec3> points;
    if (circuit) {
        const Vec3 centre{150, kHeight, 0};
        for (int i = 0; i < 20; ++i) points.push_back(centre + AngleAxis(18.0f * i, kUp) * Vec3(-150, 0, 0));
    } else {
        for (int z = -100; z <= end; z += 50) points.emplace_back(0, kHeight, z);
    }
    auto& line = SceneObject::Create("Line").Add<Spline>();
    line.SetPoints(points, circuit);
    return line;
}

void BuildTrack(const Practice& practice) {
    SceneObject& ground = SceneObject::Create("Ground");
    ground.SetLayer(Layers::kGround);
    ground.SetPosition({0, -1, 0});
    ground.Add<BoxCollider>().size = {1600, 2, 1600};

    auto& config = SceneObject::Create("Layout").Add<SceneConfig>();
    config.isLevelCircled = practice.circuit;
    config.carsPositionSpline = AddLine(practice.circuit, 700);
    config.playerAIPath = AddLine(practice.circuit, 500);
    config.aiPaths = {config.playerAIPath};
    config.positionBetweenZ = 8;
    for (const float x : {0.0f, 6.0f}) {
        SceneObject& pivot = SceneObject::Create("Pivot");
        // On the ring the line has bent to about x 12.5 at z -60, so the shift to 8 and 14 puts a
        // pivot on either side of it.
        pivot.SetPosition({x + (practice.circuit ? 8.0f : 0.0f), kHeight, -60});
        config.spawnPivots.emplace_back(pivot);
    }
    if (practice.dress) practice.dress(config);
    AddRaceSystems();
}

}  // namespace

PracticeRace::PracticeRace(const Practice& practice) : Game({.portrait = practice.portrait}) {
    DataController& hub = *DataController::instance;
    hub.Initialize();
    hub.savingsData.raceCount = practice.firstRace ? 1 : 2;
    hub.gameModes[0].levels[0].driversAmoutnt = practice.drivers;
    hub.gameModes[0].levels[0].gameModeLevelConfig = practice.modeSetUp;
    hub.ChooseGameMode(hub.gameModes[0].gameModeName);

    // The builder holds its own copy, so it does not depend on `practice`, which may be a
    // temporary, after the constructor ends.
    Scenes::Current().Add("Practice", [practice] { BuildTrack(practice); });
    Scenes::Current().LoadNow("Practice");
    Step();
}

void PracticeRace::WaitForTheStart() {
    WaitUntil([] { return Tracker().raceStarted; });
}

DriftController& PracticeRace::Rival() {
    return Ref(Find<EnemyController>())->Object().Require<DriftController>();
}

// The box spans x -20 to 20 and, with a depth of 4 at z 100, z 98 to 102.
SceneObject& AddGate(float z, float depth) {
    SceneObject& gate = SceneObject::Create("Gate");
    gate.SetPosition({0, 2, z});
    auto& volume = gate.Add<BoxCollider>();
    volume.isTrigger = true;
    volume.size = {40, 4, depth};
    return gate;
}

}  // namespace skidline::test
