#pragma once

namespace skidline {

class MainMenuUI;

/// Adds what every track scene needs besides the track and its `SceneConfig`: the bootstrap with the race's
/// controllers, the camera and its ears, the skid marks and the race's interface.
MainMenuUI& AddRaceSystems();

}  // namespace skidline
