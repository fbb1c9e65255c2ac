#pragma once

namespace skidline {

/// Adds what every track scene needs besides the track and its `SceneConfig`: the bootstrap with the race's
/// controllers, the camera and its ears, the skid marks and the race's interface.
void AddRaceSystems();

}  // namespace skidline
