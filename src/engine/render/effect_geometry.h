#pragma once

#include <vector>

#include "engine/render/scene_view.h"

namespace skidline {

/// A corner of a soft-edged shape in the world.
struct EffectVertex {
    Vec3 position;
    Vec3 falloff;  ///< x and y within a disc of radius 1, outside which it is clear; z hardens that edge.
    Color color;   ///< Multiplied by its alpha. With an alpha of 0 it adds light.
};

// Each appends what the view shows. Quads are four corners in order around them.

void AppendSkidMarkQuads(const SceneView& view, std::vector<EffectVertex>& quads);
void AppendTrailQuads(const SceneView& view, std::vector<EffectVertex>& quads);
/// Farthest first.
void AppendParticleQuads(const SceneView& view, std::vector<EffectVertex>& quads);
void AppendDebugLines(std::vector<EffectVertex>& lineEnds);

}  // namespace skidline
