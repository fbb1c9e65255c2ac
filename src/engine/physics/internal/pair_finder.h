#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/internal/body.h"
#include "engine/physics/internal/contacts.h"
#include "engine/physics/internal/layer_matrix.h"

namespace skidline::physics {

/// Two shapes that meet in this step. `a` is always on a body.
struct Pair {
    Shape* a = nullptr;
    Shape* b = nullptr;
    size_t firstContact = 0, contactCount = 0;
    Vec3 relativeVelocity;              ///< `b`'s minus `a`'s, before the solver.
    bool movesA = true, movesB = true;  ///< False for the side that the other yields to.
};

/// Collects a step's pairs.
class PairFinder {
public:
    explicit PairFinder(const LayerMatrix& matrix) : layers(matrix) {}

    std::vector<Pair> solids;
    std::vector<Contact> contacts;
    std::vector<Pair> triggers;

    void Clear();
    /// Wakes a sleeper that the other touches.
    void AddBetween(Body& a, Body& b);
    void AddAgainstStatic(Body& body, Shape& fixed);
    /// After the solver, when the motion is known: keeps the trigger pairs that overlap along it.
    void ConfirmTriggers();

    /// For a query: whether the probe overlaps the shape.
    bool Overlaps(const Convex& probe, const Shape& shape, Vec3 motion = {});

private:
    bool MayMeet(const Shape& a, const Shape& b) const;
    /// Whether the mesh is already known to have no triangle near the shape's body, which leaves a solid
    /// shape nothing to meet: `Add` would find no pair.
    bool IsApartFromMesh(const Shape& shape, const Shape& mesh) const;
    void Add(Shape& a, Shape& b);
    /// The mesh's triangles that may reach into the body's reach, gathered once for all its shapes.
    const std::vector<const Convex*>& TrianglesNear(Body& body, const Shape& mesh);
    /// Fills `nearby`.
    void GatherTriangles(const Shape& mesh, const Aabb& box);

    const LayerMatrix& layers;
    // One search of a mesh serves all shapes of a body.
    const Shape* gatheredFrom = nullptr;
    std::vector<const Convex*> nearby;
};

}  // namespace skidline::physics
