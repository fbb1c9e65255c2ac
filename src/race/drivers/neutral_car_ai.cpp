/*
 * Drives a traffic car from node to node. `StartRace` binds the car to its spline once and
 * releases it; each passed node then goes through `NodeOrder::Pass`, which either leads to a new
 * aim or, at the end of an open line, to `EndOfRace`.
 */
#include "race/drivers/neutral_car_ai.h"

#include "race/drivers/node_order.h"
#include "vehicle/drift_controller.h"

namespace skidline {

void NeutralCarAI::StartRace() {
    // Its trigger fires again in every lap; bound afresh, a car under way would turn back to its first node.
    if (!startRace) InitialiseCar();
    car->isRaceStarted = true;
}

void NeutralCarAI::InitialiseCar() {
    startRace = true;
    car = Object().Require<DriftController>();
    carProjectorAI->SetSpline(aiPath);
    // Unsubscribing first keeps a repeated initialisation from handling each node twice.
    carProjectorAI->onNodesPassed.Unsubscribe(this);
    carProjectorAI->onNodesPassed.Subscribe(this, &NeutralCarAI::OnNodeCrosedAI);
    NodeOrder::Begin(*aiPath, isCirleLevel, lastTarget, nextTarget);
    NodeOrder::Aim(*car, *aiPath, lastTarget, nextTarget);
}

void NeutralCarAI::OnNodeCrosedAI(std::span<const int> passed) {
    // `EndOfRace` leaves the subscription in place, so nodes passed after it are ignored here.
    if (!startRace) return;
    switch (NodeOrder::Pass(*aiPath, isCirleLevel, passed.front(), lastTarget, nextTarget)) {
        case NodeOrder::Passage::Advanced: NodeOrder::Aim(*car, *aiPath, lastTarget, nextTarget); break;
        case NodeOrder::Passage::ReachedOpenEnd: EndOfRace(); break;
        case NodeOrder::Passage::OutOfOrder: break;
    }
}

void NeutralCarAI::EndOfRace() {
    if (car) car->isRaceStarted = false;
    startRace = false;
}

}  // namespace skidline
