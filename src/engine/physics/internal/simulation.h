#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/internal/lanes.h"
#include "engine/physics/internal/reporter.h"
#include "engine/physics/internal/solver.h"
#include "engine/physics/physics.h"

struct btDbvt;

namespace skidline::physics {

/// A world's physics: knows every enabled collider, body and joint, and steps them.
///
/// Layers, triggers and reports belong to colliders, whereas Bullet's world knows only bodies. So the step
/// is our own, and Bullet supplies its parts: the search trees, hulls, solver and joints. Static shapes
/// rest in a tree and cost nothing until a body comes near or their object moves.
class Simulation {
public:
    static Simulation& Current();
    Simulation();
    ~Simulation();

    LayerMatrix layers;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Its pose, parent or form has changed. Static, as it is told of every move of every shape, and most
    /// need nothing of the simulation.
    static void NoteChanged(Shape& shape);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);

    static Shape* ShapeOf(const Collider& collider) { return collider.shape; }
    static Body* BodyOf(const RigidBody* body) { return body ? body->simulated : nullptr; }

    /// Files the shapes that are new or have changed under their body, or in the static tree.
    void FileShapes() {
        if (!queue.empty()) FileQueued();
    }
    /// Appends the solid shapes on those layers that may reach into the box, placed.
    void CollectSolids(const Aabb& box, LayerMask mask, std::vector<Shape*>& found, const RigidBody* except) {
        CollectNearby(box, mask, found, except, false);
    }
    /// As `CollectSolids`, leaving out those of which no part comes within the box: of a mesh, no triangle.
    /// What is left out cannot overlap the box.
    void CollectReaching(const Aabb& box, LayerMask mask, std::vector<Shape*>& found,
                         const RigidBody* except) {
        CollectNearby(box, mask, found, except, true);
    }
    bool Overlaps(const Convex& probe, const Shape& shape) { return pairs.Overlaps(probe, shape); }
    /// As `CollectSolids` among the static shapes as they are filed, in order, and changing nothing that a
    /// step reads: no shape is filed, placed or measured.
    void CollectStaticSolids(const Aabb& box, LayerMask mask, std::vector<Shape*>& found);
    /// Files the queued shapes, and measures every body that needs it where it stands.
    void MeasureBodies();

private:
    void FileQueued();
    void Queue(Shape& shape);
    /// `NoteChanged`'s seldom way, kept out of it so that its common one stays short.
    [[gnu::noinline]] static void QueueChanged(Shape& shape);
    void QueueAllBelow(const SceneObject& object);
    void Unfile(Shape& shape);
    void Unmeasure(Body& body);
    Body* OwnerOf(const Shape& shape) const;
    void WakeWithin(const Aabb& box);
    /// The static shapes whose leaves meet the box, in order of their ids. One who asks about much the same
    /// box step after step may keep `lastSearch` for it: the kept search that answered it last is tried
    /// first.
    void CollectStatics(const Aabb& box, std::vector<Shape*>& found, size_t* lastSearch = nullptr);
    /// The static tree has changed, so what its searches found no longer holds.
    void ForgetStaticSearches();
    /// A body has come or gone, or is to be measured anew, so where the bodies stood no longer holds.
    void ForgetPlacings();
    struct StaticsAround;
    /// A kept list of the static shapes around a box that holds this one, or a new one; the asker's own is
    /// tried first.
    StaticsAround& StaticsWithin(const Aabb& box, const RigidBody* asker);
    struct NearbySearch;
    /// What may reach into the box, but for a body left out, as a search of a box around it found it.
    NearbySearch& SearchAround(const Aabb& box, const RigidBody* except);
    /// `CollectSolids`, or with `reachingOnly` `CollectReaching`.
    void CollectNearby(const Aabb& box, LayerMask mask, std::vector<Shape*>& found, const RigidBody* except,
                       bool reachingOnly);

    void Step();
    void FindPairs();
    void ShowTruePoses();
    void ShowDrawnPoses();

    std::unordered_map<const Collider*, Shape> shapes;
    std::vector<Ref<Collider>> queue;
    std::unique_ptr<btDbvt> statics;
    /// A body, its side boxes and its rays ask about much the same place; a search of the static tree is made
    /// for a larger box and kept, and a box within it is answered from what it found.
    struct StaticSearch;
    std::vector<StaticSearch> staticSearches;
    size_t nextStaticSearch = 0;
    unsigned nextShapeId = 0;

    std::vector<std::unique_ptr<Body>> bodies;  ///< Parents before their children.
    /// Where each body stood when a search last looked at it, so that a search passes a body that has not
    /// moved since with one comparison. Dropped whenever a body comes, goes or is to be measured anew.
    struct Placing;
    std::vector<Placing> placings;
    /// A car's side boxes and rays ask one after another about the place around it, leaving it out, while
    /// nothing moves; a search is made for a larger box and kept for them.
    std::unique_ptr<NearbySearch> nearbySearch;
    /// The static shapes around the places that bodies ask about, kept over steps.
    std::vector<StaticsAround> staticsAround;
    size_t nextStaticsAround = 0;  ///< The one to replace when none holds.
    /// The count of all objects' stalings when `MeasureBodies` last measured every body that needed it.
    std::uint64_t measuredAt = ~std::uint64_t{0};
    std::unordered_map<const SceneObject*, Body*> bodyOn;
    std::vector<Link> links;

    PairFinder pairs{layers};
    Solver solver;
    Reporter reporter;
    std::vector<Body*> awake;
    std::vector<Shape*> nearby;
    /// Each body's reach and whether it sleeps, side by side in the order of `bodies`, for the step's search
    /// that tries every body against every other: read through each body's own block, most of that search
    /// is spent waiting on memory and on branches that go either way.
    struct Reaching {
        Lanes min, max;
        bool asleep;

        explicit Reaching(const Body& body)
            : min(LanesOf(body.reach.min)), max(LanesOf(body.reach.max)), asleep(body.asleep) {}

        /// As `Aabb::Overlaps`, all axes at once; the spare lanes hold zeros, which overlap.
        bool Overlaps(const Reaching& o) const { return BoxesMeet(min, max, o.min, o.max); }
    };
    std::vector<Reaching> reaching;
};

}  // namespace skidline::physics
