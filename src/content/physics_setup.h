#pragma once

namespace skidline {

/// Tells the current world which layers meet, and what impacts sound and look like.
void SetUpPhysics();

}  // namespace skidline
