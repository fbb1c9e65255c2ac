#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace skidline {

/// The look that several tracks share, from `assets/themes/`. `docs/adding-a-track.md` explains each field.
struct Theme {
    /// Colours that take turns.
    struct Stripes {
        std::vector<Color> colors;

        Color operator[](int index) const {
            const int count = static_cast<int>(colors.size());
            return colors[(index % count + count) % count];
        }
    };

    struct Sky {
        Color zenith, horizon, sunlight, skyLight, groundLight;
        Vec3 sunDirection;
        Vec2 fog;  ///< Where it starts and where it hides everything.
        int clouds = 0;
    };

    struct Road {
        Stripes surface, kerb, verge;
        Color edgeLine, centerLine;
    };

    /// A strip that runs along the barrier.
    struct Rail {
        std::vector<Vec2> profile;  ///< (outward, up), from the foot of the side that faces the road.
        Stripes colors;
    };

    struct Barrier {
        std::vector<Rail> rails;
        std::string post;  ///< A scenery model at every station; may be empty.
    };

    struct Water {
        float level = 0;
        Color color, shore;
    };

    struct Land {
        Stripes ground;  ///< The first borders the road; all of them make the patchwork beyond.
        Stripes cliff;   ///< Strata of steep faces.
        Color rim;       ///< Of the mountains on the horizon.
        Color peak;
        float peakHeight = 1e9f;
        float patchSize = 90;
        float hillHeight = 20;
        float hillSize = 160;
        float bank = 90;      ///< From the barrier to where the hills have their full height.
        float terrace = 0;    ///< The height of the steps that hills are cut into; 0 leaves them round.
        float rimHeight = 0;  ///< Of the mountains on the horizon; below 0 the land sinks into the sea.
        std::optional<Water> water;
    };

    /// Scenery strewn along both sides of the road.
    struct Scatter {
        std::vector<std::string> models;
        float density = 1;  ///< Clumps for each 100 units of road.
        int clump = 1;      ///< Models in a clump.
        Vec2 gap;           ///< Least and most, from the barrier.
        Vec2 scale{1, 1};
        bool facesRoad = false;
        bool floats = false;  ///< On the water instead of the land.
    };

    static Theme Load(std::string_view name);

    Sky sky;
    Road road;
    Barrier barrier;
    Land land;
    std::vector<Scatter> scatter;
    std::vector<std::string> bonusProps;  ///< What a bonus race fills the road with.
};

}  // namespace skidline
