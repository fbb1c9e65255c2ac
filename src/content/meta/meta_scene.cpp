#include "content/meta/meta_scene.h"

#include "content/audio/audio_templates.h"
#include "content/meta/meta_screen.h"
#include "content/rewards/chest_row.h"
#include "core/loading_screen.h"

namespace skidline {

void BuildMetaScene() {
    Instantiate(AudioControlTemplate());
    [[maybe_unused]] MetaScreen screen = AddMetaScreen();
    LoadingScreen::instance->ShowLoadingWindow(false);

    // Game modes, counters, store and settings

    // Chests
    AddChests(screen);

    // League and daily rewards

    // Developer tools
}

}  // namespace skidline
