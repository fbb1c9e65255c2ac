#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace skidline {

class SceneConfig;
struct TrackFile;

/// The mode set-ups that every track lays out, by the names that a game mode's levels give them.
namespace ModeSetUps {
inline constexpr std::string_view kPolice = "Police";
inline constexpr std::string_view kChallenges = "Challenges";
inline constexpr std::string_view kNitro = "Nitro";
inline constexpr std::string_view kBonus = "Bonus";
inline constexpr std::array kAll{kPolice, kChallenges, kNitro, kBonus};
}  // namespace ModeSetUps

inline bool IsModeSetUp(std::string_view name) {
    return std::ranges::find(ModeSetUps::kAll, name) != ModeSetUps::kAll.end();
}

/// The names of the files in `assets/tracks/`, which are also the names of their scenes.
std::vector<std::string> TrackNames();

/// Adds a race scene for each track to the current world.
void AddTrackScenes();

/// Inside a scene's builder: the track with all that stands on it, but no race.
SceneConfig& BuildTrack(const TrackFile& track);

}  // namespace skidline
