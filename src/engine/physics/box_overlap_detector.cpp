#include "engine/physics/box_overlap_detector.h"

#include "engine/physics/internal/simulation.h"

namespace skidline {

void BoxOverlapDetector::OnStart() {
    carrier = Object().GetInParent<RigidBody>();
}

void BoxOverlapDetector::OnFixedStep() {
    static thread_local physics::Convex box;
    static thread_local std::vector<physics::Shape*> nearby;
    auto& simulation = physics::Simulation::Current();
    box.SetBox(Object().LocalToWorld(), center, size);
    nearby.clear();
    simulation.CollectSolids(box.bounds, layers, nearby, carrier);

    std::vector<Ref<Collider>> before;
    before.swap(inside);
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
