#pragma once

#include "content/ui/place.h"

namespace skidline {

class LoadingScreen;

/// Adds the overlay that covers scene changes, hidden and in front of every other canvas.
LoadingScreen& AddLoadingOverlay();

/// Adds the line that tells, over every screen and the overlay too, that progress cannot be saved.
void AddSavingTroubleLine();

/// The overlay's picture, which covers the parent and catches every touch.
SceneObject& AddLoadingPicture(kit::Node parent);

}  // namespace skidline
