#pragma once

#include "engine/spline/spline.h"

namespace skidline {

class DriftController;

/// The rule by which a car works through a spline's points: strictly in order, from where the grid stands.
namespace NodeOrder {

enum class Passage { OutOfOrder, Advanced, ReachedOpenEnd };

/// The grid stands before a circuit's last point, or between an open line's first two.
void Begin(const Spline& line, bool isCircuit, int& last, int& next);
/// Moves `last` and `next` on when `point` is the one expected, except at the end of an open line.
Passage Pass(const Spline& line, bool isCircuit, int point, int& last, int& next);
/// Makes the car steer at the `next` node.
void Aim(DriftController& car, const Spline& line, int last, int next);

}  // namespace NodeOrder

}  // namespace skidline
