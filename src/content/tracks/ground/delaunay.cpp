#include "content/tracks/ground/delaunay.h"

#include <numeric>

namespace skidline {
namespace {

struct Point {
    double x, y;
};

/// A triangle with its circumcircle.
struct Cell {
    TriangleIndices corners;
    Point center;
    double radiusSquared;
};

using Edge = std::pair<int, int>;

Cell CellOf(const std::vector<Point>& points, TriangleIndices corners) {
    const Point a = points[corners[0]];
    const Point b{points[corners[1]].x - a.x, points[corners[1]].y - a.y};
    const Point c{points[corners[2]].x - a.x, points[corners[2]].y - a.y};
    const double bb = b.x * b.x + b.y * b.y, cc = c.x * c.x + c.y * c.y, area = 2 * (b.x * c.y - b.y * c.x);
    const Point offset{(c.y * bb - b.y * cc) / area, (b.x * cc - c.x * bb) / area};
    return {corners, {a.x + offset.x, a.y + offset.y}, offset.x * offset.x + offset.y * offset.y};
}

/// Adds a removed triangle to the outline of the hole; an edge between two removed ones cancels out.
void Widen(std::vector<Edge>& hole, const TriangleIndices& corners) {
    for (int i = 0; i < 3; ++i) {
        const int from = corners[i], to = corners[(i + 1) % 3];
        if (std::erase(hole, Edge(to, from)) == 0) hole.emplace_back(from, to);
    }
}

}  // namespace

// Bowyer and Watson's method, sweeping along x: a triangle whose circle lies behind the sweep is final.
std::vector<TriangleIndices> Triangulate(const std::vector<Vec2>& input) {
    const int count = static_cast<int>(input.size());
    std::vector<Point> points;
    double far = 1;
    for (int i = 0; i < count; ++i) {
        // The nudge breaks the ties of points that share a line or a circle, as along a straight road.
        points.push_back(
            {input[i].x + 1e-3 * std::sin(i * 12.9898), input[i].y + 1e-3 * std::sin(i * 78.233)});
        far = std::max({far, 20 * std::abs(points.back().x), 20 * std::abs(points.back().y)});
    }
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return points[a].x < points[b].x; });
    points.insert(points.end(), {{-far, -far}, {0, far}, {far, -far}});

    std::vector<TriangleIndices> triangles;
    std::vector<Cell> open{CellOf(points, {count, count + 1, count + 2})};
    std::vector<Edge> hole;
    for (const int index : order) {
        hole.clear();
        for (size_t i = 0; i < open.size();) {
            const Cell& cell = open[i];
            const double x = points[index].x - cell.center.x, y = points[index].y - cell.center.y;
            if (x > 0 && x * x > cell.radiusSquared) {
                triangles.push_back(cell.corners);
            } else if (x * x + y * y < cell.radiusSquared) {
                Widen(hole, cell.corners);
            } else {
                ++i;
                continue;
            }
            open[i] = open.back();
            open.pop_back();
        }
        for (const auto& [from, to] : hole) open.push_back(CellOf(points, {from, to, index}));
    }
    for (const Cell& cell : open) triangles.push_back(cell.corners);
    std::erase_if(triangles, [&](const TriangleIndices& t) { return std::max({t[0], t[1], t[2]}) >= count; });
    return triangles;
}

}  // namespace skidline
