#pragma once

namespace skidline {

class SceneObject;
struct TrackFile;

/// What is seen of the road: surface, markings, kerbs, verges, ramps and barriers.
void AddRoad(const TrackFile& track, SceneObject& parent);

/// What cars feel of it: the ground, a tall smooth wall at each barrier, and wrecking volumes below it all.
void AddRoadColliders(const TrackFile& track, SceneObject& parent);

}  // namespace skidline
