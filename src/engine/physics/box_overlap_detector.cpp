#include "engine/physics/box_overlap_detector.h"

#include "engine/physics/internal/simulation.h"

namespace skidline {
namespace {

/// The bounds that `Convex::SetBox` gives the box, to the bit, for a fraction of its work.
physics::Aabb BoundsOfBox(const Mat4& toWorld, Vec3 center, Vec3 size) {
    const Vec3 middle(toWorld * Vec4(center, 1));
    const Vec3 x = Vec3(toWorld[0]) * (size.x / 2), y = Vec3(toWorld[1]) * (size.y / 2),
               z = Vec3(toWorld[2]) * (size.z / 2);
    const Vec3 extents = glm::abs(x) + glm::abs(y) + glm::abs(z);
    return {middle - extents, middle + extents};
}

/// False when no part of the shape comes within the bounds, which rules out an overlap with the box.
bool MayReach(const physics::Aabb& bounds, const physics::Shape& shape) {
    if (!bounds.Overlaps(shape.convex.bounds)) return false;
    if (!shape.triangles) return true;
    static thread_local std::vector<const physics::Convex*> triangles;
    triangles.clear();
    shape.triangles->Collect(bounds, triangles);
    return std::ranges::any_of(triangles,
                               [&](const physics::Convex* each) { return bounds.Overlaps(each->bounds); });
}

}  // namespace

void BoxOverlapDetector::OnStart() {
    carrier = Object().GetInParent<RigidBody>();
}

void BoxOverlapDetector::OnFixedStep() {
    static thread_local physics::Convex box;
    static thread_local std::vector<physics::Shape*> nearby;
    auto& simulation = physics::Simulation::Current();
    const Mat4 toWorld = Object().LocalToWorld();
    const physics::Aabb bounds = BoundsOfBox(toWorld, center, size);
    nearby.clear();
    simulation.CollectSolids(bounds, layers, nearby, carrier);
    // Most shapes found lie near the box but not within its bounds, and the box itself costs more to build
    // than to rule them out.
    std::erase_if(nearby, [&](const physics::Shape* shape) { return !MayReach(bounds, *shape); });
    if (nearby.empty() && inside.empty()) return;

    before.swap(inside);
    inside.clear();
    if (!nearby.empty()) box.SetBox(toWorld, center, size);
    for (const physics::Shape* shape : nearby) {
        if (simulation.Overlaps(box, *shape)) inside.emplace_back(shape->collider);
    }

    const auto raiseForMissing = [](Event<Collider&>& event, const auto& colliders, const auto& from) {
        for (Collider* collider : colliders) {
            if (collider && std::find(from.begin(), from.end(), collider) == from.end())
                event.Raise(*collider);
        }
    };
    raiseForMissing(left, before, inside);
    raiseForMissing(entered, inside, before);
}

}  // namespace skidline
