/*
 * Passes a collision on to the car's sides: each listed side whose box holds the struck collider
 * loses the same health, worked out from the first contact's impulse.
 */
#include "vehicle/damage/car_hit_side_detection.h"

#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "vehicle/damage/raycast_car_side.h"

namespace skidline {
namespace {

constexpr float kImpulsePerHealth = 1000;

template <class T>
bool Holds(const std::vector<Ref<T>>& list, const T* item) {
    return std::ranges::find(list, item, &Ref<T>::Get) != list.end();
}

}  // namespace

void CarHitSideDetection::OnCollisionEnter(const Collision& hit) {
    if (hit.contacts.empty() || Time::Now() < nextHitTime) return;
    nextHitTime = Time::Now() + hitCooldown;

    hittedSides.clear();
    for (RaycastCarSide* side : sideTriggers) {
        // The last test keeps a side that is listed twice from being hit twice.
        if (side && Holds(side->triggeredColliders, hit.other) && !Holds(hittedSides, side)) {
            hittedSides.emplace_back(side);
        }
    }
    // An impulse of 7000 costs 7 health.
    const float damage = glm::length(hit.contacts.front().impulse) / kImpulsePerHealth;
    for (RaycastCarSide* side : hittedSides) side->Hit(damage);
}

}  // namespace skidline
