#pragma once

#include "engine/scene/template.h"

namespace skidline {

/// `MusicController` with its pieces.
Template MusicPlayerTemplate();
/// `AudioControl` on the game's mixers. Every scene that the player sees has one.
Template AudioControlTemplate();
/// `GameAssets` with the crash sounds.
Template GameAssetsTemplate();
Template SoundManagerTemplate();

}  // namespace skidline
