#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/scene_object.h"

namespace skidline {

class ParticleSystem;

Template WheelSmokeTemplate();
/// The flakes that fly as a panel comes loose.
Template PanelChipsTemplate();

/// Flames that leave `exhaust` along its forward axis while they play.
std::vector<Ref<ParticleSystem>> AddNitroFlame(SceneObject& exhaust);
/// One flash of coloured light each time it is played.
ParticleSystem& AddLampFlash(SceneObject& lamp, Color color);
/// The fire, smoke and sparks of a wreck, which go off when played.
std::vector<Ref<ParticleSystem>> AddExplosion(SceneObject& center);

}  // namespace skidline
