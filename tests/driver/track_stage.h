#pragma once

#include "content/physics_setup.h"
#include "content/tracks/layout/track_file.h"
#include "content/tracks/track_scene.h"
#include "driver/stage.h"
#include "engine/scene/scenes.h"
#include "race/boot/scene_config.h"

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

}  // namespace skidline::test
