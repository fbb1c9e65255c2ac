/*
 * Turns a distance along the course and an offset to its side into world poses, and puts objects
 * and triggers there. Between the barriers the track's surface sets the pose; beyond them the land
 * does.
 */
#include "content/tracks/track_site.h"

#include "content/tracks/objects/object_parts.h"
#include "race/track/game_trigger.h"

namespace skidline {

TrackSite::Pose TrackSite::PoseAt(float distance, float side, float up, float turn) const {
    const Course::Station station = track.course.At(distance);
    if (std::abs(side) <= station.Reach()) {
        return {track.SurfacePoint(distance, side, up), station.Rotation() * AngleAxis(turn, kUp)};
    }
    Vec3 ground = land.SpotAt(OnMap(station.Point(side))).position;
    // The higher one wins: ground at 3 under water at level 5 gives 5.
    if (track.theme.land.water) ground.y = std::max(ground.y, track.theme.land.water->level);
    return {ground + kUp * up, AngleAxis(station.Heading() + turn, kUp)};
}

SceneObject& TrackSite::Put(const Template& source, const Pose& pose, SceneObject& parent) const {
    return Instantiate(source, pose.position, pose.rotation, &parent);
}

SceneObject& TrackSite::AddGate(std::string name, float distance, SceneObject& parent) const {
    const Course::Station station = track.course.At(distance);
    SceneObject& gate = parent.AddChild(std::move(name));
    gate.SetPose(station.center, station.Rotation());
    AddTrigger(gate, {0, 10.3f, 0}, {2 * station.Reach() - 1, 20, 3});
    return gate;
}

GameTrigger& TrackSite::CueAt(float distance) {
    // Indexing inserts a null for a new distance, so the reference both tests the slot and fills
    // it. Keys match as exact floats.
    GameTrigger*& cue = cues[distance];
    if (!cue) cue = &AddGate("Cue", distance, root).Add<GameTrigger>();
    return *cue;
}

}  // namespace skidline
