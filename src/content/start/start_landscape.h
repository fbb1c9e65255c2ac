#pragma once

namespace skidline {

/// The start screen's backdrop, with its camera: a car drifts for ever round a ring road in the country.
void AddStartLandscape();

}  // namespace skidline
