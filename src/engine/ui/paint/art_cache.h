#pragma once

#include <map>
#include <string>

#include "engine/render/draw_list.h"

namespace skidline {

/// The pictures of `assets/art/`, rasterised near the sizes at which they are shown. A missing or malformed
/// one is a `FatalError`.
class ArtCache {
public:
    /// In the art's own units.
    Vec2 SizeOf(const std::string& name);
    /// With at least `scale` pixels to each of the art's units, up to a limit.
    std::shared_ptr<const Bitmap> Get(const std::string& name, float scale);
    /// Between frames: forgets the bitmaps once they take too much memory.
    void Trim();

private:
    struct Art {
        std::string svg;
        Vec2 size;
        std::map<int, std::shared_ptr<const Bitmap>> byWidth;
    };

    Art& Load(const std::string& name);

    std::map<std::string, Art> arts;
    size_t bytes = 0;
    size_t bytesOfOneFrame = 0;
};

}  // namespace skidline
