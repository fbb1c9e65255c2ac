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

/// What the box's bounds are worked out from. An object that stands where its parent does, as each side of a
/// car does, only composes the parent's matrix with the identity, which leaves every entry as it was but for
/// the sign of a zero. The bounds come out the same from either, and the object's own pose is left until the
/// box is built.
const Mat4& BoundsMatrix(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    const bool inPlace = parent && object.LocalPosition() == Vec3(0) &&
                         object.LocalRotation() == Quat(1, 0, 0, 0) && object.LocalScale() == Vec3(1);
    return inPlace ? parent->LocalToWorld() : object.LocalToWorld();
}

}  // namespace

void BoxOverlapDetector::OnStart() {
    carrier = Object().GetInParent<RigidBody>();
}

void BoxOverlapDetector::OnFixedStep() {
    static thread_local physics::Convex box;
    static thread_local std::vector<physics::Shape*> nearby;
    auto& simulation = physics::Simulation::Current();
    const physics::Aabb bounds = physics::BoxBounds(BoundsMatrix(Object()), center, size);
    nearby.clear();
    simulation.CollectSolids(bounds, layers, nearby, carrier);
    // Most shapes found lie near the box but not within its bounds, and the box itself costs more to build
    // than to rule them out.
    std::erase_if(nearby, [&](const physics::Shape* shape) { return !MayReach(bounds, *shape); });
    if (nearby.empty() && inside.empty()) return;

    before.swap(inside);
    inside.clear();
    if (!nearby.empty()) box.SetBox(Object().LocalToWorld(), center, size);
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
