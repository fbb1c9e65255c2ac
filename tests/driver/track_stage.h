#pragma once

#include "content/physics_setup.h"
#include "content/tracks/layout/track_file.h"
#include "content/tracks/track_scene.h"
#include "driver/stage.h"
#include "engine/scene/scenes.h"
#include "race/boot/scene_config.h"
#include "race/modes/gamemode_initialze.h"

namespace skidline::test {

/// A track with all that stands on it, but no race.
class TrackStage : public Stage {
public:
    explicit TrackStage(const JsonAsset& file) : track(TrackFile::Read(file)) {
        SetUpPhysics();
        Scenes::Current().Add("Track", [this] { config = BuildTrack(track); });
        Scenes::Current().LoadNow("Track");
    }
    explicit TrackStage(const std::string& name) : TrackStage(JsonAsset::Load("tracks/" + name + ".json")) {}

    const TrackFile track;
    Ref<SceneConfig> config;
};

/// Runs the scene's set-ups of that name, as the race does for a level that asks for them.
inline void SwitchOnMode(std::string_view name) {
    for (const GameModeInRace& mode : Find<SceneConfig>()->gameModesInRace) {
        if (mode.gameModeName == name) mode.scenePrefab->InitializeGameMode();
    }
}

/// Puts a camera where the chase camera would be at a distance along the road.
inline void LookAlong(const Course& course, float distance, SceneObject& camera) {
    camera.SetPosition(course.At(distance).Point(0, 5));
    camera.LookAt(course.At(distance + 25).Point(0, 2));
}

}  // namespace skidline::test
