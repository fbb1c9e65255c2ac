#include "engine/physics/box_overlap_detector.h"

#include "engine/physics/internal/simulation.h"

namespace skidline {
namespace {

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
    simulation = &physics::Simulation::Current();
    carrier = Object().GetInParent<RigidBody>();
}

void BoxOverlapDetector::OnFixedStep() {
    static thread_local physics::Convex box;
    static thread_local std::vector<physics::Shape*> nearby;
    const physics::Aabb bounds = physics::BoxBounds(BoundsMatrix(Object()), center, size);
    nearby.clear();
    // The box itself costs more to build than to rule out the shapes that come near it but not within it.
    simulation->CollectReaching(bounds, layers, nearby, carrier);
    if (nearby.empty() && inside.empty()) return;

    before.swap(inside);
    inside.clear();
    if (!nearby.empty()) box.SetBox(Object().LocalToWorld(), center, size);
    for (const physics::Shape* shape : nearby) {
        if (simulation->Overlaps(box, *shape)) inside.emplace_back(shape->collider);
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
