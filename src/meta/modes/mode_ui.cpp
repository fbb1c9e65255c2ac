/*
 * Runs the card of one game mode that is played with tickets. The mode's name ties the card to its
 * counters in the save, its ad request and its timer. Every change of the data makes the card
 * choose again between its locked and its ticket state. A tap on a playable card opens the mode
 * window, whose buttons lead back here to spend a ticket and race, or to ask for an ad.
 */
#include "meta/modes/mode_ui.h"

#include "core/config/cups_config.h"
#include "core/data_controller.h"
#include "core/game_modes.h"
#include "engine/locale/localization.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"
#include "meta/level_window/level_window.h"
#include "meta/modes/mode_window.h"
#include "meta/modes/ticket_ui.h"
#include "platform/preferences.h"
#include "support/lists.h"

namespace skidline {

namespace {

constexpr float kExhaustedNoticeSeconds = 5;

// Shared by the cards of one world and keyed by mode name. Cards add their picture and title on
// creation; the ticket flag follows once a card shows its ticket state.
struct CardRegistry {
    ByModeName<Sprite> sprites;
    ByModeName<Ref<LocalizedText>> titles;
    ByModeName<bool> hasTickets;
};

CardRegistry& Registry() {
    return World::Current().Local<CardRegistry>();
}

SavingsForSDKs& Record() {
    return DataController::instance->savingsData;
}

using AdRequest = void (LevelWindow::*)();

AdRequest TicketAdRequest(std::string_view modeName) {
    static const std::map<std::string_view, AdRequest> kRequests{
        {GameModes::kPolice, &LevelWindow::ShowRewardedAdsForTicketsModWithPolice},
        {GameModes::kChallenges, &LevelWindow::ShowRewardedAdsForTicketsModWithBlades},
        {GameModes::kNitro, &LevelWindow::ShowRewardedAdsForTicketsNitroMod},
        {GameModes::kBigfoots, &LevelWindow::ShowRewardedAdsForTicketsModBigfoots},
    };
    // Throws `std::out_of_range` for a mode that has no ad request.
    return kRequests.at(modeName);
}

}  // namespace

ByModeName<Sprite>& ModeUI::modeNamesSprites() {
    return Registry().sprites;
}

ByModeName<Ref<LocalizedText>>& ModeUI::modeNamesLocalizedTexts() {
    return Registry().titles;
}

ByModeName<bool>& ModeUI::hasTickets() {
    return Registry().hasTickets;
}

void ModeUI::OnCreate() {
    RegisterMode(modeNamesSprites(), _modeName, _modeImage->sprite);
    RegisterMode(modeNamesLocalizedTexts(), _modeName, _modeTitleLabel);
}

void ModeUI::OnEnable() {
    // A card that is inactive when it becomes locked skips its layout refresh, so that is made up
    // for here.
    if (_reachCupsObject->IsActive()) StartSequence(RefreshLayout());
}

void ModeUI::OnStart() {
    _appearingDisappearing = Object().GetInParent<AppearingDisappearing>();
    _canvas = Object().GetInParent<Canvas>();
    const CupReward* step = FindBy(_cupsConfig->cups, &CupReward::game_mode, _modeName);
    if (!step || !FindTicketedMode(_modeName)) {
        // Disabled before the throw, because the timer and the actions that `OnFrame` uses have
        // not been loaded yet.
        SetEnabled(false);
        throw std::invalid_argument("No league step unlocks a mode with tickets named '" + _modeName + "'");
    }
    _reachCupsCountText->text = std::to_string(step->cups);
    SetLocalizedHMS();
    LoadAll();

    for (SceneObject* block : {_reachCupsObject, _ticketsObject, _timerObject}) block->SetActive(false);
    DataController::instance->DataChanged.Subscribe(this, &ModeUI::CheckTickets);
    // The subscription reports only later changes, so the first state is set by hand. `LoadAll`
    // must have run by now, as the check reads the timer's linked value.
    CheckTickets();
    _startButton->onClick.Subscribe(this, &ModeUI::TryShowModeWindow);
}

void ModeUI::OnFrame() {
    UpdateTimer(_timer, _onIntervalAction);
    UpdateTimerText();
}

void ModeUI::OnDestroy() {
    // Empties the whole registry, entries of other cards included.
    Registry() = {};
}

void ModeUI::SetLocalizedHMS() {
    units = TimeUnits::ForPlayer();
}

void ModeUI::LoadAll() {
    // The dereference relies on `OnStart` having found the mode. The actions below hold their own
    // copy of it and look up the save on each call, so they do not keep an old counter value.
    const TicketedMode mode = *FindTicketedMode(_modeName);
    _adsCount = [mode] { return Record().*mode.adTickets; };
    _adsCountTo1 = [mode] { Record().*mode.adTickets = 1; };
    _showAdsAction = [this, request = TicketAdRequest(mode.name)] { std::invoke(request, *_levelWindow); };
    _onIntervalAction = [this, mode] { Record().*mode.tickets += _plusOnPeriodEnd; };
    // Has no lower limit of its own; `StartRace` checks for a ticket first.
    _spendTicket = [mode] { --(Record().*mode.tickets); };
    _timer = LoadTimer(_modeName, [mode] { return Record().*mode.tickets; });
}

void ModeUI::CheckTickets() {
    // The lock is a special value of the ticket counter itself, so it has to be ruled out before
    // the counter is treated as an amount.
    if (_timer.GetLinkedValue() == kModeLocked) {
        ShowReachState();
    } else {
        ShowTimerState();
    }
}

void ModeUI::ShowReachState() {
    _modeAvailablePin->SetActive(false);
    _startButton->interactable = false;
    _reachCupsObject->SetActive(true);
    _timerObject->SetActive(false);
    _ticketsObject->SetActive(false);
    if (_appearingDisappearing && Object().IsActiveInHierarchy()) StartSequence(RefreshLayout());
}

void ModeUI::ShowTimerState() {
    hasTickets()[_modeName] = IsPlayable();
    _modeAvailablePin->SetActive(IsPlayable());
    // Stays on even with no tickets, so that a tap can bring up the notice about exhausted
    // attempts.
    _startButton->interactable = true;
    _reachCupsObject->SetActive(false);
    // The countdown shows only at exactly zero tickets.
    _timerObject->SetActive(_timer.GetLinkedValue() == 0);
    _ticketsObject->SetActive(true);
}

// Switches the fitter off and on again at the ends of two frames, so that it handles the label
// anew. A block without a fitter needs nothing.
Sequence ModeUI::RefreshLayout() {
    const Ref<LabelFitter> fitter = _reachCupsObject->GetInChildren<LabelFitter>(Include::Inactive);
    if (!fitter) co_return;
    co_await EndOfFrame();
    fitter->SetEnabled(false);
    co_await EndOfFrame();
    fitter->SetEnabled(true);
}

bool ModeUI::IsPlayable() const {
    const int tickets = _timer.GetLinkedValue();
    // No tickets but 1 ad ticket is playable, and none of either is not. A locked mode stays
    // unplayable whatever its ad tickets.
    return tickets > 0 || (tickets != kModeLocked && _adsCount() > 0);
}

void ModeUI::TryShowModeWindow() {
    if (IsPlayable()) return ShowModeWindow();
    exhaustedNotice.Stop();  // An earlier tap's wait would cut this notice short.
    exhaustedNotice = StartSequence(ShowAttemptsExhausted());
}

void ModeUI::ShowModeWindow() {
    auto& window = Instantiate(_modeWindowPrefab, &_canvas->Object()).Require<ModeWindow>();
    window.appearingDisappearing->Appearing();
    window.modeText->text = Localization::Current().Text(_modeTitleLabel->GetKey());
    window.modeImage->sprite = _modeImage->sprite;
    window.ticketIcon->sprite = window.ticketIconAds->sprite = TicketUI::modeNamesSprites().at(_modeName);

    window.raceButton->onClick.Subscribe(this, &ModeUI::StartRace);
    window.adsButton->onClick.Subscribe(this, _showAdsAction);
    // The window gets the getter, not a number, so it can read the current count later.
    window._valueLink = _timer.linkedValueGetter;
    const bool holdsTicket = _timer.GetLinkedValue() > 0;
    window.raceButton->Object().SetActive(holdsTicket);
    // The card was playable, so holding no ticket means that an ad ticket is left. Just one of the
    // two buttons shows.
    window.adsButton->Object().SetActive(!holdsTicket);
}

Sequence ModeUI::ShowAttemptsExhausted() {
    _theDayAttemptsAreExhausted->Appearing();
    co_await Seconds(kExhaustedNoticeSeconds);
    _theDayAttemptsAreExhausted->Disappearing();
}

void ModeUI::StartRace() {
    // Checked again at the tap, since the count may have changed while the window was open. A tap
    // during scene loading must not spend another ticket.
    if (_timer.GetLinkedValue() <= 0 || Scenes::Current().IsLoading()) return;
    _spendTicket();
    // Only the last ticket starts a period: going from 3 to 2 leaves the timer alone.
    if (_timer.GetLinkedValue() == 0) {
        // On disk before the empty counter is, which an earlier period's start would refill at once.
        StartPeriod(_timer);
        Provided<Preferences>().Flush();
    }
    DataController::instance->Save();
    DataController::instance->DataChangedInvoke();
    _levelWindow->ChooseGameMode(_modeName);
}

void ModeUI::SetModTicketsWithThePoliceTo0() {
    // Clears the police counter whatever mode this card has, and does not save it here.
    Record().modTicketsWithThePolice = 0;
    DataController::instance->DataChangedInvoke();
}

}  // namespace skidline
