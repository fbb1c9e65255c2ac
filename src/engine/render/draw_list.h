#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace skidline {

/// Pixels in memory: RGBA with straight alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    unsigned revision = 0;  ///< Move it on after a change, and the renderer uploads the pixels again.
    /// For a bitmap that changes a few rows at a time, such as a page of glyphs: the revision at which each
    /// row last changed, so that the renderer sends only the rows that its copy lacks. Empty sends every row.
    std::vector<unsigned> rowRevisions;
};

/// The interface as plain quads in painting order: all that the renderer knows of it.
struct DrawList {
    struct Vertex {
        Vec2 position;  ///< Pixels from the bottom left.
        Vec2 uv;        ///< (0, 0) is the picture's top left.
        Color color;
    };

    /// A run of quads that share a picture and a clip. With no picture they are plain colour.
    struct Batch {
        std::shared_ptr<const Bitmap> bitmap;
        Sprite modelPortrait;  ///< Instead of the bitmap: a square `Sprite::OfModel`.
        Ref<Camera> camera;  ///< Instead of either: its view, on a clear ground, fills the batch's one quad.
        Vec2 clipMin, clipMax{1e6f};
        int firstVertex = 0;
        int vertexCount = 0;
    };

    std::vector<Vertex> vertices;  ///< Four to a quad, in order around it.
    std::vector<Batch> batches;
};

}  // namespace skidline
