#include "engine/physics/internal/simulation.h"

#include <cstring>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/internal/bullet_math.h"
#include "engine/scene/world.h"

namespace skidline::physics {
namespace {

btDbvtVolume VolumeOf(const Aabb& box) {
    return btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max));
}

/// A corner as it lies in memory, with its spare fourth lane.
Lanes LanesOf(const btVector3& v) {
    static_assert(sizeof v == sizeof(Lanes));
    Lanes lanes;
    std::memcpy(&lanes, &v, sizeof lanes);
    return lanes;
}

/// As `::Intersect`, all axes at once: a static search tries many leaves, whose volumes meet a box or not in
/// no order that a branch per axis could foresee.
bool Meet(const btDbvtVolume& a, const btDbvtVolume& b) {
    const IntLanes within =
        (LanesOf(a.Mins()) <= LanesOf(b.Maxs())) & (LanesOf(b.Mins()) <= LanesOf(a.Maxs()));
    return AllOf(within | IntLanes{0, 0, 0, -1});
}

void CollectLeaves(const btDbvtNode& node, const btDbvtVolume& volume, std::vector<Shape*>& found) {
    if (!::Intersect(node.volume, volume)) return;
    if (node.isleaf()) return found.push_back(static_cast<Shape*>(node.data));
    for (const btDbvtNode* child : node.childs) CollectLeaves(*child, volume, found);
}

/// Filing this many static shapes at once, as a new scene does, is worth rebuilding the tree.
constexpr size_t kShapesWorthRebuild = 200;
/// How much larger than the box asked about a kept search is made, and how many are kept.
constexpr float kStaticSearchMargin = 8;
constexpr size_t kStaticSearchesKept = 16;
/// How much larger than the box asked about a kept search of the place around a body is made: enough for a
/// car's four sides and the ray under it.
constexpr float kNearbySearchMargin = 3;
/// How much larger than a search of the place around a body the list of the static shapes around it is made,
/// so that it holds for the body's next steps too, and how many lists are kept: enough for each car and a few
/// more askers. Much larger, and a car's sides would less often find the walls' triangles far from the list.
constexpr float kStaticsAroundMargin = 3;
constexpr size_t kStaticsAroundKept = 16;

/// How much larger than a kept search of the place around a body the box is that its meshes are asked about
/// for a box within it. The mesh may turn the box to its own axes, which rounds; this is far more than that.
constexpr float kMeshApartMargin = 0.5f;

bool Contains(const Aabb& outer, const Aabb& inner) {
    return outer.min.x <= inner.min.x && inner.max.x <= outer.max.x && outer.min.y <= inner.min.y &&
           inner.max.y <= outer.max.y && outer.min.z <= inner.min.z && inner.max.z <= outer.max.z;
}

/// False when no part of the shape comes within the bounds, which rules out an overlap with a box within
/// them. A triangle of a mesh must come within them too, and be found by a search of the mesh for them; a box
/// within them finds no triangle that they do not.
bool MayReach(const Aabb& bounds, const Shape& shape) {
    if (!bounds.Overlaps(shape.convex.bounds)) return false;
    if (!shape.triangles) return true;
    static thread_local std::vector<const Convex*> triangles;
    triangles.clear();
    shape.triangles->Collect(bounds, triangles);
    return std::ranges::any_of(triangles, [&](const Convex* each) { return bounds.Overlaps(each->bounds); });
}

}  // namespace

/// The box of a body's radius about its object's origin. It holds while the object's count of stalings is the
/// one read with the position: any move at or above the object changes it, and so does nothing else.
struct Simulation::Placing {
    Body* body;
    const SceneObject* object;
    const RigidBody* state;                      ///< The body's, at hand for a search that leaves it out.
    std::uint64_t stalings = ~std::uint64_t{0};  // Never a real count, so a new placing is worked out first.
    Aabb bounds;
    /// The bounds' corners in lanes, for a search that tries every other body: most lie apart from it on one
    /// axis or another in no order that a branch per axis could foresee, and these are tried with one.
    Lanes least{}, most{};

    bool Meets(Lanes min, Lanes max) const { return BoxesMeet(min, max, least, most); }
};

/// The static shapes whose leaves meet a box, in order. A box within it meets only those of them. Static
/// shapes stay where they were filed, so the list holds for any box within it, whoever asks and however the
/// bodies have moved, until the static tree changes, which drops it. A car asks about much the same place
/// step after step, and most steps find its last list still holding.
struct Simulation::StaticsAround {
    /// A static shape found, and for a mesh, whether any part of it comes within the box a little larger
    /// than the list's: when none does, none comes within a box inside it either, whatever the box asks
    /// for. A car's sides mostly lie far from the walls, whose bounds hold the whole track, and then pass
    /// over them without a look. A mesh is placed anew only when it is filed anew, which drops the list.
    struct Static {
        Shape* shape;
        enum class Reach : std::uint8_t { Unknown, Near, Far } reach = Reach::Unknown;
    };

    const RigidBody* asker = nullptr;  ///< The last to be answered from it, whose list is looked at first.
    Aabb box;
    std::vector<Static> statics;

    bool MayReach(const Aabb& asked, Static& found) {
        const Shape& shape = *found.shape;
        if (!asked.Overlaps(shape.convex.bounds)) return false;
        if (!shape.triangles) return true;
        if (found.reach == Static::Reach::Unknown) {
            const bool near = physics::MayReach(box.Grown(kMeshApartMargin), shape);
            found.reach = near ? Static::Reach::Near : Static::Reach::Far;
        }
        return found.reach == Static::Reach::Near && physics::MayReach(asked, shape);
    }
};

/// What a search of a box found, leaving out one body: the static shapes around it, and the placings of the
/// other bodies that meet it, in order. A box within it meets only those of them, so it is answered from them
/// just as by a search of its own, while what they were found among stays as it was: it is dropped with the
/// static searches and the placings, and of no use once any other body has moved. Layers, triggers and
/// destruction are read anew for each box.
struct Simulation::NearbySearch {
    const RigidBody* except = nullptr;
    Aabb box;
    /// The count of all objects' stalings when the other bodies' placings last matched their objects. While
    /// it holds, no object has moved since, and the placings need not be looked at: most boxes are asked
    /// about one after another, with nothing moved in between.
    std::uint64_t placedAt = 0;
    /// Holds a box within this search's, but may be older and lie elsewhere; each box asked about is within
    /// both.
    StaticsAround* around = nullptr;
    std::vector<const Placing*> placed;

    bool Answers(const Aabb& asked, const RigidBody* leftOut, std::span<const Placing> placings) {
        // One not yet made answers nothing, not even a box of no size at the origin.
        if (!around || leftOut != except || !Contains(box, asked)) return false;
        if (SceneObject::AllStalings() == placedAt) return true;
        const bool moved = std::ranges::any_of(placings, [&](const Placing& each) {
            return each.object->Stalings() != each.stalings && each.state != except;
        });
        if (!moved) placedAt = SceneObject::AllStalings();
        return !moved;
    }
};

struct Simulation::StaticSearch {
    btDbvtVolume volume;
    std::vector<const btDbvtNode*> found;
};

Simulation& Simulation::Current() {
    return World::Current().Local<Simulation>();
}

Simulation::Simulation() : statics(std::make_unique<btDbvt>()) {
    // A search points at its list of the static shapes around it, so there is room for all from the start.
    staticsAround.reserve(kStaticsAroundKept);
    World& world = World::Current();
    world.OnPhase(Phase::BeforeSteps, [this] { ShowTruePoses(); });
    world.OnPhase(Phase::Physics, [this] { Step(); });
    world.OnPhase(Phase::AfterSteps, [this] { ShowDrawnPoses(); });
}

Simulation::~Simulation() = default;

void Simulation::Add(Collider& collider) {
    collider.shape = &shapes.try_emplace(&collider, collider, nextShapeId++).first->second;
    Queue(*collider.shape);
}

void Simulation::Remove(Collider& collider) {
    Unfile(*std::exchange(collider.shape, nullptr));
    shapes.erase(&collider);
}

void Simulation::NoteChanged(Shape& shape) {
    shape.stale = true;
    // A shape that moved with its body is placed again where it is; only the others are filed anew. Most
    // are on the body's object or a child of it, which is told at a glance. This is called for every move
    // of every shape, so the filing is kept apart, and this way stays short.
    if (const SceneObject* bodyObject = shape.bodyObject) {
        const SceneObject& object = shape.object;
        if (&object == bodyObject || object.Parent() == bodyObject || object.IsWithin(*bodyObject)) return;
    }
    QueueChanged(shape);
}

void Simulation::QueueChanged(Shape& shape) {
    Current().Queue(shape);
}

void Simulation::Add(RigidBody& body) {
    auto added = std::make_unique<Body>(body);
    bodyOn[&body.Object()] = body.simulated = added.get();
    const auto place =
        std::ranges::upper_bound(bodies, added->depth, {}, [](const auto& each) { return each->depth; });
    bodies.insert(place, std::move(added));
    ForgetPlacings();
    QueueAllBelow(body.Object());
}

void Simulation::Remove(RigidBody& body) {
    Body* removed = std::exchange(body.simulated, nullptr);
    for (Shape* shape : std::vector(removed->shapes)) {
        Unfile(*shape);
        Queue(*shape);
    }
    bodyOn.erase(&body.Object());
    std::erase_if(bodies, [removed](const auto& each) { return each.get() == removed; });
    ForgetPlacings();
}

void Simulation::Add(Joint& joint) {
    links.emplace_back(joint);
}

void Simulation::Remove(Joint& joint) {
    std::erase_if(links, [&](const Link& link) { return link.joint == &joint; });
    if (Body* freed = BodyOf(joint.Object().Get<RigidBody>())) freed->stillSeconds = 0;
}

void Simulation::Queue(Shape& shape) {
    if (!std::exchange(shape.queued, true)) queue.emplace_back(shape.collider);
}

void Simulation::QueueAllBelow(const SceneObject& object) {
    for (const Collider* collider : object.GetAllInChildren<Collider>()) {
        if (collider->shape) Queue(*collider->shape);
    }
}

void Simulation::Unfile(Shape& shape) {
    if (shape.leaf || shape.body) WakeWithin(shape.reach);
    if (shape.leaf) {
        statics->remove(std::exchange(shape.leaf, nullptr));
        ForgetStaticSearches();
    }
    shape.bodyObject = nullptr;
    if (Body* body = std::exchange(shape.body, nullptr)) {
        std::erase(body->shapes, &shape);
        Unmeasure(*body);
    }
}

void Simulation::Unmeasure(Body& body) {
    // Its radius changes only when it is measured, which it is anew only after this or a change of scale,
    // which moves the object.
    body.measured = false;
    ForgetPlacings();
}

void Simulation::ForgetPlacings() {
    measuredAt = ~std::uint64_t{0};
    placings.clear();
    nearbySearch.reset();
}

Body* Simulation::OwnerOf(const Shape& shape) const {
    for (const SceneObject* object = &shape.collider.Object(); object; object = object->Parent()) {
        if (const auto found = bodyOn.find(object); found != bodyOn.end()) return found->second;
    }
    return nullptr;
}

void Simulation::FileQueued() {
    for (const Collider* collider : queue) {
        Shape* shape = collider ? collider->shape : nullptr;
        if (!shape || !std::exchange(shape->queued, false)) continue;
        Unfile(*shape);
        shape->body = OwnerOf(*shape);
        if (shape->body) shape->bodyObject = &shape->body->state.Object();
        shape->stale = true;
        shape->Place();
        shape->reach = shape->convex.bounds;
        if (shape->body) {
            shape->body->shapes.push_back(shape);
            Unmeasure(*shape->body);
            shape->body->stillSeconds = 0;
        } else {
            shape->leaf = statics->insert(VolumeOf(shape->reach), shape);
            ForgetStaticSearches();
            WakeWithin(shape->reach);
        }
    }
    if (queue.size() >= kShapesWorthRebuild) statics->optimizeTopDown(8);
    queue.clear();
}

void Simulation::WakeWithin(const Aabb& box) {
    for (const auto& body : bodies) {
        if (body->stillSeconds > 0 && body->reach.Overlaps(box)) body->stillSeconds = 0;
    }
}

void Simulation::ForgetStaticSearches() {
    staticSearches.clear();
    nextStaticSearch = 0;
    staticsAround.clear();
    nextStaticsAround = 0;
    nearbySearch.reset();
}

void Simulation::CollectStatics(const Aabb& box, std::vector<Shape*>& found, size_t* lastSearch) {
    if (!statics->m_root) return;
    // A leaf is found by the tree exactly when its volume meets the box, as every node's volume holds those
    // below it. So any kept search whose volume holds the box's gives the same answer.
    const btDbvtVolume volume = VolumeOf(box);
    const auto holds = [&](const StaticSearch& search) { return search.volume.Contain(volume); };
    StaticSearch* search = nullptr;
    if (lastSearch && *lastSearch < staticSearches.size() && holds(staticSearches[*lastSearch])) {
        search = &staticSearches[*lastSearch];
    } else if (const auto kept = std::ranges::find_if(staticSearches, holds); kept != staticSearches.end()) {
        search = &*kept;
    }
    if (!search) {
        if (staticSearches.size() < kStaticSearchesKept) staticSearches.emplace_back();
        search = &staticSearches[nextStaticSearch++ % staticSearches.size()];
        search->volume = VolumeOf(box.Grown(kStaticSearchMargin));
        static thread_local std::vector<Shape*> wider;
        wider.clear();
        CollectLeaves(*statics->m_root, search->volume, wider);
        // The tree's layout may depend on addresses, and the order of contacts must not. Kept in order, the
        // search hands out what it found in order too.
        std::ranges::sort(wider, {}, &Shape::id);
        search->found.clear();
        for (const Shape* shape : wider) search->found.push_back(shape->leaf);
    }
    if (lastSearch) *lastSearch = static_cast<size_t>(search - staticSearches.data());
    for (const btDbvtNode* leaf : search->found) {
        if (Meet(leaf->volume, volume)) found.push_back(static_cast<Shape*>(leaf->data));
    }
}

Simulation::StaticsAround& Simulation::StaticsWithin(const Aabb& box, const RigidBody* asker) {
    const auto holds = [&](const StaticsAround& each) { return Contains(each.box, box); };
    auto kept = std::ranges::find(staticsAround, asker, &StaticsAround::asker);
    if (kept == staticsAround.end() || !holds(*kept)) kept = std::ranges::find_if(staticsAround, holds);
    if (kept != staticsAround.end()) {
        kept->asker = asker;
        return *kept;
    }
    if (staticsAround.size() < kStaticsAroundKept) staticsAround.emplace_back();
    StaticsAround& around = staticsAround[nextStaticsAround++ % staticsAround.size()];
    around.asker = asker;
    around.box = box.Grown(kStaticsAroundMargin);
    static thread_local std::vector<Shape*> statics;
    statics.clear();
    CollectStatics(around.box, statics);
    around.statics.clear();
    for (Shape* shape : statics) around.statics.push_back({shape});
    return around;
}

Simulation::NearbySearch& Simulation::SearchAround(const Aabb& box, const RigidBody* except) {
    if (!nearbySearch) nearbySearch = std::make_unique<NearbySearch>();
    NearbySearch& search = *nearbySearch;
    if (search.Answers(box, except, placings)) return search;
    search.except = except;
    search.box = box.Grown(kNearbySearchMargin);
    search.around = &StaticsWithin(search.box, except);
    if (placings.size() != bodies.size()) {
        placings.clear();
        for (const auto& body : bodies) placings.push_back({body.get(), &body->state.Object(), &body->state});
    }
    search.placed.clear();
    const Lanes min = physics::LanesOf(search.box.min), max = physics::LanesOf(search.box.max);
    for (Placing& placing : placings) {
        // The body left out is neither measured nor placed, so that searches leave it as it was.
        if (placing.state == except) continue;
        Body& body = *placing.body;
        if (placing.object->Stalings() != placing.stalings) {
            // Measured anew after a change of scale too, which moves the object: the kept radius is then
            // never older than its placing.
            body.Measure();
            const Vec3 position = placing.object->Position();
            placing.bounds = Aabb{position, position}.Grown(body.radius);
            placing.least = physics::LanesOf(placing.bounds.min);
            placing.most = physics::LanesOf(placing.bounds.max);
            placing.stalings = placing.object->Stalings();
        }
        if (placing.Meets(min, max)) search.placed.push_back(&placing);
    }
    search.placedAt = SceneObject::AllStalings();
    return search;
}

void Simulation::CollectNearby(const Aabb& box, LayerMask mask, std::vector<Shape*>& found,
                               const RigidBody* except, bool reachingOnly) {
    FileShapes();
    NearbySearch& search = SearchAround(box, except);
    // One pass over what the search found: a shape is read, placed and ruled out in turn, as each of these
    // reads only the shape itself.
    const auto keep = [&](Shape& shape) {
        if (!(mask & MaskOf(shape.Layer())) || shape.collider.isTrigger || shape.collider.IsBeingDestroyed())
            return false;
        shape.Place();
        return true;
    };
    const size_t before = found.size();
    const btDbvtVolume volume = VolumeOf(box);
    StaticsAround& around = *search.around;
    for (StaticsAround::Static& each : around.statics) {
        if (reachingOnly && each.reach == StaticsAround::Static::Reach::Far) continue;
        Shape& shape = *each.shape;
        if (!Meet(shape.leaf->volume, volume) || !keep(shape)) continue;
        if (!reachingOnly || around.MayReach(box, each)) found.push_back(&shape);
    }
    // The tree's layout may depend on addresses, and the order of contacts must not.
    if (before > 0) std::ranges::sort(found, {}, &Shape::id);
    for (const Placing* placing : search.placed) {
        if (!box.Overlaps(placing->bounds)) continue;
        for (Shape* shape : placing->body->shapes) {
            if (keep(*shape) && (!reachingOnly || physics::MayReach(box, *shape))) found.push_back(shape);
        }
    }
}

void Simulation::CollectStaticSolids(const Aabb& box, LayerMask mask, std::vector<Shape*>& found) {
    const size_t before = found.size();
    // In order of their ids, as the kept search that answers hands them out.
    CollectStatics(box, found);
    found.erase(std::remove_if(found.begin() + static_cast<std::ptrdiff_t>(before), found.end(),
                               [mask](const Shape* shape) {
                                   // As `CollectNearby` leaves them out.
                                   return !(mask & MaskOf(shape->Layer())) || shape->collider.isTrigger ||
                                          shape->collider.IsBeingDestroyed();
                               }),
                found.end());
}

void Simulation::MeasureBodies() {
    FileShapes();
    // Asked by every car each frame, and seldom with anything to measure: nothing, while no object has moved
    // and no body has come or been unmeasured since the last time.
    if (SceneObject::AllStalings() == measuredAt) return;
    for (const auto& body : bodies) {
        if (!body->IsMeasured()) body->Measure();
    }
    measuredAt = SceneObject::AllStalings();
}

}  // namespace skidline::physics
