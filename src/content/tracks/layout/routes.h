#pragma once

#include <array>

#include "content/tracks/layout/track_file.h"

namespace skidline {

class SceneConfig;
class SceneObject;
class Spline;

namespace Grid {

/// One column of the grid and one racing line for each. The player starts at the back of the middle one.
inline constexpr std::array<float, 3> kLanes{-1, 0, 1};
inline constexpr float kFront = 15;  ///< From the first row to the start line.
/// The middle column stands further back. An opponent of the back half that crosses the line behind the
/// player keeps the grid's slow pace for good, so each of them must start ahead.
inline constexpr float kMiddleSetback = 5;
inline constexpr float kRowSpacing = 8;
inline constexpr int kPaintedRows = 3;

/// From the head of a lane's column to the start line.
constexpr float FrontOf(float lane) {
    return lane == 0 ? kFront + kMiddleSetback : kFront;
}

}  // namespace Grid

/// How far right of the centre a lane's racing line runs: it keeps its lane and leans into bends.
float RacingLineSide(const Course& course, float distance, float lane);

/// The grid, the position spline and the racing lines.
SceneConfig& AddRoutes(const TrackFile& track, SceneObject& parent);

/// The way ahead for a traffic car that stands at a distance and keeps to one side.
Spline& AddTrafficLane(const TrackFile& track, float distance, float side, SceneObject& parent);

}  // namespace skidline
