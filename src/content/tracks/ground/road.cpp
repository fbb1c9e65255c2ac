#include "content/tracks/ground/road.h"

#include "content/tracks/ground/mesh_chunks.h"
#include "content/tracks/layout/routes.h"
#include "content/tracks/scenery.h"

namespace skidline {
namespace {

using Station = Course::Station;

constexpr float kKerbWidth = 1.7f;
constexpr float kLineWidth = 0.4f;
// Lifts paint off the surface, since faces at the same height would flicker through each other.
constexpr float kPaintHeight = 0.02f;
/// Bends wider than this radius have no kerbs.
constexpr float kKerbRadius = 420;
constexpr Color kPaint = Color::Hex(0xfafafa);
constexpr Color kDarkPaint = Color::Hex(0x262a36);
constexpr Color kRampPaint = Color::Hex(0xffc526);

/// The road between two stations, filled strip by strip from left to right so that no two faces overlap.
class Slice {
public:
    // Starts at the left barrier, a reach to the left of the centre line at both ends. The
    // stations are kept by reference and must outlive the slice.
    Slice(MeshBuilder& target, const Station& start, const Station& end)
        : mesh(target), from(start), to(end), left(-from.Reach(), -to.Reach()) {}

    /// Up to an offset from the centre line, given for both ends. Several colours share the length.
    void FillTo(Vec2 right, std::initializer_list<Color> colors) {
        const Vec3 a = from.Point(left.x), b = to.Point(left.y), c = to.Point(right.y),
                   d = from.Point(right.x);
        // Each colour gets an equal part of the length: with two, the first runs from 0 to 0.5 and
        // the second from 0.5 to 1.
        const float share = 1 / static_cast<float>(colors.size());
        float t = 0;
        for (const Color color : colors) {
            mesh.Quad(Lerp(a, b, t), Lerp(a, b, t + share), Lerp(d, c, t + share), Lerp(d, c, t), color);
            t += share;
        }
        // The next strip starts where this one ended, so calls must go from left to right and end
        // at the right barrier.
        left = right;
    }

private:
    MeshBuilder& mesh;
    const Station &from, &to;
    Vec2 left;
};

void PaveSegment(MeshBuilder& mesh, const TrackFile& track, int index) {
    const Theme::Road& look = track.theme.road;
    const Station &from = track.course.Stations()[index], &to = track.course.Stations()[index + 1];
    // The bend is taken around the middle of the segment and compared as one over the radius: a
    // radius of 300 gives 0.0033, above 1 / 420 = 0.0024, and so has kerbs.
    const float bend =
        track.course.BendAround((static_cast<float>(index) + 0.5f) * track.course.Spacing(), 20);
    const bool hasKerbs = std::abs(bend) > 1 / kKerbRadius;
    const Vec2 edge{from.halfWidth, to.halfWidth};
    // Halving the index changes the colour every second segment.
    const Color surface = look.surface[index / 2], verge = look.verge[index / 2];

    Slice slice(mesh, from, to);
    // The verge gives up the kerb's width, so the reach must leave room for it.
    slice.FillTo(-edge - (hasKerbs ? kKerbWidth : 0), {verge});
    if (hasKerbs) slice.FillTo(-edge, {look.kerb[0], look.kerb[1]});
    slice.FillTo(-edge + kLineWidth, {look.edgeLine});
    slice.FillTo(Vec2(-kLineWidth / 2), {surface});
    // Odd segments show the centre line and even ones plain surface, which makes the dashes. The
    // strip is filled either way, or it would leave a hole.
    slice.FillTo(Vec2(kLineWidth / 2), {index % 2 ? look.centerLine : surface});
    slice.FillTo(edge - kLineWidth, {surface});
    slice.FillTo(edge, {look.edgeLine});
    if (hasKerbs) slice.FillTo(edge + kKerbWidth, {look.kerb[0], look.kerb[1]});
    slice.FillTo({from.Reach(), to.Reach()}, {verge});
}

void PaveDistantSegment(MeshBuilder& mesh, const TrackFile& track, int index) {
    const Station &from = track.course.Stations()[index], &to = track.course.Stations()[index + 1];
    Slice slice(mesh, from, to);
    slice.FillTo({-from.halfWidth, -to.halfWidth}, {track.theme.road.verge[0]});
    slice.FillTo({from.halfWidth, to.halfWidth}, {track.theme.road.surface[0]});
    slice.FillTo({from.Reach(), to.Reach()}, {track.theme.road.verge[0]});
}

/// A patch on the road between two corners, each given as (distance, side).
void Paint(MeshBuilder& mesh, const TrackFile& track, Vec2 min, Vec2 max, Color color) {
    const auto point = [&](float at, float side) { return track.SurfacePoint(at, side, kPaintHeight); };
    mesh.Quad(point(min.x, min.y), point(max.x, min.y), point(max.x, max.y), point(min.x, max.y), color);
}

void PaintChequers(MeshBuilder& mesh, const TrackFile& track, float at) {
    constexpr int kColumns = 18, kRows = 3;
    // The squares are sized to fit between the edge lines: a half width of 9.4 leaves 9 on each
    // side, so 18 columns of 1. The three rows then run from 1.5 before the line to 1.5 after it.
    const float halfWidth = track.course.At(at).halfWidth - kLineWidth, size = 2 * halfWidth / kColumns;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Vec2 min = Vec2(at - size * kRows / 2, -halfWidth) + Vec2(row, column) * size;
            Paint(mesh, track, min, min + size, (row + column) % 2 ? kPaint : kDarkPaint);
        }
    }
}

void PaintGrid(MeshBuilder& mesh, const TrackFile& track) {
    for (int row = 0; row < Grid::kPaintedRows; ++row) {
        for (const float lane : Grid::kLanes) {
            // Rows count backwards from the start line, so a higher row is further behind.
            const float at =
                track.course.StartLine() - Grid::FrontOf(lane) - static_cast<float>(row) * Grid::kRowSpacing;
            const float side = RacingLineSide(track.course, at, lane);
            // A bar across the front and two thinner strips running back from its ends, together a
            // bracket open to the rear.
            Paint(mesh, track, {at + 2.8f, side - 1.9f}, {at + 3.3f, side + 1.9f}, kPaint);
            Paint(mesh, track, {at + 0.4f, side - 1.9f}, {at + 2.8f, side - 1.65f}, kPaint);
            Paint(mesh, track, {at + 0.4f, side + 1.65f}, {at + 2.8f, side + 1.9f}, kPaint);
        }
    }
}

/// Yellow, with a row of dark arrows that point over the lip.
void PaintRamp(MeshBuilder& mesh, const TrackFile& track, const Jump& jump) {
    constexpr int kArrows = 7;
    const float reach = track.course.At(jump.at).Reach(), foot = jump.at - Jump::kRunUp;
    Paint(mesh, track, {foot, -reach}, {jump.at, reach}, kRampPaint);
    Paint(mesh, track, {jump.at, -reach}, {jump.at + Jump::kBack, reach}, kDarkPaint);
    // Higher than the ramp's own paint, which the arrows lie on.
    const auto point = [&](float at, float side) { return track.SurfacePoint(at, side, 4 * kPaintHeight); };
    const float half = reach / kArrows;
    for (int i = 0; i < kArrows; ++i) {
        // The arrows split the full width evenly. With a reach of 14 half a share is 2, and the
        // middles run from -12 to 12 in steps of 4.
        const float side = -reach + half * static_cast<float>(2 * i + 1);
        for (const float tail : {foot + 1, foot + 9}) {
            const Vec3 notch = point(tail + 4, side), tip = point(tail + 8, side);
            const float left = side - half * 0.8f, right = side + half * 0.8f;
            // An arrow is hollow at the back and so not convex. It is split along the line from
            // notch to tip into two faces that are.
            mesh.Quad(point(tail, left), point(tail + 4, left), tip, notch, kDarkPaint);
            mesh.Quad(notch, tip, point(tail + 4, right), point(tail, right), kDarkPaint);
        }
    }
}

/// One end of a stretch of barrier.
struct BarrierFoot {
    Vec3 position, outward;

    // A profile's x points away from the road and its y up, so one profile serves both sides and
    // the ends.
    Vec3 Point(Vec2 profile) const { return position + outward * profile.x + kUp * profile.y; }
};

/// `from` and `to` are in the order that leaves the road on the right.
void AddRails(MeshBuilder& mesh, const Theme::Barrier& look, const BarrierFoot& from, const BarrierFoot& to,
              int stripe) {
    for (const Theme::Rail& rail : look.rails) {
        for (size_t i = 0; i + 1 < rail.profile.size(); ++i) {
            const Vec2 low = rail.profile[i], high = rail.profile[i + 1];
            // The order of the corners decides which way the face looks, which is why the two feet
            // must come in the right order.
            mesh.Quad(from.Point(low), from.Point(high), to.Point(high), to.Point(low), rail.colors[stripe]);
        }
    }
}

void AddBarriers(MeshChunks& rails, MeshChunks& posts, const TrackFile& track) {
    const Theme::Barrier& look = track.theme.barrier;
    const std::vector<Station>& stations = track.course.Stations();
    const auto foot = [&](int index, float side) {
        const Station& station = stations[index];
        return BarrierFoot{station.Point(side * station.Reach()), station.right * side};
    };
    const Mesh* post = look.post.empty() ? nullptr : SceneryModel(look.post).mesh.get();
    const int last = track.course.SegmentCount();
    for (int i = 0; i < last; ++i) {
        MeshBuilder& mesh = rails.At(stations[i].center);
        // The left side is walked forwards and the right side backwards, so the road is on the
        // right both times and the rails face it.
        AddRails(mesh, look, foot(i, -1), foot(i + 1, -1), i);
        AddRails(mesh, look, foot(i + 1, 1), foot(i, 1), i);
        if (!post) continue;
        // Each segment places the posts at its start, so neighbouring segments do not double them.
        for (const BarrierFoot& place : {foot(i, -1), foot(i, 1)}) {
            posts.At(place.position)
                .Append(*post, ComposeMatrix(place.position, LookRotation(-place.outward)));
        }
    }
    if (track.course.IsClosed()) return;
    const Vec3 behind = -stations[0].forward, ahead = stations[last].forward;
    // Walls off the open ends, using the same corner positions as the side rails but leaning away
    // along the course. At the start that means going from right to left, and at the finish from
    // left to right.
    AddRails(rails.At(stations[0].center), look, {foot(0, 1).position, behind},
             {foot(0, -1).position, behind}, 0);
    AddRails(rails.At(stations[last].center), look, {foot(last, -1).position, ahead},
             {foot(last, 1).position, ahead}, 0);
}

}  // namespace

void AddRoad(const TrackFile& track, SceneObject& parent) {
    const Course& course = track.course;
    MeshChunks road("Road", 140, 330), posts("Posts", 90, 150);
    for (int i = 0; i < course.SegmentCount(); ++i) {
        const Vec3 place = course.Stations()[i].center;
        // Both versions go by the segment's first station, so they land in the same chunk and
        // replace each other.
        PaveSegment(road.At(place), track, i);
        PaveDistantSegment(road.CoarseAt(place), track, i);
    }
    AddBarriers(road, posts, track);

    // Marks go whole into the chunk of their reference point, even where they cross into the next
    // square. They are added to the detailed version alone and disappear with it.
    const auto meshAt = [&](float distance) -> MeshBuilder& { return road.At(course.At(distance).center); };
    PaintChequers(meshAt(course.StartLine()), track, course.StartLine());
    if (!course.IsClosed()) PaintChequers(meshAt(course.FinishLine()), track, course.FinishLine());
    PaintGrid(meshAt(course.StartLine()), track);
    for (const Jump& jump : track.jumps) PaintRamp(meshAt(jump.at), track, jump);
    // Last, because this takes the collected geometry out of the chunks.
    road.AddTo(parent);
    posts.AddTo(parent);
}

}  // namespace skidline
