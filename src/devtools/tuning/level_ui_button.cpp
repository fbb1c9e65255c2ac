/*
 * Keeps a button's number and lock marker in step with the values it stores, and hands the stored
 * number to the scene's MetaController on a choice.
 */
#include "devtools/tuning/level_ui_button.h"

#include "engine/scene/find.h"
#include "engine/ui/graphics.h"
#include "race/boot/meta_controller.h"

namespace skidline {

void LevelUIButton::SetupButton(int number) {
    levelIndex = number;
    levelNumberText->text = std::to_string(number);
}

void LevelUIButton::SetupLevelStatus(bool open) {
    lockObject->SetActive(!open);
    isLevelOpen = open;
}

void LevelUIButton::ChooseLevelButton() {
    Ref(Find<MetaController>())->ChooseLevel(levelIndex);
}

}  // namespace skidline
