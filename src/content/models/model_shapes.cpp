/*
 * Turns one statement of a model file into a mesh and a list of matrices for its copies. The
 * command picks a row of a table, which names the options that the shape accepts and the function
 * that draws it. That function reads the statement and fills a mesh builder; shading and
 * roughening then work on the finished mesh. Placement is worked out separately, because the
 * caller needs it for points and used models too.
 */
#include "content/models/model_shapes.h"

#include <fmt/core.h>

#include "content/models/model_file.h"
#include "engine/base/dice.h"
#include "engine/render/mesh_builder.h"

namespace skidline {
namespace {

/// Keeps a pane from flickering against the face that it lies on.
constexpr float kPaneLift = 0.012f;

/// What a shape is drawn from and into.
struct Shape {
    const ModelLine& line;
    const ModelColors& colors;
    Color color;
    MeshBuilder out;

    int Sides(int fallback) const { return line.ToCount(line.Number("sides", fallback), 3); }

    /// A word of `bands` or `caps`: "." is the shape's own colour, and "-" leaves the face out.
    Color Band(const ModelLine& source, std::string_view word) const {
        return word == "." ? color : word == "-" ? kClear : ResolveColor(source, word, colors);
    }
};

void AddBox(Shape& shape) {
    const ModelLine& line = shape.line;
    shape.out.Box({line.Triple("size", Vec3(1)), line.Number("bevel", 0), line.Pair("taper", Vec2(1)),
                   line.Pair("lean", {})},
                  shape.color);
}

void AddCylinder(Shape& shape) {
    const Vec2 radius = shape.line.Pair("radius", Vec2(0.5f));
    // `radius 0.4 0.2` narrows a cylinder from 0.4 to 0.2, while a cone takes the 0.4 and ends in
    // a point.
    const float top = shape.line.command == "cone" ? 0 : radius.y;
    shape.out.Cylinder(radius.x, top, shape.line.Number("height"), shape.Sides(8), shape.color);
}

void AddSphere(Shape& shape) {
    shape.out.Sphere(shape.line.Number("radius"), shape.Sides(7), shape.color);
}

void AddBeam(Shape& shape) {
    const Vec2 radius = shape.line.Pair("radius", Vec2(0.1f));
    const Vec3 from = shape.line.Triple("from", {}), to = shape.line.Triple("to", {});
    // A beam needs a direction. Both ends fall back to the same point, so leaving both out fails
    // here too.
    if (from == to) shape.line.Fail("'from' and 'to' must differ");
    shape.out.Beam(from, to, radius.x, radius.y, shape.Sides(4), shape.color);
}

void AddExtrusion(Shape& shape) {
    const ModelLine& line = shape.line;
    shape.out.Extrude(line.Pairs("points"), line.Number("width"), line.Number("bevel", 0), shape.color);
}

void AddLathe(Shape& shape) {
    const ModelLine& line = shape.line;
    std::vector<Color> bands;
    for (const std::string& word : line.Words("bands")) bands.push_back(shape.Band(line, word));
    bands.push_back(shape.color);
    const int sides = line.ToCount(line.Number("sides", 8), line.Has("arc") ? 1 : 3);
    shape.out.Lathe(line.Pairs("points"), sides, bands, line.Number("arc", 360));
}

void AddFace(Shape& shape, std::vector<Vec3> corners) {
    shape.out.Polygon(corners, shape.color);
    if (!shape.line.Has("twosided")) return;
    // Reversed corners give the same face with its front on the other side.
    std::ranges::reverse(corners);
    shape.out.Polygon(corners, shape.color);
}

void AddPolygon(Shape& shape) {
    const auto numbers = shape.line.Numbers("points");
    // Nine numbers are three points. Ten fail as well, so the loop below can read three at a time
    // without passing the end.
    if (numbers.size() < 9 || numbers.size() % 3 != 0) shape.line.Fail("expected three or more x y z points");
    std::vector<Vec3> corners;
    for (size_t i = 0; i < numbers.size(); i += 3)
        corners.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
    AddFace(shape, corners);
}

/// A rectangle, a disc or an outline in the x-y plane that faces +z.
void AddPlate(Shape& shape) {
    const ModelLine& line = shape.line;
    std::vector<Vec3> corners;
    if (line.Has("points")) {
        for (Vec2 point : line.Pairs("points")) corners.emplace_back(point, 0);
    } else if (line.Has("radius")) {
        const int sides = shape.Sides(8);
        for (int i = 0; i < sides; ++i) {
            // The half step puts an edge and not a corner at the top: eight sides have corners at
            // 22.5, 67.5 and so on up to 337.5 degrees.
            corners.push_back(AngleAxis((i + 0.5f) * 360 / sides, kForward) * kUp * line.Number("radius"));
        }
    } else {
        const Vec2 half = line.Pair("size", Vec2(1)) / 2.0f;
        corners = {{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}};
    }
    // An outline may be written in either direction; one that faces -z is turned round.
    if (PolygonNormal(corners).z < 0) std::ranges::reverse(corners);
    AddFace(shape, corners);
}

/// The whole ring of a row that gives its right half.
MeshBuilder::Ring RingOf(const ModelLine& row) {
    row.AllowOnly("bands");
    const float along = row.ToNumber(row.subject);
    MeshBuilder::Ring ring;
    for (Vec2 point : row.Pairs("")) {
        // A `level` lies flat at its height, with points of x and z; the other kind of row stands
        // upright at its z, with points of x and y.
        ring.push_back(row.command == "level" ? Vec3(point.x, along, point.y) : Vec3(point, along));
    }
    // Walks back from the last point, so (1,0) (1,2) becomes (1,0) (1,2) (-1,2) (-1,0). Counting
    // down inside the test keeps the unsigned index from wrapping.
    for (size_t i = ring.size(); i-- > 0;) ring.push_back(ring[i] * Vec3(-1, 1, 1));
    return ring;
}

/// A slanted streak of light across a four-cornered pane.
void AddGlint(Shape& shape, std::span<const Vec3> pane, Color glass) {
    // The pane is already raised by the same amount, so the streak lies 0.024 above the face.
    const Vec3 lift = PolygonNormal(pane) * kPaneLift;
    const auto near = [&](float share) { return Lerp(pane[0], pane[1], share) + lift; };
    const auto far = [&](float share) { return Lerp(pane[3], pane[2], share) + lift; };
    // Takes 20 to 42 percent of one edge and 48 to 70 percent of the opposite one, which makes the
    // slant, and keeps the pane's corner order.
    shape.out.Quad(near(0.2f), near(0.42f), far(0.7f), far(0.48f), Lerp(glass, Color::Hex(0xbfe6ff), 0.3f));
}

/// "[glass]" lays a pane of that colour on a face of the shape's own.
void AddLoftFace(Shape& shape, const ModelLine& source, std::string_view word,
                 std::span<const Vec3> corners) {
    if (word.starts_with('[') && word.ends_with(']')) {
        shape.out.Polygon(corners, shape.color);
        std::vector<Vec3> pane = InsetPolygon(corners, shape.line.Number("frame", 0.06f));
        // The normal comes from the untouched corners, since the pane changes during the loop.
        for (Vec3& corner : pane) corner += PolygonNormal(corners) * kPaneLift;
        const Color glass = shape.Band(source, word.substr(1, word.size() - 2));
        shape.out.Polygon(pane, glass);
        if (pane.size() == 4) AddGlint(shape, pane, glass);
    } else if (const Color color = shape.Band(source, word); color.a > 0) {
        shape.out.Polygon(corners, color);
    }
}

/// Triangles that meet in the middle, which gives a dent a vertex to push there.
void AddFan(Shape& shape, std::span<const Vec3> corners, Color color) {
    if (color.a == 0) return;
    Vec3 middle;
    for (Vec3 corner : corners) middle += corner / static_cast<float>(corners.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        // The remainder closes the fan: with four corners the last triangle runs from corner 3 to
        // corner 0.
        shape.out.Triangle(middle, corners[i], corners[(i + 1) % corners.size()], color);
    }
}

void AddLoft(Shape& shape) {
    const ModelLine& line = shape.line;
    if (line.rows.size() < 2) line.Fail("needs two or more sections or levels");
    std::vector<MeshBuilder::Ring> rings;
    for (const ModelLine& row : line.rows) {
        rings.push_back(RingOf(row));
        if (rings.back().size() != rings[0].size()) row.Fail("must have as many points as the first");
    }
    const size_t edges = rings[0].size();
    MeshBuilder::VisitLoft(rings, [&](const MeshBuilder::LoftFace& face) {
        const bool isCap = face.edge == MeshBuilder::LoftFace::kCap;
        // Bands on a row colour the span that ends at it: span 0 lies between rows 0 and 1 and
        // asks row 1. Without them the loft's own line decides.
        const ModelLine& source =
            !isCap && line.rows[face.span + 1].Has("bands") ? line.rows[face.span + 1] : line;
        // The cap of span 0 takes word 0 and the other cap word 1. A row of three points makes six
        // edges, which get bands 1, 2, 3, 2, 1 and 0, so the two sides match.
        const auto words = source.Words(isCap ? "caps" : "bands");
        // Band 0 closes the ring, and the left half repeats the right one backwards.
        const size_t index = isCap ? face.span > 0 : std::min<size_t>(face.edge + 1, edges - 1 - face.edge);
        // A missing word means the shape's own colour, so a list may stop early.
        const std::string word = index < words.size() ? words[index] : ".";
        if (isCap && line.Has("fan")) return AddFan(shape, face.corners, shape.Band(line, word));
        AddLoftFace(shape, source, word, face.corners);
    });
}

struct ShapeKind {
    std::string_view command;
    std::string_view options;
    void (*add)(Shape&);
};

constexpr ShapeKind kShapes[] = {
    {"box", "size bevel taper lean", AddBox},
    {"cylinder", "radius height sides", AddCylinder},
    {"cone", "radius height sides", AddCylinder},
    {"sphere", "radius sides", AddSphere},
    {"beam", "from to radius sides", AddBeam},
    {"extrude", "points width bevel", AddExtrusion},
    {"lathe", "points sides arc bands", AddLathe},
    {"poly", "points twosided", AddPolygon},
    {"plate", "size radius sides points twosided", AddPlate},
    {"loft", "bands caps frame fan", AddLoft},
};

/// The shift depends on the position alone, so faces that share a corner stay joined.
void Roughen(Mesh& mesh, float amount) {
    for (Vec3& position : mesh.positions) {
        // Cells are about 0.01 wide. Equal positions give the same cell, hence the same seed and
        // the same shift.
        const glm::ivec3 cell = glm::round(position * 97.3f);
        Dice dice((cell.x * 73856093LL) ^ (cell.y * 19349663LL) ^ (cell.z * 83492791LL));
        for (int axis = 0; axis < 3; ++axis) position[axis] += dice.Range(-amount, amount);
    }
    mesh.RecalculateNormals();
}

void ShadeDownward(Mesh& mesh, float atBottom) {
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        // With `shade 0.6` the lowest vertex is shaded by 0.6, one halfway up by 0.8, and the
        // highest by 1.
        const float rise = InverseLerp(mesh.bounds.Min().y, mesh.bounds.Max().y, mesh.positions[i].y);
        mesh.colors[i] = mesh.colors[i].Shaded(Lerp(atBottom, 1.0f, rise));
    }
}

/// Replaces every placement by `count` of them.
template <class StepMatrix>
void Multiply(std::vector<Mat4>& placements, int count, StepMatrix stepMatrix) {
    // Fixed before the loop, as the list grows inside it. The step matrix stands on the left, so
    // it moves a copy that is already placed, in the model's space.
    const size_t originals = placements.size();
    for (int step = 1; step < count; ++step) {
        for (size_t i = 0; i < originals; ++i) placements.push_back(stepMatrix(step) * placements[i]);
    }
}

}  // namespace

Color ResolveColor(const ModelLine& line, std::string_view word, const ModelColors& colors) {
    if (const size_t star = word.find('*'); star != std::string_view::npos) {
        // `leaf*0.8` resolves `leaf` by this same function and shades the result by 0.8.
        return ResolveColor(line, word.substr(0, star), colors).Shaded(line.ToNumber(word.substr(star + 1)));
    }
    if (const auto named = colors.find(word); named != colors.end()) return named->second;
    if (const auto written = ParseColor(word)) return *written;
    line.Fail(fmt::format("unknown colour '{}'", word));
}

Mesh BuildShape(const ModelLine& line, const ModelColors& colors) {
    const auto* kind = std::ranges::find(kShapes, line.command, &ShapeKind::command);
    if (kind == std::end(kShapes)) line.Fail("unknown command");
    line.AllowOnly(fmt::format("{} {} rough shade", kind->options, kPlacementOptions));

    Shape shape{line, colors, ResolveColor(line, line.subject, colors)};
    kind->add(shape);
    Mesh mesh = shape.out.Take();
    // Comes before roughening, so heights are measured on the positions that the bounds were made
    // from.
    if (line.Has("shade")) ShadeDownward(mesh, line.Number("shade"));
    if (line.Has("rough")) Roughen(mesh, line.Number("rough"));
    return mesh;
}

std::vector<Mat4> Placements(const ModelLine& line, float bottom) {
    const Mat4 pose = ComposeMatrix(line.Triple("at", line.Triple("on", {})),
                                    FromEuler(line.Triple("turn", {})), line.Triple("scale", Vec3(1)));
    // The lift stands inside the pose and is scaled with the shape: a bottom of -0.5 at scale 2 is
    // raised by 1, exactly as far as it reached below.
    std::vector<Mat4> placements{line.Has("on") ? pose * ComposeMatrix(-kUp * bottom) : pose};
    // Each option multiplies what the earlier ones made: `repeat 3`, `around 4` and `mirror`
    // together give 3, then 12, then 24 copies.
    if (line.Has("repeat")) {
        const auto numbers = line.Numbers("repeat", 4);
        const Vec3 stride(numbers[1], numbers[2], numbers[3]);
        Multiply(placements, line.ToCount(numbers[0], 1),
                 [&](float step) { return ComposeMatrix(stride * step); });
    }
    if (line.Has("around")) {
        const int count = line.ToCount(line.Number("around"), 1);
        // Turns about the model's upright axis and not the shape's, so four copies stand around
        // the origin at 0, 90, 180 and 270 degrees.
        Multiply(placements, count,
                 [&](float step) { return glm::mat4_cast(AngleAxis(step * 360 / count, kUp)); });
    }
    if (line.Has("mirror")) Multiply(placements, 2, [](int) { return ComposeMatrix({}, {}, {-1, 1, 1}); });
    if (line.Has("mirrorz")) Multiply(placements, 2, [](int) { return ComposeMatrix({}, {}, {1, 1, -1}); });
    return placements;
}

}  // namespace skidline
