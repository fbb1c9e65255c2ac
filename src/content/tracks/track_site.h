#pragma once

#include <map>

#include "content/tracks/scenery.h"
#include "engine/scene/scene_object.h"

namespace skidline {

class GameTrigger;
class SceneConfig;

/// A track while its scene is being built: what is there so far, and how to put more on it.
class TrackSite {
public:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    TrackSite(const TrackFile& trackFile, SceneObject& trackRoot) : track(trackFile), root(trackRoot) {}

    /// Along the road's slope between the barriers, upright on the land or water beyond them.
    Pose PoseAt(float distance, float side, float up = 0, float turn = 0) const;
    Pose PoseOf(const Placement& place) const { return PoseAt(place.at, place.side, place.up, place.turn); }

    SceneObject& Put(const Template& source, const Pose& pose, SceneObject& parent) const;
    /// A trigger volume from barrier to barrier, too tall to jump.
    SceneObject& AddGate(std::string name, float distance, SceneObject& parent) const;
    /// The one scripted trigger at a distance.
    GameTrigger& CueAt(float distance);

    const TrackFile& track;
    SceneObject& root;
    const Land land{track};
    Scenery scenery{track, land};

private:
    std::map<float, GameTrigger*> cues;
};

/// Puts what the track file's "place" list asks for.
void AddPlacements(TrackSite& site);

/// Lays out "Police", "Challenges", "Nitro" and "Bonus", all hidden until their mode switches them on.
void AddModeSetups(TrackSite& site, SceneConfig& config);

}  // namespace skidline
