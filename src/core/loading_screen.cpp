/*
 * Shows and hides the overlay; each hiding also tells the platform that the game is ready, so that
 * notice can be sent more than once.
 */
#include "core/loading_screen.h"

#include "core/platform_communication.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/view.h"
#include "support/single_instance.h"

namespace skidline {

void LoadingScreen::OnCreate() {
    if (ClaimInstance(instance, *this)) KeepAcrossScenes(Object());
}

void LoadingScreen::ShowLoadingWindow(bool isShow) {
    if (isShow) return loadingWindow->Show();
    loadingWindow->Hide();
    PlatformCommunication::GameReady();
}

}  // namespace skidline
