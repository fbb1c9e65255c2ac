/*
 * Assembles the scene between races: first the frame with its layers and empty places, then each
 * feature, which fills its own place in that frame.
 */
#include "content/meta/meta_scene.h"

#include "content/audio/audio_templates.h"
#include "content/devtools/cheat_panel.h"
#include "content/meta/car_window.h"
#include "content/meta/championship_browser.h"
#include "content/meta/counters.h"
#include "content/meta/meta_screen.h"
#include "content/meta/mode_cards.h"
#include "content/meta/prompts.h"
#include "content/meta/settings_window.h"
#include "content/meta/store_window.h"
#include "content/rewards/chest_row.h"
#include "content/rewards/daily_gifts.h"
#include "content/rewards/league_screen.h"

namespace skidline {

void BuildMetaScene() {
    Instantiate(AudioControlTemplate());
    // Has to precede the features, since they all write into it. It lives only until this function
    // returns, so listeners must hold on to scene objects, not to `screen`.
    MetaScreen screen = AddMetaScreen();
    AddCarWindow(screen);

    // Game modes, counters, store and settings
    AddCounters(screen);
    AddModeCards(screen);
    AddChampionshipBrowser(screen);
    AddStore(screen);
    AddSettings(screen);
    AddUpgradePrompt(screen);
    AddRatingPrompt(screen);

    // Chests
    AddChests(screen);

    // League and daily rewards
    AddNewModePopup(screen, AddLeague(screen));
    AddDailyGifts(screen);

    // Developer tools
    AddCheatPanel(screen);
}

}  // namespace skidline
