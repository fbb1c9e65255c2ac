/*
 * Takes pictures of the tracks while an autopilot drives them, of a track set up for each mode,
 * and of the props lined up on a floor. A survey, which GoogleTest skips unless disabled tests are
 * asked for, looks along each track at even distances and prints what each view costs to draw. It
 * ends with a map seen from above.
 */
#include "content/tracks/objects/props.h"
#include "content/tracks/objects/track_objects.h"
#include "driver/autopilot.h"
#include "driver/game.h"
#include "driver/pictures.h"
#include "driver/track_stage.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "shots.h"
#include "vehicle/player_controller.h"

namespace skidline::test {
namespace {

TEST_P(Shots, Tracks) {
    for (const std::string& name : TrackNames()) {
        Game game = Game::InScene(name, {.portrait = IsPortrait(), .developerPanels = false});
        const Course course = TrackFile::Load(name).course;
        Autopilot pilot(game);
        game.Wait(1.5f);
        Snap(game, fmt::format("track_{}_0", name));
        int picture = 0;
        // The shares have to rise, because the same pilot drives on from one goal to the next. On
        // a course 1000 long, 0.41 puts the goal 410 along.
        for (const float share : {0.05f, 0.41f, 0.93f}) {
            const Vec3 goal = course.At(course.Length() * share).center;
            pilot.DriveUntil(
                [&] { return glm::distance(Find<PlayerController>()->Object().Position(), goal) < 22; });
            Snap(game, fmt::format("track_{}_{}", name, ++picture));
        }
    }
}

TEST(TrackShots, ModeSetups) {
    for (const char* mode : {"Police", "Challenges", "Nitro", "Bonus"}) {
        Game game = Game::InScene("Meadow", {.developerPanels = false});
        SwitchOnMode(mode);
        Autopilot pilot(game);
        pilot.DriveFor(4.6f);
        Snap(game, fmt::format("setup_{}_1", mode));
        pilot.DriveFor(7);
        Snap(game, fmt::format("setup_{}_2", mode));
    }
}

TEST(TrackShots, Props) {
    Stage stage;
    // The boost pad has to stay first: the loop below leaves item 0 unturned and turns the others
    // by 205 degrees.
    std::vector<Template> things{TrackObjects::BoostPad(), TrackObjects::Nitro(), TrackObjects::Blade(),
                                 TrackObjects::Spinner(), TrackObjects::Fireworks()};
    for (const std::string& name : PropNames()) things.push_back(PropTemplate(name));
    for (int i = 0; i < std::ssize(things); ++i) {
        // Seven to a row, centred on x = 0: item 9 has column 9 % 7 - 3 = -1 and row 1, so it
        // stands at x = -8, z = 12.
        Instantiate(things[i], Vec3(i % 7 - 3, 0, i / 7) * Vec3(8, 0, 12), AngleAxis(i == 0 ? 0 : 205, kUp));
    }
    MeshBuilder floor;
    // Centred half a unit down and one unit thick, so its top lies at y = 0, where the props
    // stand.
    floor.Box({0, -0.5f, 0}, {300, 1, 300}, Color::Hex(0x666c7c));
    SceneObject::Create("Floor").Add<MeshRenderer>(floor.Build());
    SceneObject& camera = SceneObject::Create("Camera");
    camera.Add<Camera>().fieldOfView = 30;
    camera.SetPosition({0, 26, -56});
    camera.LookAt({0, 1, 10});
    stage.Step();
    Snap(stage, "props");
}

/// From above with +z up, and a dot for every 100 units: red at every 500.
void SnapMap(TrackStage& stage, Camera& camera, const std::string& name) {
    const Course& course = stage.track.course;
    // The direction that needs more room sets the height. With half-extents of 400 in x and 200 in
    // z, the larger of 290 and 280 is 290, and the height is 609.
    const float height = 2.1f * std::max(course.Extent().extents.z + 90, course.Extent().extents.x * 0.7f);
    MeshBuilder dots;
    for (int at = 0; static_cast<float>(at) < course.Length(); at += 100) {
        // The dots grow with the camera's height, so they look the same size on every map.
        dots.Box(course.At(static_cast<float>(at)).center, Vec3(height / 90),
                 at % 500 ? kBlack : Color{1, 0, 0});
    }
    SceneObject::Create("Dots").Add<MeshRenderer>(dots.Build());
    for (MeshRenderer* renderer : FindAll<MeshRenderer>()) {
        // Reads fogged before the next line clears it. In the other order every renderer would get
        // 0.
        renderer->maxDistance = renderer->material.fogged ? 1e9f : 0;
        renderer->material.fogged = false;
    }
    // The track's middle lies one height below the camera, between these two planes.
    camera.nearPlane = height / 2;
    camera.farPlane = height * 2;
    camera.Object().SetPose(course.Extent().center + kUp * height, FromEuler({90, 0, 0}));
    stage.Step();
    Snap(stage, fmt::format("survey_{}_map", name));
}

// For whoever lays out a track: a look along the road at every twelfth of it, and a map.
TEST(TrackShots, DISABLED_Survey) {
    for (const std::string& name : TrackNames()) {
        TrackStage stage(name);
        const Course& course = stage.track.course;
        fmt::print("{} is {:.0f} long\n", name, course.Length());
        auto& camera = SceneObject::Create("Camera").Add<Camera>();
        for (int i = 0; i < 12; ++i) {
            // Runs from the start to eleven twelfths: on a track 1200 long, the stops are 0, 100
            // and so on to 1100.
            const float at = course.Length() * static_cast<float>(i) / 12;
            LookAlong(course, at, camera.Object());
            stage.Step();
            Snap(stage, fmt::format("survey_{}_{:04.0f}", name, at));
            const Renderer::Figures cost = OffscreenRenderer().LastFrame();
            fmt::print("  at {:4.0f}: {} triangles in {} draws\n", at, cost.trianglesDrawn, cost.meshesDrawn);
        }
        // The map comes last, because it clears the fog and changes the camera's planes without
        // putting them back.
        SnapMap(stage, camera, name);
    }
}

}  // namespace
}  // namespace skidline::test
