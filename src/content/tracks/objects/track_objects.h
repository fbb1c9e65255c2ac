#pragma once

#include "engine/scene/template.h"

/// The things on a track that keep one size. Each stands on its origin and faces the way that the cars drive.
namespace skidline::TrackObjects {

/// Arrows on the road, in one of three strengths drawn for each race.
Template BoostPad();
/// A hovering bottle that gives a longer boost.
Template Nitro();
/// A circular saw in the road, which wrecks a car.
Template Blade();
/// A driven turnstile that knocks cars aside, and gives way to them.
Template Spinner();
/// A hovering arrow of a chain that shows the way.
Template Marker();
/// A fountain of sparks that waits to be played.
Template Fireworks();

}  // namespace skidline::TrackObjects
