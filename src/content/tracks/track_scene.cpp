/*
 * Registers a race scene for each track file and builds the track inside it. A file is read only
 * when its scene's builder runs.
 */
#include "content/tracks/track_scene.h"

#include "content/race/race_scene.h"
#include "content/tracks/ground/road.h"
#include "content/tracks/layout/routes.h"
#include "content/tracks/track_site.h"
#include "engine/base/assets.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace skidline {
namespace {

void AddSky(const Theme::Sky& sky, SceneObject& parent) {
    auto& environment = parent.AddChild("Sky").Add<Environment>();
    environment.zenith = sky.zenith;
    environment.horizon = sky.horizon;
    environment.fogStart = sky.fog.x;
    environment.fogEnd = sky.fog.y;
    environment.sunDirection = sky.sunDirection;
    environment.sunlight = sky.sunlight;
    environment.skyLight = sky.skyLight;
    environment.groundLight = sky.groundLight;
}

}  // namespace

std::vector<std::string> TrackNames() {
    return Assets::List("tracks", ".json");
}

void AddTrackScenes() {
    for (const std::string& name : TrackNames()) {
        // The name is captured by value, as the list it comes from is gone when the builder runs.
        Scenes::Current().Add(name, [name] {
            // The loaded file is a temporary that ends with this statement, so nothing built from
            // it may keep a reference.
            BuildTrack(TrackFile::Load(name));
            AddRaceSystems();
        });
    }
}

SceneConfig& BuildTrack(const TrackFile& track) {
    SceneObject& root = SceneObject::Create("Track");
    AddSky(track.theme.sky, root);
    AddRoad(track, root);
    AddRoadColliders(track, root);
    SceneConfig& config = AddRoutes(track, root);

    TrackSite site(track, root);
    AddPlacements(site);
    AddModeSetups(site, config);
    // Must follow the placements and mode set-ups, as scattering avoids only what they have kept
    // clear.
    site.scenery.Finish(root);
    return config;
}

}  // namespace skidline
