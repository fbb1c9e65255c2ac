/*
 * Builds the geometry of skid marks, trails, particles and debug lines for one view, appending to
 * the caller's list without clearing it. Particles are faded, culled and sorted before they become
 * quads that face the camera. Skid marks and trails are ribbons, made of rungs joined in pairs.
 * Colours all pass through `Premultiplied`, so additive and ordinary effects can share one way of
 * blending.
 */
#include "engine/render/effect_geometry.h"

#include "engine/render/debug_draw.h"
#include "engine/render/particle_system.h"
#include "engine/render/skid_marks.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"

namespace skidline {
namespace {

using Shape = ParticleSystem::Shape;

constexpr Color kRubber = Color::Hex(0x16161a).WithAlpha(0.7f);
constexpr float kFarthestSkidMark = 140;
constexpr float kStreakSeconds = 0.05f;  // A streak is as long as the way that it flies in this time.
constexpr float kFaintest = 0.02f;

// A particle fades out between these sizes, measured against its distance. Smoke that drifts into the camera
// would otherwise hide the road and paint the whole screen many times over.
constexpr float kLargeInView = 0.35f, kTooLargeInView = 0.7f;
// Sparks and trails fade out between these distances, where they would swell into blots.
constexpr float kClose = 4, kTooClose = 1.5f;

// With premultiplied blending, alpha says how much of the background is hidden. Additive colours
// are still scaled by their own alpha but then carry 0, so they add light and hide nothing.
Color Premultiplied(Color color, bool additive) {
    return color.Shaded(color.a).WithAlpha(additive ? 0 : color.a);
}

// Holds its own copy of the particle, with the alpha already faded for this view; the system is
// only borrowed.
struct Billboard {
    ParticleSystem::Particle particle;
    const ParticleSystem* system;
    float depth;
};

std::vector<Billboard> VisibleParticles(const SceneView& view) {
    const Vec3 ahead = view.facing * kForward;
    std::vector<Billboard> billboards;
    for (const ParticleSystem* system : FindAll<ParticleSystem>()) {
        if (!system->HasLiveParticles() || !view.Sees(*system)) continue;
        for (ParticleSystem::Particle& particle : system->LiveParticles()) {
            const float depth = glm::dot(particle.position - view.eye, ahead);
            // Dropping what lies behind the eye also keeps the division by depth below valid.
            if (depth <= 0 || !view.frustum.Touches({particle.position, Vec3(particle.size)})) continue;
            // The fades for apparent size, closeness and fog multiply, whatever the particle's
            // shape. A particle of size 1 at depth 2 keeps 0.57 for its size and 0.2 for its
            // closeness, about 0.11 of its alpha before fog.
            particle.color.a *=
                InverseLerp(kTooLargeInView, kLargeInView, particle.size / depth) *
                InverseLerp(kTooClose, kClose, depth) *
                (1 - InverseLerp(view.environment->fogStart, view.environment->fogEnd, depth));
            if (particle.color.a > kFaintest) billboards.push_back({particle, system, depth});
        }
    }
    // Farthest first, across all systems together, so that nearer particles blend over those
    // behind them.
    std::ranges::sort(billboards, std::greater(), &Billboard::depth);
    return billboards;
}

/// Half of a particle's width and height, along the camera's own axes.
std::pair<Vec2, Vec2> HalfAxes(const SceneView& view, const ParticleSystem::Particle& particle, Shape shape) {
    const float radius = particle.size / 2, angle = particle.angle * kDegToRad;
    if (shape == Shape::Chip) {
        // The chip's long side follows its angle, while its short side swings between 0.25 and
        // 0.75 of that as the angle changes, which makes a flat quad seem to tumble.
        const Vec2 along = Vec2(std::cos(angle), std::sin(angle)) * radius;
        const float tumble = 0.25f + 0.5f * std::abs(std::sin(angle * 1.7f));
        return {along, Vec2(-along.y, along.x) * tumble};
    }
    if (shape == Shape::Streak) {
        // Turned into the camera's axes and stripped of depth, so only motion across the view
        // stretches a streak. At 20 units a second the path is 1 unit long and adds half a unit to
        // the half-length.
        const Vec2 path = Vec2(glm::conjugate(view.facing) * particle.velocity) * kStreakSeconds;
        // A streak that hardly moves across the view has no usable direction; it falls through to
        // the plain square below.
        if (const float length = glm::length(path); length > 0.001f) {
            return {path / length * (radius + length / 2), Vec2(-path.y, path.x) / length * radius};
        }
    }
    return {{radius, 0}, {0, radius}};
}

void AppendBillboard(const SceneView& view, const Billboard& billboard, std::vector<EffectVertex>& quads) {
    constexpr float kPuffUnderside = 0.8f;
    const Shape shape = billboard.system->shape;
    const auto [across, up] = HalfAxes(view, billboard.particle, shape);
    const float roundness = shape == Shape::Chip ? 0 : 1;
    const float hardness = shape == Shape::Puff ? 1.6f : 1;
    const Color color = Premultiplied(billboard.particle.color, billboard.system->additive);
    // Moved towards the eye, at the same apparent size, so that the road does not slice through it.
    const float nearer = shape == Shape::Puff ? 1 - billboard.particle.size / 2 / billboard.depth : 1;

    // The corners run in order around the quad.
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        const Vec3 offset = view.facing * Vec3(across * corner.x + up * corner.y, 0);
        // Only the two lower corners are darkened, so the shade blends upwards across the puff.
        const bool inShade = shape == Shape::Puff && corner.y < 0;
        // Mixing from the eye scales position and offset alike, which is why the apparent size
        // holds. A puff of size 2 at depth 4 has `nearer` at 0.75 and lands at depth 3. A chip's
        // corner values are all zero, so they do not vary across its quad.
        quads.push_back({glm::mix(view.eye, billboard.particle.position + offset, nearer),
                         Vec3(corner * roundness, hardness), inShade ? color.Shaded(kPuffUnderside) : color});
    }
}

/// A line across a ribbon.
struct Rung {
    // `toSide` reaches from the centre to one edge, so it is half the ribbon's width.
    Vec3 center, toSide;
    Color color;
};

// Goes around the quad: up one edge, back down the other. The shape value runs from -1 to 1 across
// the ribbon but stays 0 along it, so adjoining pieces agree at their shared rung.
void AppendRibbonPiece(const Rung& from, const Rung& to, float hardness, std::vector<EffectVertex>& quads) {
    quads.push_back({from.center - from.toSide, {-1, 0, hardness}, from.color});
    quads.push_back({to.center - to.toSide, {-1, 0, hardness}, to.color});
    quads.push_back({to.center + to.toSide, {1, 0, hardness}, to.color});
    quads.push_back({from.center + from.toSide, {1, 0, hardness}, from.color});
}

// Depends only on the point and its joined neighbours, so the two pieces that meet at a point get
// the same rung and leave no gap.
Rung TrailRung(const SceneView& view, const TrailRenderer& trail, size_t index) {
    const auto& points = trail.Points();
    const TrailRenderer::Point& point = points[index];
    // `joined` links a point to the one before it. At an end or a break the point stands in for
    // the missing neighbour, so the direction comes from one side only.
    const Vec3 before = points[point.joined && index > 0 ? index - 1 : index].position;
    const Vec3 after =
        points[index + 1 < points.size() && points[index + 1].joined ? index + 1 : index].position;
    // The share of life left narrows the trail and fades it too. With `seconds` at 2, a point half
    // a second old has 0.75 left.
    const float left = InverseLerp(trail.seconds, 0, static_cast<float>(Time::Now() - point.time));
    // Square to both the trail and the line of sight, so the ribbon turns its flat side to the
    // eye.
    const Vec3 side = Normalized(glm::cross(after - before, point.position - view.eye));
    const float opacity = left * InverseLerp(kTooClose, kClose, glm::distance(point.position, view.eye));
    return {point.position, side * (trail.width / 2 * left),
            Premultiplied(trail.color.WithAlpha(trail.color.a * opacity), true)};
}

}  // namespace

void AppendSkidMarkQuads(const SceneView& view, std::vector<EffectVertex>& quads) {
    const auto rung = [&](const SkidMarks::Edge& edge) {
        // Full up to 70 units and gone at 140; at 105 it is half.
        const float nearness =
            InverseLerp(kFarthestSkidMark, kFarthestSkidMark / 2, glm::distance(edge.center, view.eye));
        return Rung{edge.center, edge.toSide,
                    Premultiplied(kRubber.WithAlpha(kRubber.a * edge.opacity * nearness), false)};
    };
    for (const SkidMarks* marks : FindAll<SkidMarks>()) {
        if (!view.Sees(*marks)) continue;
        for (const auto& [start, end] : marks->Segments()) {
            const Bounds box{end.center, glm::abs(end.center - start.center) + marks->width};
            // Distance is judged at the segment's end alone. The fade has reached nothing by then,
            // so dropping the piece leaves no visible edge.
            if (glm::distance(end.center, view.eye) < kFarthestSkidMark && view.frustum.Touches(box)) {
                AppendRibbonPiece(rung(start), rung(end), 4, quads);
            }
        }
    }
}

void AppendTrailQuads(const SceneView& view, std::vector<EffectVertex>& quads) {
    for (const TrailRenderer* trail : FindAll<TrailRenderer>()) {
        if (!view.Sees(*trail)) continue;
        // Each piece reaches back to the point before, so a trail of fewer than two points draws
        // nothing. If point 2 of points 0 to 3 is not joined, the pieces are 0 to 1 and 2 to 3.
        for (size_t index = 1; index < trail->Points().size(); ++index) {
            if (!trail->Points()[index].joined) continue;
            AppendRibbonPiece(TrailRung(view, *trail, index - 1), TrailRung(view, *trail, index), 1.3f,
                              quads);
        }
    }
}

void AppendParticleQuads(const SceneView& view, std::vector<EffectVertex>& quads) {
    // Keeps the far-to-near order of the list, on which the blending relies.
    for (const Billboard& billboard : VisibleParticles(view)) AppendBillboard(view, billboard, quads);
}

void AppendDebugLines(std::vector<EffectVertex>& lineEnds) {
    for (const DebugDraw::Segment& line : DebugDraw::Segments()) {
        for (const Vec3& end : {line.from, line.to}) {
            // Two vertices a line, not four as for quads, so these need a list of their own.
            lineEnds.push_back({end, {0, 0, 1}, Premultiplied(line.color, false)});
        }
    }
}

}  // namespace skidline
