/*
 * Activating the loader's object is what begins the loading; pressing again only sets both objects
 * active once more.
 */
#include "core/startup/start_screen_loading.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace skidline {

void StartScreenLoading::StartGame() {
    gameLoader->SetActive(true);
    loadingBG->SetActive(true);
}

void StartScreenLoading::OnFrame() {
    if (Input::Current().WentDown(Key::Return)) StartGame();
}

}  // namespace skidline
