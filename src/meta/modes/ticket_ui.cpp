/*
 * Keeps ticket labels and the availability pin in step with the saved data. Both refresh on start
 * and on `DataChanged`; the pin reads the flags in `ModeUI::hasTickets` a frame later.
 */
#include "meta/modes/ticket_ui.h"

#include "core/data_controller.h"
#include "core/game_modes.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"

namespace skidline {

namespace {
// A type of its own to ask `Local` for, as `ModeUI` also has a `ByModeName<Sprite>`.
struct TicketPictures : ByModeName<Sprite> {};
}  // namespace

ByModeName<Sprite>& TicketUI::modeNamesSprites() {
    return World::Current().Local<TicketPictures>();
}

void TicketUI::OnCreate() {
    // The first label of a mode decides its picture; later ones with the same name change nothing.
    RegisterMode(modeNamesSprites(), _modeName, _image->sprite);
}

void TicketUI::OnStart() {
    DataController::instance->DataChanged.Subscribe(this, &TicketUI::UpdateText);
    UpdateText();
}

void TicketUI::OnDestroy() {
    modeNamesSprites().clear();
}

void TicketUI::UpdateText() {
    const TicketedMode* mode = FindTicketedMode(_modeName);
    if (!mode) return;
    const int tickets = DataController::instance->savingsData.*mode->tickets;
    if (tickets != kModeLocked) _text->text = std::to_string(tickets);
}

void ModeAvailablePin::OnEnable() {
    // It has to be on in order to wait, and must not flash up meanwhile.
    Object().SetLocalScale(Vec3(0));
    CheckState();
}

void ModeAvailablePin::OnStart() {
    DataController::instance->DataChanged.Subscribe(this, &ModeAvailablePin::CheckState);
    CheckState();
}

void ModeAvailablePin::CheckState() {
    // An earlier check may have switched the object off, and it must be on to run the sequence.
    Object().SetActive(true);
    // Below something that is switched off, the check waits for `OnEnable`.
    if (Object().IsActiveInHierarchy()) StartSequence(ShowOnceTheCardsHaveHeard());
}

Sequence ModeAvailablePin::ShowOnceTheCardsHaveHeard() {
    co_await NextFrame();
    Object().SetLocalScale(Vec3(1));
    // One true flag is enough to stay on; with no modes registered the pin goes off.
    Object().SetActive(
        std::ranges::any_of(ModeUI::hasTickets(), [](const auto& mode) { return mode.second; }));
}

}  // namespace skidline
