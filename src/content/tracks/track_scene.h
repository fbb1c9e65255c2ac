#pragma once

#include <string>
#include <vector>

namespace skidline {

class SceneConfig;
struct TrackFile;

/// The names of the files in `assets/tracks/`, which are also the names of their scenes.
std::vector<std::string> TrackNames();

/// Adds a race scene for each track to the current world.
void AddTrackScenes();

/// Inside a scene's builder: the track with all that stands on it, but no race.
SceneConfig& BuildTrack(const TrackFile& track);

}  // namespace skidline
