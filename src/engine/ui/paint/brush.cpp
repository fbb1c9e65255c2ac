/*
 * Appends quads to a draw list, grouped into batches that share a picture and a clip rectangle.
 * Use must come before Quad, which adds its vertices to whichever batch is last.
 */
#include "engine/ui/paint/brush.h"

namespace skidline {

void Brush::Use(DrawList::Batch picture) const {
    picture.clipMin = clip.min;
    picture.clipMax = clip.max;
    picture.firstVertex = static_cast<int>(list->vertices.size());

    std::vector<DrawList::Batch>& batches = list->batches;
    // A batch that got no quads is dropped, so that the one before it can be continued if it
    // matches.
    if (!batches.empty() && batches.back().vertexCount == 0) batches.pop_back();
    if (!batches.empty() && !picture.camera) {
        const DrawList::Batch& last = batches.back();
        if (last.bitmap == picture.bitmap && last.modelPortrait == picture.modelPortrait && !last.camera &&
            last.clipMin == clip.min && last.clipMax == clip.max) {
            // Vertices are only appended here, so the last batch's run simply grows and its
            // firstVertex still holds.
            return;
        }
    }
    batches.push_back(std::move(picture));
}

void Brush::Quad(const std::array<DrawList::Vertex, 4>& corners) const {
    for (const DrawList::Vertex& corner : corners) {
        list->vertices.push_back(
            {Vec2(toScreen * Vec4(corner.position, 0, 1)), corner.uv, corner.color * tint});
    }
    // Must match the four vertices just appended, or the batch's range would be wrong.
    list->batches.back().vertexCount += 4;
}

void Brush::Quad(const Rect& rect, const Rect& uv, Color color) const {
    const auto corner = [&](float x, float y) {
        return DrawList::Vertex{rect.At({x, y}), uv.At({x, y}), color};
    };
    Quad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

}  // namespace skidline
