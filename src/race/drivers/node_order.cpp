/*
 * Holds the node-order rule as free functions; the caller keeps `last` and `next`.
 */
#include "race/drivers/node_order.h"

#include "vehicle/drift_controller.h"

namespace skidline::NodeOrder {

void Begin(const Spline& line, bool isCircuit, int& last, int& next) {
    // With 8 points a circuit begins at last 6, next 7, and an open line at last 0, next 1.
    next = isCircuit ? line.PointCount() - 1 : 1;
    last = next - 1;
}

Passage Pass(const Spline& line, bool isCircuit, int point, int& last, int& next) {
    if (point != next) return Passage::OutOfOrder;
    if (!isCircuit && point == line.PointCount() - 1) return Passage::ReachedOpenEnd;
    last = point;
    // Wraps on a circuit: after point 7 of 8 comes 0.
    next = (point + 1) % line.PointCount();
    return Passage::Advanced;
}

void Aim(DriftController& car, const Spline& line, int last, int next) {
    car.lastTrigger = line.Node(last);
    car.Target = line.Node(next);
}

}  // namespace skidline::NodeOrder
