#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace skidline {

/// Gives the mesh renderer on its object an empty property block of its own.
class GpuInstancingEnabler : public Component {
private:
    void OnCreate() override { Object().Require<MeshRenderer>().propertyBlock.emplace(); }
};

}  // namespace skidline
