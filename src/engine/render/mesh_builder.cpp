/*
 * Breaks shapes down into flat polygons and gathers them in one mesh. Boxes, cylinders, beams and
 * extrusions become rings for Loft, whose faces VisitLoft turns outward; spheres go through Lathe,
 * which makes quads. Both routes end in Polygon, which applies the transform, drops faces without
 * area and triangulates the rest. Append bypasses it and copies finished vertices, so it handles
 * mirroring itself. Positions, normals and colours must stay equally long throughout, as indices
 * count from the current vertex total.
 */
#include "engine/render/mesh_builder.h"

#include <array>
#include <numeric>
#include <utility>

namespace skidline {
namespace {

// Measured before the builder's transform is applied, so it is a distance in the shape's own
// units.
constexpr float kSamePoint = 1e-5f;

/// Along the normal, and twice the area long.
Vec3 AreaVector(std::span<const Vec3> corners) {
    Vec3 sum;
    // A fan from the first corner. Where the outline is concave some triangles count negatively,
    // so the sum still holds for the whole polygon.
    for (size_t i = 2; i < corners.size(); ++i) {
        sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    return sum;
}

std::vector<Vec3> WithoutRepeats(std::span<const Vec3> corners) {
    std::vector<Vec3> distinct;
    distinct.reserve(corners.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        // Wraps round, so a ring that ends on its first point loses the duplicate too. Of a run of
        // equal points the last stays; if they all coincide the result is empty.
        const Vec3 next = corners[(i + 1) % corners.size()];
        if (glm::distance(corners[i], next) > kSamePoint) distinct.push_back(corners[i]);
    }
    return distinct;
}

bool IsEar(std::span<const Vec3> corners, std::span<const unsigned> left, std::array<unsigned, 3> ear,
           Vec3 normal) {
    // Positive when a, b, c turn the same way as the polygon as a whole, which makes b a convex
    // corner.
    const auto turn = [&](unsigned a, unsigned b, unsigned c) {
        return glm::dot(glm::cross(corners[b] - corners[a], corners[c] - corners[a]), normal);
    };
    const auto isInside = [&](unsigned point) {
        // Points on the ear's border count as inside, so an ear that touches another corner is
        // refused.
        return point != ear[0] && point != ear[1] && point != ear[2] && turn(ear[0], ear[1], point) >= 0 &&
               turn(ear[1], ear[2], point) >= 0 && turn(ear[2], ear[0], point) >= 0;
    };
    return turn(ear[0], ear[1], ear[2]) > 0 && std::ranges::none_of(left, isInside);
}

/// Ear clipping. A polygon that crosses itself ends as a fan.
void Triangulate(std::span<const Vec3> corners, Vec3 normal, unsigned base, std::vector<std::uint32_t>& out) {
    std::vector<unsigned> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    size_t tip = 1;
    // Stops at the last triangle, or once a full round of tips has found no ear. Corners 0, 1, 2,
    // 3 of a square give the ear 0, 1, 2 and leave 0, 2, 3 for the loop below.
    while (left.size() > 3 && tip <= left.size()) {
        const std::array ear{left[tip - 1], left[tip % left.size()], left[(tip + 1) % left.size()]};
        if (IsEar(corners, left, ear, normal)) {
            for (unsigned corner : ear) out.push_back(base + corner);
            std::erase(left, ear[1]);
            tip = 1;
        } else {
            ++tip;
        }
    }
    for (size_t i = 2; i < left.size(); ++i) {
        out.insert(out.end(), {base + left[0], base + left[i - 1], base + left[i]});
    }
}

bool Mirrors(const Mat4& matrix) {
    // Negative when an odd number of axes is flipped: a scale of (-1, 1, 1) gives -1, and (-1, 1,
    // -1) gives 1.
    return glm::determinant(glm::mat3(matrix)) < 0;
}

/// Where a point of a lathe's profile stands after a turn about y.
Vec3 Turned(Vec2 point, float degrees) {
    return {point.x * std::sin(degrees * kDegToRad), point.y, point.x * std::cos(degrees * kDegToRad)};
}

}  // namespace

Vec3 PolygonNormal(std::span<const Vec3> corners) {
    const Vec3 area = AreaVector(corners);
    const float length = glm::length(area);
    // Polygon relies on this exact zero to recognise a face that it should drop.
    return length > 1e-9f ? area / length : Vec3(0);
}

std::vector<Vec3> InsetPolygon(std::span<const Vec3> corners, float distance) {
    const Vec3 normal = PolygonNormal(corners);
    const size_t count = corners.size();
    std::vector<Vec3> inset;
    for (size_t i = 0; i < count; ++i) {
        // The inward side of an edge. Reversing the corners flips both the normal and the edge, so
        // the winding makes no difference. At a right angle the two directions have a dot product
        // of 0 and the corner moves by distance along both; on a straight run it is 1 and the sum
        // is halved.
        const Vec3 before = glm::cross(normal, Normalized(corners[i] - corners[(i + count - 1) % count]));
        const Vec3 after = glm::cross(normal, Normalized(corners[(i + 1) % count] - corners[i]));
        // The limit keeps the mitre of a sharp corner from shooting across the polygon.
        inset.push_back(corners[i] +
                        (before + after) * distance / std::max(1 + glm::dot(before, after), 0.2f));
    }
    return inset;
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    Polygon(std::array{a, b, c}, color);
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    Polygon(std::array{a, b, c, d}, color);
}

void MeshBuilder::Polygon(std::span<const Vec3> corners, Color color) {
    std::vector<Vec3> placed = WithoutRepeats(corners);
    for (Vec3& corner : placed) corner = Vec3(transform * Vec4(corner, 1));
    // A mirroring transform reverses the winding, which would show the face from behind.
    if (Mirrors(transform)) std::ranges::reverse(placed);
    const Vec3 normal = PolygonNormal(placed);
    if (normal == Vec3(0)) return;

    // Has to come before the insertion, while the vertex count is still the index of this
    // polygon's first corner.
    Triangulate(placed, normal, mesh.positions.size(), mesh.indices);
    mesh.positions.insert(mesh.positions.end(), placed.begin(), placed.end());
    // Fills just the new places. Corners are not shared between polygons, which keeps the shading
    // flat.
    mesh.normals.resize(mesh.positions.size(), normal);
    mesh.colors.resize(mesh.positions.size(), color);
}

void MeshBuilder::Box(const BoxShape& box, Color color) {
    const Vec3 half = box.size / 2.0f;
    // A bevel beyond the smallest half-size would make opposite cuts overlap.
    const float bevel = std::min({box.bevel, half.x, half.y, half.z});
    const auto ringAt = [&](float y, float inset) {
        const float rise = InverseLerp(-half.y, half.y, y);
        const Vec2 outer = Vec2(half.x, half.z) * Lerp(Vec2(1), box.taper, rise);
        // At an inset of 0 the eight points form a rectangle with cut corners. When the inset
        // equals the bevel, side and cut agree, the points coincide in pairs and the end is a
        // plain rectangle. The floor of 0 lets a fully tapered top shrink to a point without
        // turning inside out.
        const Vec2 side = glm::max(outer - inset, 0.0f), cut = glm::max(outer - bevel, 0.0f);
        Ring ring{{side.x, y, cut.y},   {cut.x, y, side.y},   {-cut.x, y, side.y}, {-side.x, y, cut.y},
                  {-side.x, y, -cut.y}, {-cut.x, y, -side.y}, {cut.x, y, -side.y}, {side.x, y, -cut.y}};
        for (Vec3& point : ring) point += Vec3(box.lean.x, 0, box.lean.y) * rise;
        return ring;
    };
    if (bevel <= 0) return Loft(std::array{ringAt(-half.y, 0), ringAt(half.y, 0)}, color);
    // With a height of 1 and a bevel of 0.1 the rings lie at -0.5, -0.4, 0.4 and 0.5, the outer
    // two drawn in by 0.1.
    Loft(std::array{ringAt(-half.y, bevel), ringAt(bevel - half.y, 0), ringAt(half.y - bevel, 0),
                    ringAt(half.y, bevel)},
         color);
}

void MeshBuilder::Box(Vec3 center, Vec3 size, Color color) {
    // Multiplied on the right, so the box is moved within the builder's current space; the old
    // transform returns afterwards.
    const Mat4 outer = std::exchange(transform, transform * ComposeMatrix(center));
    Box({.size = size}, color);
    transform = outer;
}

void MeshBuilder::Cylinder(float bottomRadius, float topRadius, float height, int sides, Color color) {
    std::array<Ring, 2> ends;
    for (int i = 0; i < sides; ++i) {
        // The half step turns a flat side, not an edge, towards +z: four sides have corners at 45,
        // 135, 225 and 315 degrees.
        const float degrees = (i + 0.5f) * 360 / sides;
        ends[0].push_back(Turned({bottomRadius, -height / 2}, degrees));
        ends[1].push_back(Turned({topRadius, height / 2}, degrees));
    }
    Loft(ends, color);
}

void MeshBuilder::Beam(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Color color) {
    const Vec3 along = Normalized(to - from);
    // The up vector must not run along the beam, hence the other choice for one that is nearly
    // vertical. The quarter turn lays the cylinder's y axis along the beam, with its bottom at
    // from.
    const Quat aim = LookRotation(along, std::abs(along.y) > 0.99f ? kForward : kUp) * AngleAxis(90, kRight);
    const Mat4 outer = std::exchange(transform, transform * ComposeMatrix((from + to) / 2.0f, aim));
    Cylinder(fromRadius, toRadius, glm::distance(from, to), sides, color);
    transform = outer;
}

void MeshBuilder::Sphere(float radius, int sides, Color color) {
    // Half as many bands as sides keeps the faces about as tall as they are wide: 8 sides give 4
    // bands.
    const int bands = std::max(2, (sides + 1) / 2);
    std::vector<Vec2> profile;
    for (int i = 0; i <= bands; ++i) {
        const float angle = kPi * i / bands;
        // The sine of a rounded pi is not quite zero, so the upper pole is set outright.
        profile.emplace_back(i == bands ? 0 : radius * std::sin(angle), -radius * std::cos(angle));
    }
    Lathe(profile, sides, {&color, 1});
}

void MeshBuilder::Extrude(std::span<const Vec2> profile, float width, float bevel, Color color) {
    const auto ringAt = [&](float x, float inset) {
        Ring ring;
        for (Vec2 point : profile) ring.emplace_back(x, point.y, point.x);
        return InsetPolygon(ring, inset);
    };
    const float half = width / 2;
    if (bevel <= 0) return Loft(std::array{ringAt(-half, 0), ringAt(half, 0)}, color);
    Loft(std::array{ringAt(-half, bevel), ringAt(bevel - half, 0), ringAt(half - bevel, 0),
                    ringAt(half, bevel)},
         color);
}

void MeshBuilder::Lathe(std::span<const Vec2> profile, int sides, std::span<const Color> colors,
                        float degrees) {
    // Four sides over 360 degrees start at -180, -90, 0 and 90; two over 90 degrees start at -45
    // and 0.
    const auto angleOf = [&](int side) { return degrees * side / sides - degrees / 2; };
    for (size_t i = 1; i < profile.size(); ++i) {
        // With two colours, stretches 1, 2 and 3 take entries 0, 1 and 1. The list must not be
        // empty.
        const Color color = colors[std::min(i, colors.size()) - 1];
        const Vec2 from = profile[i - 1], to = profile[i];
        if (color.a == 0) continue;
        for (int side = 0; side < sides; ++side) {
            const float start = angleOf(side), end = angleOf(side + 1);
            // Where the profile touches the axis two corners coincide, and Polygon makes a
            // triangle of the quad.
            Quad(Turned(from, start), Turned(from, end), Turned(to, end), Turned(to, start), color);
        }
    }
}

void MeshBuilder::Loft(std::span<const Ring> rings, Color color) {
    VisitLoft(rings, [&](const LoftFace& face) { Polygon(face.corners, color); });
}

void MeshBuilder::VisitLoft(std::span<const Ring> rings, const FaceHandler& onFace) {
    struct Face {
        std::vector<Vec3> corners;
        int span, edge;
    };
    if (rings.size() < 2) return;
    const int spans = static_cast<int>(rings.size()) - 1, edges = static_cast<int>(rings[0].size());

    std::vector<Face> faces;
    // Reversed, so that this cap winds consistently with the sides and the far cap.
    faces.push_back({WithoutRepeats(Ring(rings.front().rbegin(), rings.front().rend())), 0, LoftFace::kCap});
    for (int span = 0; span < spans; ++span) {
        const Ring &from = rings[span], &to = rings[span + 1];
        for (int edge = 0; edge < edges; ++edge) {
            const int next = (edge + 1) % edges;
            // Uses the first ring's point count; a following ring that is too short makes at()
            // throw.
            faces.push_back(
                {WithoutRepeats(std::array{from[edge], from[next], to.at(next), to[edge]}), span, edge});
        }
    }
    faces.push_back({WithoutRepeats(rings.back()), spans, LoftFace::kCap});
    // Collapsed faces, such as the cap at a cone's tip, must go before the loop below reads their
    // first corner.
    std::erase_if(faces, [](const Face& face) { return face.corners.size() < 3; });

    // The enclosed volume comes out negative when the faces look inward.
    float volume = 0;
    // Sums pyramids from one shared point to the faces, six times the volume in total: 6 for a
    // unit cube. The sign alone matters, and it flips the faces together.
    for (const Face& face : faces)
        volume += glm::dot(face.corners[0] - rings[0][0], AreaVector(face.corners));
    for (Face& face : faces) {
        if (volume < 0) std::ranges::reverse(face.corners);
        // The corners are a view into a local list, so a handler that wants them later must copy
        // them.
        onFace({face.corners, face.span, face.edge});
    }
}

void MeshBuilder::Append(const Mesh& other, const Mat4& placement, Color tint) {
    const Mat4 matrix = transform * placement;
    // Keeps normals perpendicular under uneven scale: stretching x by 2 takes the direction (1, 1,
    // 0) to (0.5, 1, 0). The matrix must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    for (size_t i = 0; i < other.positions.size(); ++i) {
        mesh.positions.emplace_back(matrix * Vec4(other.positions[i], 1));
        mesh.normals.push_back(Normalized(normalMatrix * other.normals[i]));
        mesh.colors.push_back(other.colors[i] * tint);
    }
    // Mirroring swaps the second and third corners, giving i, i + 2, i + 1, so triangles keep
    // their front.
    const size_t second = Mirrors(matrix) ? 2 : 1;
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        for (size_t corner : {i, i + second, i + 3 - second})
            mesh.indices.push_back(base + other.indices[corner]);
    }
}

Mesh MeshBuilder::Take() {
    mesh.Commit();
    // The transform is not reset and applies to the next mesh as well.
    return std::exchange(mesh, {});
}

}  // namespace skidline
