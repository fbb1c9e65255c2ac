#include "engine/physics/box_overlap_detector.h"

#include "engine/physics/internal/simulation.h"

namespace skidline {
namespace {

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
    const physics::Aabb bounds = physics::BoxBounds(toWorld, center, size);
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
