/*
 * Shows at most one step: engine 1, nitro 0, handling 0 gives only the second, and three levels
 * above zero give none.
 */
#include "meta/tutorial_script.h"

#include "core/data_controller.h"

namespace skidline {

void TutorialScript::TutorialUpdateUI(DataController& gameData) {
    const auto car = gameData.GetCurrentCar();
    tutorialStep1->SetActive(car->engineLevel == 0);
    tutorialStep2->SetActive(car->engineLevel != 0 && car->nitroLevel == 0);
    tutorialStep3->SetActive(car->engineLevel != 0 && car->nitroLevel != 0 && car->handlingLevel == 0);
}

}  // namespace skidline
