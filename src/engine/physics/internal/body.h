#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/physics/internal/shape.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"

namespace skidline::physics {

struct Pose {
    Vec3 position;
    Quat rotation;
};

/// An enabled rigid body, as the physics holds it.
struct Body {
    explicit Body(RigidBody& source);

    RigidBody& state;
    SceneObject& object;  ///< The state's, at hand: asked several times a frame whether it has moved.
    std::vector<Shape*> shapes;
    int depth = 0;  ///< Of its object in the scene.
    int index = 0;  ///< Among this step's bodies.

    Pose pose;      ///< The object's true pose,
    Pose previous;  ///< the one a step earlier,
    Pose shown;     ///< and the one that the object was last given.
    /// The object's count of stalings when `shown` was read from it: while it holds, the object stands where
    /// it was shown, and game code has not moved it.
    std::uint64_t shownStalings = 0;

    // Measured from the shapes
    bool measured = false;
    Vec3 measuredScale;
    /// The object's count of stalings when it was last measured, or found to need no measuring: while it
    /// holds, nothing has moved or scaled the object since.
    std::uint64_t measuredStalings = 0;
    Vec3 middle;       ///< Of the solid shapes, in the object's axes.
    Vec3 gyration{1};  ///< Inertia for a mass of 1.
    float radius = 0;  ///< Around the object's origin; holds all shapes.

    Aabb reach;           ///< All that its shapes may touch in this step.
    float spinReach = 0;  ///< How far its turning may move a surface in this step.
    float stillSeconds = 0;
    bool asleep = false;
    /// The kept search of the static shapes that last answered for its reach, to be tried first.
    size_t staticSearch = 0;

    /// What the meshes that its reach last met found near it, kept for its next steps.
    TriangleTree::Near& NearOf(const TriangleTree& mesh);

    /// How far it goes in a step at its present velocity.
    Vec3 Motion() const { return state.velocity * Time::kFixedStep; }
    /// `RigidBody::LocalCenter` and `Inertia` as this step measured them, for use within the step, where
    /// nothing can change them.
    Vec3 Center() const { return state.centerOfMass != Vec3() ? state.centerOfMass : middle; }
    Vec3 Inertia() const { return gyration * state.inertiaScale * state.mass; }
    void Measure();
    /// Whether `Measure` would find nothing to do, at a glance.
    bool IsMeasured() const { return measured && object.Stalings() == measuredStalings; }
    /// Adopts what game code did to the object's pose. A small change within the fixed steps is drawn as
    /// movement, any other as a jump.
    void TakePose(bool withinSteps) {
        // Asked three times a frame of every body, and seldom with anything to adopt.
        if (!state.isKinematic && object.Stalings() != shownStalings) AdoptPose(withinSteps);
    }
    void Show(const Pose& value);
    /// Shows `pose`. Between steps the body is drawn elsewhere and then shown where it truly is again, which
    /// puts back what showing that pose left the last time.
    void ShowTrue();
    /// Decides whether it sleeps through this step; if not, applies forces and finds its reach.
    void BeginStep();
    void Wake();

private:
    /// What the last showing of `pose` left.
    struct Showing {
        /// Saves the object's pose straight into its place here, with no copy: the saved pose is large, and
        /// saved anew after every step that moves the body.
        Showing(const Pose& value, const Pose& shown, const SceneObject& object)
            : value(value), shown(shown), saved(object.SavePose()) {}

        Pose value;
        Pose shown;
        SceneObject::SavedPose saved;
    };

    bool MovesObject() const;
    void AdoptPose(bool withinSteps);
    void FollowObject();
    void Accelerate();
    void FindReach();

    std::optional<Showing> trueShowing;
    /// A body comes near a few meshes at a time: a car the road and the walls beside it.
    struct NearMesh {
        const TriangleTree* mesh = nullptr;
        TriangleTree::Near near;
    };
    std::array<NearMesh, 4> nearMeshes;
    size_t nextNearMesh = 0;  ///< The one to replace when another mesh comes near.
};

}  // namespace skidline::physics
