/*
 * Follows data changes and, once the linked getter reads above zero, swaps the ad button for the
 * race button; nothing here swaps back.
 */
#include "meta/modes/mode_window.h"

#include "core/data_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls.h"

namespace skidline {

void ModeWindow::OnStart() {
    DataController::instance->DataChanged.Subscribe(this, &ModeWindow::UpdateWindow);
}

void ModeWindow::UpdateWindow() {
    if (!_valueLink || _valueLink() <= 0) return;
    adsButton->Object().SetActive(false);
    raceButton->Object().SetActive(true);
}

}  // namespace skidline
