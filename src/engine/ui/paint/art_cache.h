#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/draw_list.h"

namespace skidline {

/// The pictures of `assets/art/`, rasterised near the sizes at which they are shown. A missing or malformed
/// one is a `FatalError`.
class ArtCache {
public:
    /// In the art's own units.
    Vec2 SizeOf(const std::string& name);
    /// With at least `scale` pixels to each of the art's units, up to a limit. Drawing art at a new size
    /// takes time, so a frame draws at most one new size of art that is held at another size already; until
    /// its turn, the nearest size held stands in. A panel that grows into view so costs one size a frame, not
    /// one for each of its pictures.
    std::shared_ptr<const Bitmap> Get(const std::string& name, float scale);
    /// Between frames: forgets the bitmaps once they take too much memory.
    void Trim();

    /// The size that the art declares on its root element in whole numbers; nothing when it declares none.
    static std::optional<Vec2> DeclaredSize(std::string_view svg);
    /// The size at which the art draws itself, which takes as long as drawing it; (0, 0) when it has none.
    static Vec2 DrawnSize(const std::string& name, const std::string& svg);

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
    int sizesDrawnThisFrame = 0;  ///< Of pictures that some other size could have stood in for.
};

}  // namespace skidline
