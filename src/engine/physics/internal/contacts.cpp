#include "engine/physics/internal/contacts.h"

#include <array>
#include <limits>
#include <span>
#include <tuple>
#include <utility>

namespace skidline::physics {
namespace {

/// A ledge or a misaligned seam up to this high is ridden over rather than run into.
constexpr float kStepHeight = 0.15f;
/// A triangle ahead that is met more edge-on than this cosine is left to its neighbours.
constexpr float kEdgeOn = 0.5f;
constexpr float kLowest = std::numeric_limits<float>::lowest();
/// Far more than rounding can move a point on a track, so a ball this much further off is surely out of
/// reach.
constexpr float kSurelyApart = 0.01f;
/// Which side of an edge of a triangle a point lies on is told by a product of the edge, the point's offset
/// from an end of it and the triangle's normal. Taken in another order or from the other end, it may round
/// otherwise by a few millionths of the edge's length times the point's distance from the further end; a
/// point more than a ten-thousandth of that inside is inside by every order. This is that ten-thousandth,
/// squared.
constexpr float kSurelyWithin = 1e-8f;

/// A direction along which two shapes might be apart.
struct Axis {
    Vec3 normal;  ///< From `b` toward `a`.
    float gap = kLowest;
    const Convex* owner = nullptr;  ///< Whose face it comes from; null for a line between closest points.
    size_t face = 0;
};

/// How one shape moves relative to another in this step, and what follows from that alone: the same for
/// every triangle of a mesh that the shape is tried against.
struct Course {
    Course(const Convex& shape, Vec3 shapeMotion, float shapeMargin)
        : motion(shapeMotion),
          margin(shapeMargin),
          travel(glm::length(motion)),
          ballReach(shape.radius + margin + travel + kSurelyApart),
          boxReach(margin + travel + kSurelyApart) {}

    Vec3 motion;
    float margin;
    float travel;     ///< How far it moves.
    float ballReach;  ///< For a ball, how far out past an edge of a triangle it may meet it.
    float boxReach;   ///< For a box, how far out past an edge its nearest point may meet it.
};

/// Scratch space is written by index, so it only ever grows.
template <class T>
void GrowTo(std::vector<T>& scratch, size_t size) {
    if (scratch.size() < size) scratch.resize(size);
}

float HeightAbove(const Convex::Plane& plane, const Convex& shape) {
    float least = std::numeric_limits<float>::max();
    for (const Vec3& corner : shape.corners) least = std::min(least, plane.Height(corner));
    return least - shape.radius;
}

/// The least and the most of the values taken, in the order taken: where zeros of either sign tie, the first
/// one taken is kept, as `std::min` and `std::max` keep it.
struct Extent {
    float least = std::numeric_limits<float>::max(), most = kLowest;

    void Take(float value) {
        least = std::min(least, value);
        most = std::max(most, value);
    }
    std::pair<float, float> Pair() const { return {least, most}; }
};

/// How high the lowest and the highest of the corners lie above the plane.
std::pair<float, float> CornerHeights(const Convex::Plane& plane, std::span<const Vec3> corners) {
    Extent heights;
    for (const Vec3& corner : corners) heights.Take(plane.Height(corner));
    return heights.Pair();
}

// A box's eight corners are measured against a plane four at once, each lane summed as `glm::dot` sums.

/// How far along `normal` each of a box's corners lies.
std::array<Lanes, 2> BoxCornersAlong(const Convex& box, Vec3 normal) {
    const Convex::CornerLanes& corners = box.boxCorners;
    const auto along = [&](size_t half) {
        return corners.x[half] * normal.x + corners.y[half] * normal.y + corners.z[half] * normal.z;
    };
    return {along(0), along(1)};
}

/// The least and the most of the lanes of both, taken in the corners' order, as the loop over the corners
/// takes them.
std::pair<float, float> LeastAndMost(Lanes first, Lanes second) {
    Extent extent;
    for (const Lanes& half : {first, second}) {
        for (int corner = 0; corner < 4; ++corner) extent.Take(half[corner]);
    }
    return extent.Pair();
}

/// As `CornerHeights` for a box's corners.
std::pair<float, float> BoxCornerHeights(const Convex::Plane& plane, const Convex& box) {
    const auto [first, second] = BoxCornersAlong(box, plane.normal);
    return LeastAndMost(first - plane.offset, second - plane.offset);
}

/// What a shape is known to be before it is looked at.
enum class Kind { kAny, kTriangle, kBox };

/// The heights of a shape above a box's two opposite faces, as `HeightAbove` gives them, from one pass over
/// its corners. The back face's normal is the front's turned over, which puts a corner `0 -` as far along it,
/// to the bit but for the sign of a zero, which no comparison tells apart; and as a height only rises with
/// the distance along the normal, the lowest corner is the one that lies least far along it. Asked for each
/// pair of a box's faces in turn, so made in place rather than called.
template <Kind kKind = Kind::kAny>
[[gnu::always_inline]] inline std::pair<float, float> HeightsAbove(const Convex::Plane& front,
                                                                   const Convex::Plane& back,
                                                                   const Convex& shape) {
    Extent along;
    if constexpr (kKind == Kind::kBox) {
        const auto [first, second] = BoxCornersAlong(shape, front.normal);
        std::tie(along.least, along.most) = LeastAndMost(first, second);
    } else if (kKind == Kind::kTriangle || shape.IsTriangle()) {
        // A triangle's corners lie in its edges' lanes, and are measured there at once, each lane summed as
        // `glm::dot` sums.
        const Convex::EdgeLanes& edges = shape.edges;
        const Vec3 normal = front.normal;
        const Lanes lanes = edges.fromX * normal.x + edges.fromY * normal.y + edges.fromZ * normal.z;
        for (int corner = 0; corner < 3; ++corner) along.Take(lanes[corner]);
    } else {
        for (const Vec3& corner : shape.corners) along.Take(glm::dot(front.normal, corner));
    }
    return {(along.least - front.offset) - shape.radius, ((0 - along.most) - back.offset) - shape.radius};
}

/// What is known of a pair of shapes before either is looked at. A ball against a triangle, as of a wheel on
/// the road, is by far the most common pair, and a box against one, as of a car's body or debris, the next;
/// a box against a box, as of a car against a crate or a trigger or side box against a car, follows. These
/// are worked out without asking what each shape is.
enum class Pair { kAny, kBallOnTriangle, kBoxOnTriangle, kBoxOnBox };

/// What each shape of a pair is, as far as the search for axes asks.
template <Pair kPair>
struct Kinds {
    static constexpr bool kBallOnTriangle = kPair == Pair::kBallOnTriangle;
    static constexpr bool kBoxOnTriangle = kPair == Pair::kBoxOnTriangle;
    static constexpr bool kOnTriangle = kBallOnTriangle || kBoxOnTriangle;
    static constexpr bool kBIsBox = kPair == Pair::kBoxOnBox;
    static constexpr bool kAIsBox = kBoxOnTriangle || kBIsBox;
    /// What `a` and `b` are known to be, as `HeightsAbove` is told it.
    static constexpr Kind kAKind = kAIsBox ? Kind::kBox : Kind::kAny;
    static constexpr Kind kBKind = kOnTriangle ? Kind::kTriangle : kBIsBox ? Kind::kBox : Kind::kAny;

    Kinds(const Convex& a, const Convex& b)
        : aIsBall(kBallOnTriangle || (!kAIsBox && a.IsSphere())),
          bIsBall(!kOnTriangle && !kBIsBox && b.IsSphere()),
          bIsTriangle(kOnTriangle || (!kBIsBox && b.IsTriangle())) {}

    /// Asked only of a shape that is no ball.
    bool IsBox(const Convex& a) const { return kAIsBox || a.IsBox(); }
    /// Asked only of a shape that is no triangle.
    bool BIsBox(const Convex& b) const { return kBIsBox || b.IsBox(); }

    bool aIsBall, bIsBall, bIsTriangle;
};

/// With `ballWithinEdges`, `a` is a ball and `b` a triangle whose edges all surely have its centre inside.
template <Pair kPair>
std::optional<Axis> ClosestPointAxis(const Convex& a, const Convex& b, Kinds<kPair> kinds,
                                     bool ballWithinEdges) {
    const std::optional<Vec3> onA = kinds.aIsBall ? a.corners[0] : a.ClosestPoint(b.corners[0]);
    const Vec3 fromA = a.corners[0];
    const std::optional<Vec3> onB = kinds.bIsBall       ? b.corners[0]
                                    : kinds.bIsTriangle ? b.ClosestPointOnTriangle(fromA, ballWithinEdges)
                                                        : b.ClosestPoint(fromA);
    if (!onA || !onB) return std::nullopt;
    const float distance = glm::distance(*onA, *onB);
    return Axis{distance > 1e-4f ? (*onA - *onB) / distance : kUp, distance - a.radius - b.radius};
}

/// Offers each axis to `visit`, until that returns false; then so does this. `ballWithinEdges` as for
/// `ClosestPointAxis`.
template <Pair kPair = Pair::kAny, class Visit>
bool ForEachAxis(const Convex& a, const Convex& b, Visit visit, bool ballWithinEdges = false) {
    const Kinds<kPair> kinds(a, b);
    if (kinds.bIsTriangle) {
        // The back face is the front one turned over: a corner's height above it is `0 -` its height above
        // the front, to the bit but for the sign of a zero, so one pass over the corners serves both.
        const auto [lowest, highest] = [&] {
            // A ball's one corner is measured in place, as the loop over corners would.
            if (kinds.aIsBall) {
                Extent height;
                height.Take(b.planes[0].Height(a.corners[0]));
                return height.Pair();
            }
            if constexpr (Kinds<kPair>::kBoxOnTriangle) return BoxCornerHeights(b.planes[0], a);
            return CornerHeights(b.planes[0], a.corners);
        }();
        if (!visit(Axis{b.planes[0].normal, lowest - a.radius, &b, 0})) return false;
        if (!visit(Axis{b.planes[1].normal, (0 - highest) - a.radius, &b, 1})) return false;
    } else if (kinds.BIsBox(b)) {
        // So are a box's opposite faces.
        for (size_t i = 0; i < b.planes.size(); i += 2) {
            const auto [front, back] = HeightsAbove<Kinds<kPair>::kAKind>(b.planes[i], b.planes[i + 1], a);
            if (!visit(Axis{b.planes[i].normal, front, &b, i})) return false;
            if (!visit(Axis{b.planes[i + 1].normal, back, &b, i + 1})) return false;
        }
    } else {
        for (size_t i = 0; i < b.planes.size(); ++i) {
            if (!visit(Axis{b.planes[i].normal, HeightAbove(b.planes[i], a), &b, i})) return false;
        }
    }
    // A ball has no faces to offer.
    if (!kinds.aIsBall && kinds.IsBox(a)) {
        for (size_t i = 0; i < a.planes.size(); i += 2) {
            const auto [front, back] = HeightsAbove<Kinds<kPair>::kBKind>(a.planes[i], a.planes[i + 1], b);
            if (!visit(Axis{-a.planes[i].normal, front, &a, i})) return false;
            if (!visit(Axis{-a.planes[i + 1].normal, back, &a, i + 1})) return false;
        }
    } else if (!kinds.aIsBall) {
        for (size_t i = 0; i < a.planes.size(); ++i) {
            if (!visit(Axis{-a.planes[i].normal, HeightAbove(a.planes[i], b), &a, i})) return false;
        }
    }
    if (!kinds.aIsBall && !kinds.bIsBall) return true;
    const std::optional<Axis> closest = ClosestPointAxis(a, b, kinds, ballWithinEdges);
    return !closest || visit(*closest);
}

float GapAfter(const Axis& axis, Vec3 motion) {
    return axis.gap + glm::dot(axis.normal, motion);
}

/// A ball that is about to graze an edge, as at the lip of a ramp, would be thrown up by the slanted line to
/// that edge. This gives the line as it will be in passing.
Axis InPassing(const Axis& closest, float radii, Vec3 motion) {
    const Vec3 offset = closest.normal * (closest.gap + radii), course = Normalized(motion);
    const float toGo = -glm::dot(offset, course);
    const Vec3 miss = offset + course * toGo;
    const float gap = glm::length(miss) - radii;
    return toGo > 0 && gap > -kStepHeight ? Axis{Normalized(miss), gap} : closest;
}

// A triangle's three edges are tried at once, an edge to a lane; the fourth lane is left out.

bool InAny(IntLanes holds) {
    return holds[0] | holds[1] | holds[2];
}

bool InAll(IntLanes holds) {
    return holds[0] & holds[1] & holds[2];
}

/// By edge, how far a vector reaches along the edge's outward direction, times the edge's length.
Lanes AlongOutward(const Convex::EdgeLanes& edges, Vec3 v) {
    return edges.outwardX * v.x + edges.outwardY * v.y + edges.outwardZ * v.z;
}

/// By edge, how far out past the line along it a point lies, times the edge's length.
Lanes PastEdges(const Convex::EdgeLanes& edges, Vec3 point) {
    return edges.outwardX * (point.x - edges.fromX) + edges.outwardY * (point.y - edges.fromY) +
           edges.outwardZ * (point.z - edges.fromZ);
}

/// By edge, whether what lies `past` it as `PastEdges` tells lies more than `reach` out past it.
IntLanes IsFarPast(const Convex::EdgeLanes& edges, Lanes past, float reach) {
    return past > 0 && past * past > reach * reach * edges.outwardSquared;
}

/// Where a shape lies against the edges of a triangle, as far as the search for axes is spared work by it.
enum class Beside {
    kFar,     ///< A ball so far out past an edge that no contact can come of it in this step.
    kNear,    ///< Anything else.
    kWithin,  ///< A ball whose centre lies surely within the slab behind each edge.
};

/// Where a ball lies against the edges of a triangle. Far out past one, the line between their closest points
/// parts them for the whole step, as the triangle lies within the slab behind each edge. Within them all, its
/// closest point on the triangle lies right below or above it, and the edges need not be tried again. A ball
/// centred on the triangle's plane is left to the full test, which finds no closest point there. Asked of
/// every triangle near a wheel, so made in place rather than called.
[[gnu::always_inline]] inline Beside BallBeside(const Convex& ball, const Convex& triangle,
                                                const Course& course) {
    const Vec3 center = ball.corners[0];
    const float height = triangle.planes[0].Height(center);
    if (!(height != 0)) return Beside::kNear;
    const Convex::EdgeLanes& edges = triangle.edges;
    const Lanes past = PastEdges(edges, center);
    if (InAny(IsFarPast(edges, past, course.ballReach))) return Beside::kFar;
    // Seen from within the edges, no corner lies further off across the triangle than its longest edge.
    const Lanes& edgesSquared = edges.outwardSquared;
    const float farthestSquared =
        height * height + std::max({edgesSquared[0], edgesSquared[1], edgesSquared[2]});
    return InAll(past < 0 && past * past > kSurelyWithin * edgesSquared * farthestSquared) ? Beside::kWithin
                                                                                           : Beside::kNear;
}

/// Of a box made by `SetBox`: its edges from corner 0.
std::array<Vec3, 3> EdgesOf(const Convex& box) {
    return {box.corners[1] - box.corners[0], box.corners[2] - box.corners[0],
            box.corners[4] - box.corners[0]};
}

/// Of a box: whether its edges are square to within a ten-thousandth and no shorter than `least`.
bool IsThickSquareBox(const Convex& box, float least) {
    const auto [x, y, z] = EdgesOf(box);
    const float xx = glm::dot(x, x), yy = glm::dot(y, y), zz = glm::dot(z, z);
    const auto square = [](Vec3 u, float uu, Vec3 v, float vv) {
        const float uv = glm::dot(u, v);
        return uv * uv <= 1e-8f * uu * vv;
    };
    const float leastSquared = least * least;
    return xx >= leastSquared && yy >= leastSquared && zz >= leastSquared && square(x, xx, y, yy) &&
           square(y, yy, z, zz) && square(z, zz, x, xx);
}

/// Whether a box lies so far out past an edge of a triangle that no contact can come of them in this step,
/// given the widest gap that the triangle's faces leave.
///
/// No point of either is then within reach of the other, and the patch on the triangle's face is cut off at
/// the edge. Only a face of the box whose column meets the triangle behind the box could still give contacts.
/// That face's gap is then below minus the box's thickness and the reach, but a face is chosen only within a
/// step of the overlap; so none is while the box is square and thicker than a step plus its overlap with the
/// triangle's plane. Kept apart from the search for axes, which it would slow.
[[gnu::noinline]] bool IsBoxFarBeside(const Convex& box, const Convex& triangle, const Course& course,
                                      float widest) {
    if (!box.IsBox()) return false;
    const Vec3 middle = (box.corners[0] + box.corners[7]) * 0.5f;
    const auto [x, y, z] = EdgesOf(box);
    const Convex::EdgeLanes& edges = triangle.edges;
    const Lanes middlePast = PastEdges(edges, middle);
    // A zero's sign, which `Abs` keeps, tells no comparison below apart.
    const Lanes spread =
        Abs(AlongOutward(edges, x)) + Abs(AlongOutward(edges, y)) + Abs(AlongOutward(edges, z));
    // A box whose middle lies behind an edge is not past it.
    return InAny(middlePast > 0 && IsFarPast(edges, middlePast - spread * 0.5f, course.boxReach)) &&
           IsThickSquareBox(box, kStepHeight - std::min(widest, 0.0f));
}

/// The axis to keep the shapes apart along; nothing when they stay apart by themselves.
template <Pair kPair>
std::optional<Axis> ChooseAxis(const Convex& a, const Convex& b, const Course& course, Beside beside) {
    const Vec3 motion = course.motion;
    const float margin = course.margin;
    const Kinds<kPair> kinds(a, b);
    // Each axis that `ForEachAxis` may offer, with its gap after the motion; the room is kept from call to
    // call. A ball against a triangle is offered three at most, a box eight, and a box against a box twelve.
    struct Offered {
        Axis axis;
        float after = 0;
    };
    constexpr size_t kMostOffered = Kinds<kPair>::kBallOnTriangle  ? 3
                                    : Kinds<kPair>::kBoxOnTriangle ? 8
                                    : Kinds<kPair>::kBIsBox        ? 12
                                                                   : 0;
    Offered* offered = nullptr;
    if constexpr (kMostOffered > 0) {
        static thread_local std::array<Offered, kMostOffered> few;
        offered = few.data();
    } else {
        static thread_local std::vector<Offered> many;
        GrowTo(many, a.planes.size() + b.planes.size() + 1);
        offered = many.data();
    }
    size_t count = 0;
    float widest = kLowest;
    const bool near = ForEachAxis<kPair>(
        a, b,
        [&](const Axis& axis) {
            const float after = GapAfter(axis, motion);
            offered[count++] = {axis, after};
            widest = std::max(widest, axis.gap);
            if (std::min(axis.gap, after) > margin) return false;
            // Many triangles near a box, as of debris on the road, lie beside it too: once the triangle's two
            // faces are tried, the box's own are spared.
            const bool pastTrianglesFaces = count == 2 && kinds.bIsTriangle && !kinds.aIsBall;
            return !(pastTrianglesFaces && IsBoxFarBeside(a, b, course, widest));
        },
        beside == Beside::kWithin);
    if (!near) return std::nullopt;

    const float overlap = std::min(widest, 0.0f);
    const Axis* chosen = nullptr;
    float bestScore = kLowest;
    for (const auto& [axis, after] : std::span(offered, count)) {
        // Faces are the steadier choice, so a closest-point line must be clearly better.
        const float score = after - (axis.owner ? 0 : kSkin);
        if (axis.gap >= overlap - kStepHeight && score > bestScore + 1e-3f) chosen = &axis, bestScore = score;
    }
    if (!chosen) return std::nullopt;
    std::optional<Axis> best = *chosen;
    if (kinds.bIsTriangle && widest > kSkin &&
        std::abs(glm::dot(best->normal, b.planes[0].normal)) < kEdgeOn) {
        return std::nullopt;
    }
    if (!best->owner) best = InPassing(*best, a.radius + b.radius, motion);
    if (GapAfter(*best, motion) > margin && best->gap > margin) return std::nullopt;
    // Being below the plane of a face that is still some way off is no overlap.
    best->gap = std::max(best->gap, overlap);
    return best;
}

/// Cuts off what lies above the plane, writing the corners that remain to `kept`, which has room for twice
/// as many as the polygon has: each corner may keep itself and add one where its edge crosses the plane.
/// Returns how many there are.
size_t Clip(std::span<const Vec3> polygon, const Convex::Plane& plane, Vec3* kept) {
    if (polygon.empty()) return 0;
    size_t count = 0;
    const float firstHeight = plane.Height(polygon.front());
    float fromHeight = firstHeight;
    for (size_t i = 0; i < polygon.size(); ++i) {
        // Each corner's height is found once, as the end of one edge and the start of the next.
        const bool last = i + 1 == polygon.size();
        const Vec3 from = polygon[i], to = polygon[last ? 0 : i + 1];
        const float toHeight = last ? firstHeight : plane.Height(to);
        if (fromHeight <= 0) kept[count++] = from;
        if ((fromHeight <= 0) != (toHeight <= 0)) {
            kept[count++] = from + (to - from) * (fromHeight / (fromHeight - toHeight));
        }
        fromHeight = toHeight;
    }
    return count;
}

/// The part of `other`'s most opposed face that lies over the axis's face.
std::span<const Vec3> FacingPatch(const Axis& axis, const Convex& other) {
    // The patch and the clipped patch take turns.
    static thread_local std::vector<Vec3> patch, clipped;
    const Convex& owner = *axis.owner;
    const Vec3 normal = owner.planes[axis.face].normal;
    // The first of the most opposed, as `std::ranges::min_element` would take it, but each face's facing is
    // worked out once rather than again for every comparison with the most opposed so far.
    size_t opposed = 0;
    float least = glm::dot(other.planes[0].normal, normal);
    for (size_t i = 1; i < other.planes.size(); ++i) {
        const float facing = glm::dot(other.planes[i].normal, normal);
        if (facing < least) opposed = i, least = facing;
    }
    const std::vector<int>& face = other.faces[opposed];
    const std::vector<int>& rim = owner.faces[axis.face];
    GrowTo(patch, face.size());
    size_t count = 0;
    for (const int corner : face) patch[count++] = other.corners[corner];

    Vec3 from = owner.corners[rim.back()];
    for (const int corner : rim) {
        const Vec3 outward = glm::cross(owner.corners[corner] - from, normal);
        GrowTo(clipped, 2 * count);
        count = Clip(std::span(patch).first(count), {outward, glm::dot(outward, from)}, clipped.data());
        patch.swap(clipped);
        from = owner.corners[corner];
    }
    return std::span(patch).first(count);
}

/// `FindContacts`, once it is known where `a` lies against the edges of `b`, and that it is not far off.
template <Pair kPair>
void AddContacts(const Convex& a, const Convex& b, const Course& course, Beside beside,
                 std::vector<Contact>& found) {
    const std::optional<Axis> axis = ChooseAxis<kPair>(a, b, course, beside);
    if (!axis) return;
    const Vec3 motion = course.motion;
    const float margin = course.margin;
    const Vec3 normal = axis->normal;
    const Kinds<kPair> kinds(a, b);
    if (kinds.aIsBall) return found.push_back({a.corners[0] - normal * a.radius, normal, axis->gap});
    if (kinds.bIsBall)
        return found.push_back({b.corners[0] + normal * (b.radius + axis->gap), normal, axis->gap});

    const bool onFaceOfA = axis->owner == &a;
    const float reach = margin + std::max(-glm::dot(normal, motion), 0.0f);
    for (const Vec3& point : FacingPatch(*axis, onFaceOfA ? b : a)) {
        const float gap = std::max(axis->owner->planes[axis->face].Height(point), axis->gap);
        if (gap <= reach) found.push_back({onFaceOfA ? point + normal * gap : point, normal, gap});
    }
}

/// A ball over a seam touches both triangles in the same way; one contact is enough.
void MergeRepeat(std::vector<Contact>& contacts, size_t first) {
    const Contact added = contacts.back();
    for (size_t i = first; i + 1 < contacts.size(); ++i) {
        if (glm::dot(contacts[i].normal, added.normal) < 0.99999f) continue;
        contacts[i].gap = std::min(contacts[i].gap, added.gap);
        return contacts.pop_back();
    }
}

}  // namespace

void FindContacts(const Convex& a, const Convex& b, Vec3 motion, float margin, std::vector<Contact>& found) {
    const Course course(a, motion, margin);
    // Most triangles near a wheel lie beside it, which spares them the search for axes, and most of the rest
    // under it, which spares them the search for the closest point.
    if (a.IsSphere() && b.IsTriangle()) {
        const Beside beside = BallBeside(a, b, course);
        if (beside != Beside::kFar) AddContacts<Pair::kBallOnTriangle>(a, b, course, beside, found);
        return;
    }
    if (a.IsBox() && b.IsBox()) return AddContacts<Pair::kBoxOnBox>(a, b, course, Beside::kNear, found);
    AddContacts<Pair::kAny>(a, b, course, Beside::kNear, found);
}

void FindTriangleContacts(const Convex& shape, const Aabb& reach, std::span<const Convex* const> triangles,
                          Vec3 motion, float margin, std::vector<Contact>& found) {
    const Course course(shape, motion, margin);
    const bool ball = shape.IsSphere(), box = !ball && shape.IsBox();
    const size_t first = found.size();
    for (const Convex* triangle : triangles) {
        if (!triangle->bounds.Overlaps(reach)) continue;
        const Beside beside = ball ? BallBeside(shape, *triangle, course) : Beside::kNear;
        if (beside == Beside::kFar) continue;
        const size_t before = found.size();
        if (ball) {
            AddContacts<Pair::kBallOnTriangle>(shape, *triangle, course, beside, found);
        } else if (box) {
            AddContacts<Pair::kBoxOnTriangle>(shape, *triangle, course, beside, found);
        } else {
            AddContacts<Pair::kAny>(shape, *triangle, course, beside, found);
        }
        if (ball && found.size() > before) MergeRepeat(found, first);
    }
}

void KeepFourOf(std::vector<Contact>& contacts, size_t first) {
    const auto all = std::span(contacts).subspan(first);
    if (all.size() <= 4) return;
    // Each choice is moved to the front, so that what is still to choose from follows it. The first of the
    // best is taken, as `std::ranges::max_element` would, but each score is worked out once rather than again
    // for every comparison with the best so far.
    const auto pick = [&](size_t place, auto score) {
        size_t best = place;
        float bestScore = score(all[place]);
        for (size_t i = place + 1; i < all.size(); ++i) {
            const float each = score(all[i]);
            if (bestScore < each) best = i, bestScore = each;
        }
        std::swap(all[place], all[best]);
    };
    pick(0, [](const Contact& each) { return -each.gap; });
    const Vec3 deepest = all[0].point;
    pick(1, [&](const Contact& each) { return glm::distance(each.point, deepest); });
    const Vec3 second = all[1].point;
    pick(2, [&](const Contact& each) {
        return glm::length(glm::cross(second - deepest, each.point - deepest));
    });
    // The last is the one that lies furthest out past an edge of the triangle of the three.
    const Vec3 third = all[2].point, up = glm::cross(second - deepest, third - deepest);
    const std::array<std::pair<Vec3, Vec3>, 3> edges{{{deepest, second}, {second, third}, {third, deepest}}};
    pick(3, [&](const Contact& each) {
        float out = kLowest;
        for (const auto& [from, to] : edges)
            out = std::max(out, -glm::dot(glm::cross(to - from, each.point - from), up));
        return out;
    });
    contacts.resize(first + 4);
}

bool OverlapAlong(const Convex& a, const Convex& b, Vec3 motion) {
    const auto along = [&]<Pair kPair>() {
        float enter = 0, leave = 1;  // Shares of the motion.
        return ForEachAxis<kPair>(a, b, [&](const Axis& axis) {
            const float before = axis.gap, after = GapAfter(axis, motion);
            if (before > 0 && after > 0) return false;
            if (before > 0) enter = std::max(enter, before / (before - after));
            if (after > 0) leave = std::min(leave, before / (before - after));
            return enter <= leave;
        });
    };
    // A probe is most often a box, as a side of a car is, and is tried against boxes and triangles.
    if (a.IsBox()) {
        if (b.IsTriangle()) return along.template operator()<Pair::kBoxOnTriangle>();
        if (b.IsBox()) return along.template operator()<Pair::kBoxOnBox>();
    }
    return along.template operator()<Pair::kAny>();
}

}  // namespace skidline::physics
