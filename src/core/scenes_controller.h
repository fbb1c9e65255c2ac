#pragma once

#include <string_view>

/// Every change of scene. Each shows the loading overlay, which the arriving scene hides when it is ready.
namespace skidline::ScenesController {

inline constexpr std::string_view path = "Assets/1_Game content/Scenes/";
inline constexpr std::string_view kMetaScene = "New Meta";
inline constexpr std::string_view kMetaSceneVertical = "New Meta Vertical";

void LoadMetaScene();
/// An unknown name logs an error and leads to the meta scene.
void LoadGameModeScene(std::string_view sceneName);
/// The current level of the older level list, by build index.
void LoadLevel();
/// The fixed championship level.
void NewMetaLoadLevel();

}  // namespace skidline::ScenesController
