#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace skidline {

/// A box about the origin.
struct BoxShape {
    Vec3 size{1};
    float bevel = 0;  ///< Cut from every edge.
    Vec2 taper{1};    ///< Size of the top as a share of the bottom's, in x and z.
    Vec2 lean;        ///< Shift of the top, in x and z.
};

/// Collects flat-shaded shapes into one mesh. Solids face outward whichever way their points run.
class MeshBuilder {
public:
    /// A closed cross-section of a loft.
    using Ring = std::vector<Vec3>;

    /// One face of a loft, facing outward. `span` counts the gaps between rings and `edge` the edges of a
    /// ring, from its first point on; the end caps have the `edge` `kCap`.
    struct LoftFace {
        static constexpr int kCap = -1;
        std::span<const Vec3> corners;
        int span = 0;
        int edge = 0;
    };
    using FaceHandler = std::function<void(const LoftFace&)>;

    Mat4 transform;  ///< Applied to whatever is added next; it may mirror.

    // Faces are seen from the side on which their corners run clockwise.

    void Triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
    /// May be concave; repeated corners are dropped.
    void Polygon(std::span<const Vec3> corners, Color color);

    void Box(const BoxShape& box, Color color);
    void Box(Vec3 center, Vec3 size, Color color);
    /// About the origin, along y. A top radius of 0 makes a cone.
    void Cylinder(float bottomRadius, float topRadius, float height, int sides, Color color);
    /// A rod between two points.
    void Beam(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Color color);
    void Sphere(float radius, int sides, Color color);
    /// A side view, as (z, y) points, given a width in x.
    void Extrude(std::span<const Vec2> profile, float width, float bevel, Color color);
    /// Turns (radius, y) points about y. Points that rise face outward; points that run inward face up.
    /// Each stretch takes the next colour, or the last; a clear one is left out. A partial turn is centred
    /// on +z.
    void Lathe(std::span<const Vec2> profile, int sides, std::span<const Color> colors, float degrees = 360);
    /// Skins rings that have the same number of points, and caps both ends.
    void Loft(std::span<const Ring> rings, Color color);
    /// The faces of a loft, for a caller that colours or decorates them one by one.
    static void VisitLoft(std::span<const Ring> rings, const FaceHandler& onFace);

    void Append(const Mesh& other, const Mat4& placement = {}, Color tint = kWhite);

    bool IsEmpty() const { return mesh.indices.empty(); }
    int TriangleCount() const { return mesh.TriangleCount(); }
    /// Both hand the mesh over and leave the builder empty.
    Mesh Take();
    SharedMesh Build() { return std::make_shared<Mesh>(Take()); }

private:
    Mesh mesh;
};

/// The unit normal of a polygon that need not be quite flat; zero when it has no area.
Vec3 PolygonNormal(std::span<const Vec3> corners);

/// The polygon with every edge moved inward by `distance`.
std::vector<Vec3> InsetPolygon(std::span<const Vec3> corners, float distance);

}  // namespace skidline
