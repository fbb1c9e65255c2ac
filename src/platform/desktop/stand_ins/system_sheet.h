#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls.h"

/// The plain look of what the system, rather than the game, puts on the screen. Offsets run from the middle
/// of the parent, in units of which the screen's shorter side has 1080.
namespace skidline::SystemSheet {

/// A canvas over all of the game's that survives scene loads.
SceneObject& Open(std::string name, int order);
/// Fills the screen and keeps every touch from the game.
void AddCover(SceneObject& sheet, Color color);
Image& AddBox(SceneObject& parent, std::string name, Vec2 offset, Vec2 size, Color color);
Label& AddText(SceneObject& parent, std::string text, Vec2 offset, Vec2 size, float fontSize, Color color);
/// Named as its caption's key.
Button& AddButton(SceneObject& parent, std::string_view captionKey, Vec2 offset, Color color);

}  // namespace skidline::SystemSheet
