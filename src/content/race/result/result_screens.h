#pragma once

#include "engine/scene/template.h"

namespace skidline {

class NewGameOverUI;

/// Adds the result screen, hidden, on a canvas of its own.
NewGameOverUI& AddResultScreen(SceneObject& parent);

/// The older result screen, a `GameOverUI`, which no race uses.
Template OlderResultScreenTemplate();

}  // namespace skidline
