#pragma once

#include <string>
#include <vector>

#include "content/tracks/layout/course.h"
#include "content/tracks/layout/theme.h"
#include "engine/base/json_asset.h"

namespace skidline {

/// A ramp from barrier to barrier.
struct Jump {
    static constexpr float kRunUp = 18;
    static constexpr float kBack = 6;  ///< It slopes behind the lip too, for a car that has turned round.

    float at = 0;  ///< The distance of its lip.
    float height = 2;

    float LiftAt(float distance) const {
        return height * (InverseLerp(at - kRunUp, at, distance) - InverseLerp(at, at + kBack, distance));
    }
};

/// A hill, or with a negative height a hollow, which the theme's water fills.
struct Mound {
    Vec2 place;
    float radius = 0;
    float height = 0;
};

/// A stretch of road with the theme's water right behind one barrier, as far out as that stretch is the
/// nearest.
struct Quay {
    float from = 0, to = 0;  ///< Distances along the road.
    bool isOnRight = false;
};

/// One thing to put on or beside the road: rows, clusters and mirrored pairs give one of these each.
struct Placement {
    JsonAsset entry;  ///< For the settings of its kind, and to complain about.
    std::string kind;
    float at = 0;
    float side = 0;  ///< To the right of the centre line.
    float up = 0;
    float turn = 0;  ///< Degrees from the road's heading.
    float scale = 1;
};

/// What a file under `assets/tracks/` says. `docs/adding-a-track.md` is the format's reference.
struct TrackFile {
    /// Throws a `FatalError` that names the file and the entry at fault.
    static TrackFile Read(const JsonAsset& json);
    static TrackFile Load(std::string_view name);

    /// The driving surface at a distance, ramps included.
    Vec3 SurfacePoint(float distance, float side, float up = 0) const;

    /// The distance before which nothing respawns a stuck car on its first lap.
    float FirstRescue() const { return course.StartLine() + course.Length() / 10; }

    Theme theme;
    Course course;
    int seed = 1;
    std::vector<Jump> jumps;
    std::vector<Mound> mounds;
    std::vector<Quay> quays;
    std::vector<Placement> placements;
};

}  // namespace skidline
