#include "content/meta/meta_scene.h"

#include "content/audio/audio_templates.h"
#include "content/meta/car_window.h"
#include "content/meta/meta_screen.h"
#include "content/rewards/chest_row.h"

namespace skidline {

void BuildMetaScene() {
    Instantiate(AudioControlTemplate());
    MetaScreen screen = AddMetaScreen();
    AddCarWindow(screen);

    // Game modes, counters, store and settings

    // Chests
    AddChests(screen);

    // League and daily rewards

    // Developer tools
}

}  // namespace skidline
