#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/internal/convex.h"
#include "engine/physics/internal/small_list.h"

namespace skidline::physics {
namespace {

// A shape keeps a box's corners and planes in itself and a larger hull's on the heap. Shapes are copied and
// moved as the lists that hold them grow (a mesh's kept triangles, a body's shapes), and refilled with
// another kind of shape step after step; each copy must hold its own items, wherever the original's lie.

/// Twelve points around the origin, whose hull has more corners than a box.
Hull Dodecagon() {
    std::vector<Vec3> points;
    for (int i = 0; i < 6; ++i) {
        const float angle = static_cast<float>(i) * 1.0471976f;
        points.emplace_back(std::cos(angle), -1, std::sin(angle));
        points.emplace_back(std::cos(angle), 1, std::sin(angle));
    }
    return Hull::Around(points);
}

std::vector<Vec3> CornersOf(const Convex& shape) {
    return {shape.corners.begin(), shape.corners.end()};
}

std::vector<Vec3> NormalsOf(const Convex& shape) {
    std::vector<Vec3> normals;
    for (const Convex::Plane& plane : shape.planes) normals.push_back(plane.normal);
    return normals;
}

TEST(ShapeLists, CopiesHoldTheirOwnCornersAndPlanes) {
    const Hull hull = Dodecagon();
    ASSERT_GT(hull.corners.size(), 8u);
    Convex box, prism;
    box.SetBox(Mat4(1), Vec3(1, 2, 3), Vec3(2, 4, 6));
    prism.SetHull(glm::translate(Mat4(1), Vec3(5, 0, 0)), hull);

    for (Convex* original : {&box, &prism}) {
        const std::vector<Vec3> corners = CornersOf(*original), normals = NormalsOf(*original);
        std::vector<Convex> copies{*original};
        copies.resize(40);  // Moves the first copy as the list grows.
        Convex assigned;
        assigned.SetSphere(Vec3(9), 1);
        assigned = copies.front();
        // The original is made a sphere in place, which would show through any copy that read its lists.
        original->SetSphere(Vec3(-7), 2);

        for (const Convex* copy : {&copies.front(), &assigned}) {
            EXPECT_EQ(CornersOf(*copy), corners);
            EXPECT_EQ(NormalsOf(*copy), normals);
        }
    }
}

TEST(ShapeLists, AShapeRefilledAsAnotherKindHoldsOnlyItsNewItems) {
    const Hull hull = Dodecagon();
    Convex expected;
    expected.SetBox(Mat4(1), Vec3(0), Vec3(1));

    // From a hull, whose lists outgrew the room, to a box and a triangle and back to a box.
    Convex shape;
    shape.SetHull(Mat4(1), hull);
    shape.SetBox(Mat4(1), Vec3(0), Vec3(1));
    EXPECT_TRUE(shape.IsBox());
    EXPECT_EQ(CornersOf(shape), CornersOf(expected));
    EXPECT_EQ(NormalsOf(shape), NormalsOf(expected));

    const std::array<Vec3, 3> points{Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, 1)};
    shape.SetTriangle(points);
    EXPECT_EQ(CornersOf(shape), std::vector<Vec3>(points.begin(), points.end()));
    EXPECT_EQ(shape.planes.size(), 2u);

    shape.SetHull(Mat4(1), hull);
    EXPECT_EQ(shape.corners.size(), hull.corners.size());
    EXPECT_EQ(shape.planes.size(), hull.faces.size());
    shape.SetBox(Mat4(1), Vec3(0), Vec3(1));
    EXPECT_EQ(CornersOf(shape), CornersOf(expected));
}

TEST(ShapeLists, AListGrowsByAnItemOfItsOwn) {
    SmallList<int, 1> list;
    list.push_back(7);
    list.push_back(8);                                    // Outgrows the room.
    for (int i = 0; i < 6; ++i) list.push_back(list[0]);  // Each time the heap is full, from the old one.
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), (std::vector<int>{7, 8, 7, 7, 7, 7, 7, 7}));
}

}  // namespace
}  // namespace skidline::physics
