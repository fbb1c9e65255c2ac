/*
 * Keeps the physics' copy of a rigid body in line with its scene object and readies it for each
 * step. BeginStep lets a body that has been still for long enough sleep; otherwise it measures the
 * shapes, applies forces and finds the space that they may touch. AdoptPose takes in moves by game
 * code, while Show and ShowTrue write poses out and record them in `shown`, against which the next
 * such move is told.
 */
#include "engine/physics/internal/body.h"

#include "engine/physics/internal/lanes.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"

namespace skidline::physics {
namespace {

constexpr float kDt = Time::kFixedStep;
constexpr float kStillSpeed = 0.05f;
constexpr float kSecondsToFallAsleep = 1;
/// A move by game code of more than this is a teleport.
constexpr float kLongestNudge = 1;

Pose PoseOf(const SceneObject& object) {
    return {object.Position(), object.Rotation()};
}

bool SamePose(const Pose& a, const Pose& b) {
    return SameBits(a.position, b.position) && SameBits(a.rotation, b.rotation);
}

}  // namespace

Body::Body(RigidBody& source)
    : state(source), object(source.Object()), pose(PoseOf(object)), previous(pose), shown(pose) {
    shownStalings = object.Stalings();
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) ++depth;
}

void Body::Measure() {
    if (IsMeasured()) return;
    // Noted even when the scale turns out unchanged, so that IsMeasured can answer at a glance
    // until the object is next staled.
    measuredStalings = object.Stalings();
    const Vec3 scale = object.WorldScale();
    if (measured && scale == measuredScale) return;
    measured = true;
    measuredScale = scale;
    const Pose now = PoseOf(object);
    std::optional<Aabb> solid;
    radius = 0;
    for (Shape* shape : shapes) {
        shape->Place();
        for (const Vec3& corner : shape->convex.corners) {
            const Vec3 local = glm::conjugate(now.rotation) * (corner - now.position);
            // Triggers count toward the radius, since the reach has to cover them too, but not
            // toward the box that gives the centre and inertia.
            radius = std::max(radius, glm::length(local) + shape->convex.radius);
            const Aabb around = Aabb{local, local}.Grown(shape->convex.radius);
            if (!shape->collider.isTrigger) solid = solid ? solid->Union(around) : around;
        }
    }
    const Aabb box = solid.value_or(Aabb().Grown(0.5f));
    middle = (box.min + box.max) / 2.0f;
    // The inertia of a solid box of mass 1: a size of 2 by 1 by 4 gives 17/12, 20/12 and 5/12. The
    // least size of 0.1 keeps a flat or thin body's inertia above zero.
    const Vec3 size = glm::max(box.max - box.min, 0.1f), squared = size * size;
    gyration = Vec3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) / 12.0f;
}

void Body::AdoptPose(bool withinSteps) {
    const Pose now = PoseOf(object);
    // Compared with `shown`, not `pose`, as the object may be drawn away from its true pose. Only
    // the part that changed is adopted; the other keeps its true value.
    const bool moved = now.position != shown.position, turned = now.rotation != shown.rotation;
    if (!moved && !turned) return;
    if (moved) pose.position = now.position;
    if (turned) pose.rotation = now.rotation;
    // For a small nudge within the steps `previous` keeps its position, so the move is drawn as
    // motion. A jump brings it along.
    if (!withinSteps || glm::distance(now.position, shown.position) > kLongestNudge) {
        if (moved) previous.position = pose.position;
        previous.rotation = pose.rotation;
    }
    shown = now;
    shownStalings = object.Stalings();
    stillSeconds = 0;
}

bool Body::MovesObject() const {
    // A kinematic body follows its object, and a sleeping one stays where it is unless its parent moves it.
    return !state.isKinematic && !(asleep && !object.Parent());
}

void Body::Show(const Pose& value) {
    if (!MovesObject()) return;
    object.SetPose(value.position, value.rotation);
    shown = PoseOf(object);
    shownStalings = object.Stalings();  // Read after the pose, which is then up to date.
}

void Body::ShowTrue() {
    if (!MovesObject()) return;
    // The saved pose serves only while `pose` has the very same bits and the object accepts it;
    // otherwise the pose is set and saved afresh.
    if (trueShowing && SamePose(trueShowing->value, pose) && object.RestorePose(trueShowing->saved)) {
        shown = trueShowing->shown;
        shownStalings = object.Stalings();  // The restored pose is up to date.
        return;
    }
    object.SetPose(pose.position, pose.rotation);
    shown = PoseOf(object);
    shownStalings = object.Stalings();
    trueShowing.emplace(pose, shown, object);
}

void Body::BeginStep() {
    // Comes first, as it works out the velocities that the test for stillness reads.
    if (state.isKinematic) FollowObject();
    const bool pushed = state.pendingForce != Vec3() || state.pendingTorque != Vec3();
    const bool still =
        glm::length(state.velocity) < kStillSpeed && glm::length(state.angularVelocity) < kStillSpeed;
    // A pending push resets the count, so a sleeping body wakes for it and the early return below
    // leaves no push unapplied.
    stillSeconds = still && !pushed ? stillSeconds + kDt : 0;
    asleep = stillSeconds > kSecondsToFallAsleep;
    if (asleep) {
        state.velocity = state.angularVelocity = {};
        previous = pose;
        return;
    }
    Measure();
    if (!state.isKinematic) Accelerate();
    state.pendingForce = state.pendingTorque = {};
    FindReach();
}

TriangleTree::Near& Body::NearOf(const TriangleTree& mesh) {
    // The slots are replaced in turn, so a fifth mesh takes the place of the first. The returned
    // reference serves its mesh only until then.
    for (NearMesh& each : nearMeshes) {
        if (each.mesh == &mesh) return each.near;
    }
    // What the one replaced holds is of another mesh's searches, and answers nothing for this one.
    NearMesh& replaced = nearMeshes[nextNearMesh++ % nearMeshes.size()];
    replaced.mesh = &mesh;
    return replaced.near;
}

void Body::Wake() {
    if (!std::exchange(asleep, false)) return;
    // BeginStep skipped both of these for the sleeping body, so its measures and reach may be out
    // of date.
    Measure();
    FindReach();
}

void Body::FollowObject() {
    previous = std::exchange(pose, PoseOf(object));
    shown = pose;
    shownStalings = object.Stalings();
    state.velocity = (pose.position - previous.position) / kDt;
    const Quat turn = pose.rotation * glm::conjugate(previous.rotation);
    // For a small turn the quaternion's vector part is half the angle along the axis, hence the 2.
    // A negative w stands for the same turn the long way round, and the sign flip takes the short
    // way.
    state.angularVelocity = Vec3(turn.x, turn.y, turn.z) * ((turn.w < 0 ? -2 : 2) / kDt);
    if (pose.position != previous.position || pose.rotation != previous.rotation) stillSeconds = 0;
}

void Body::Accelerate() {
    if (state.useGravity) state.velocity += Physics::kGravity * kDt;
    // The pending force is added as a change of velocity, with no mass or step applied here. The
    // clamp lets strong damping stop the body but not reverse it.
    state.velocity = (state.velocity + state.pendingForce) * Clamp01(1 - state.linearDamping * kDt);
    state.angularVelocity =
        (state.angularVelocity + state.pendingTorque) * Clamp01(1 - state.angularDamping * kDt);
    // Moving from zero toward the velocity by at most the maximum caps its length and keeps its
    // direction.
    state.angularVelocity = MoveTowards({}, state.angularVelocity, state.maxAngularVelocity);
}

void Body::FindReach() {
    spinReach = glm::length(state.angularVelocity) * radius * kDt;
    // As each shape's bounds `Swept` by the motion and `Grown` by the margin, and their `Union`, by lanes.
    const Lanes motion = LanesOf(Motion());
    const float margin = kSkin + spinReach;
    // Starting from the position gives a body without shapes a reach of that single point.
    Lanes low = LanesOf(pose.position), high = low;
    for (Shape* shape : shapes) {
        // Has to come before the bounds are read, which would otherwise be those of an earlier
        // pose.
        shape->PlaceBounds();
        const Lanes min = LanesOf(shape->convex.bounds.min), max = LanesOf(shape->convex.bounds.max);
        const Lanes shapeLow = Min(min, min + motion) - margin, shapeHigh = Max(max, max + motion) + margin;
        shape->reach = {ToVec3(shapeLow), ToVec3(shapeHigh)};
        low = Min(low, shapeLow);
        high = Max(high, shapeHigh);
    }
    reach = {ToVec3(low), ToVec3(high)};
}

}  // namespace skidline::physics
