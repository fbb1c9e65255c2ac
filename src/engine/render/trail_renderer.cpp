/*
 * Records where an object has been, one point per late frame, and drops points once they are too
 * old. When emission stops, the remaining points still age away.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/teleport.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace skidline {

void TrailRenderer::OnLateFrame() {
    const bool continues = std::exchange(wasEmitting, emitting);
    if (!emitting && points.empty()) return;

    const double now = Time::Now();
    while (!points.empty() && points.front().time + seconds < now) points.pop_front();
    // While the clock stands still, no second point is added for the same moment.
    if (!emitting || (!points.empty() && points.back().time == now)) return;

    const Vec3 position = Object().Position();
    const bool joined =
        continues && !points.empty() && !IsTeleport(points.back().position, position, Time::Delta());
    points.push_back({position, now, joined});
}

void TrailRenderer::OnDisable() {
    points.clear();
}

}  // namespace skidline
