/*
 * Puts the race's interface together from its parts: a template whose root carries the
 * `RaceController`, and an overlay canvas that is built at once.
 */
#include "content/race/race_interface.h"

#include "content/race/interface/parts.h"
#include "content/race/race_camera.h"
#include "race/race_controller.h"

namespace skidline {

Template RaceControllerTemplate() {
    return {"Race controller", [](SceneObject& root) {
                using namespace race_interface;
                // Has to come first, since the controls and the pause menu are built onto it. The
                // HUDs, the coins and the arrow are only stored as templates.
                auto& race = root.Add<RaceController>();
                race.raceTopPanelPrefab = HudTemplate(false);
                race.raceTopPanelPrefabVertical = HudTemplate(true);
                race.coinObj = {CoinTemplate(UICoinType::SMALL_OBJ), CoinTemplate(UICoinType::BIG_OBJECT)};
                race.carArrows = SteeringArrowTemplate();
                AddControls(race);
                AddPauseMenu(race);
            }};
}

MainMenuUI& AddRaceOverlay() {
    return race_interface::BuildOverlay(kit::AddCanvas("Race overlay", race_interface::kOverlayOrder));
}

}  // namespace skidline
