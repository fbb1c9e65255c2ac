/*
 * Runs the league screen from its first frame to the payment of a claim. A press on a card reaches
 * OnClick: a step with a game mode is claimed at once, any other goes through a claim window,
 * whose actions come back to Collect and Pay. Both ways end in OnCLaimed, which records the step,
 * saves, scrolls on and tells listeners. GetTargetPosition does double duty, as it also refreshes
 * the nearest claimable card that HasRewards reports. One index serves both the configured steps
 * and the cards.
 */
#include "rewards/league/league_view.h"

#include "core/config/cups_config.h"
#include "core/data_controller.h"
#include "core/game_modes.h"
#include "core/record/saving_system.h"
#include "engine/scene/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_rect.h"
#include "rewards/league/league_ads_request_window.h"
#include "rewards/league/league_reward_button.h"
#include "rewards/league/league_steps.h"
#include "rewards/reward_particles_controller.h"
#include "support/appearing_disappearing.h"
#include "support/math_helpers.h"
#include "support/saturating.h"

namespace skidline {

namespace {

constexpr float kLeadIn = 50;  ///< Layout units between the edge and the card that is scrolled to.
constexpr float kArrivedPixels = 0.2f;

void Burst(RewardParticlesController& particles, std::int64_t count) {
    particles.ratePerDuration = Saturated(count);
    particles.CheckState();
}

}  // namespace

Sequence LeagueView::Start() {
    // Needed before any positioning, since GetTargetPosition reads the scale from it.
    _canvasScaler = Object().GetInParent<Canvas>();
    _progressBarMultiplier = 1;
    Init();

    // The marks that only a claim switches on must fade with the screen too.
    auto& panel = Object().Require<AppearingDisappearing>();
    panel.AddChildImages(_progressBarSlotParent->GetAllInChildren<Image>(Include::Inactive));
    panel.AddChildTexts(_progressBarSlotParent->GetAllInChildren<Label>(Include::Inactive));

    // Besides placing the content, this finds the first claimable card. HasRewards on the next
    // line would be false without it.
    InstanceSetPositionToReward();
    const bool staysOpen = HasRewards() && !_notAppearing;
    if (staysOpen) panel.CancelAlphaZeroOnStart();

    co_await EndOfFrame();
    // Placed again from the positions and scale that hold once the first frame has ended.
    InstanceSetPositionToReward();
    // Whoever wants it shut may have started later in this frame.
    if (staysOpen && _notAppearing) Object().SetActive(false);
}

bool LeagueView::HasRewards() const {
    return _nearestActiveButton != nullptr;
}

// Finds where the content must be for the goal to stand just inside the edge. A goal at x = 400
// with a scale of 2 gives (50 - 400) * 2 = -700 pixels, which leaves it 100 pixels in. In portrait
// the bar stands upright, so the same distance is applied to y.
Vec3 LeagueView::GetTargetPosition() {
    const auto claimable =
        std::ranges::find_if(_getRewardButtons, [](const auto& card) { return card->button->interactable; });
    _nearestActiveButton = claimable == _getRewardButtons.end() ? nullptr : *claimable;

    const SceneObject& goal = _nearestActiveButton ? _nearestActiveButton->Object() : *_cupPointerOnScene;
    const float scale = _canvasScaler->ScaleFactor();
    const float along = (kLeadIn - goal.LocalPosition().x) * scale;
    return DataController::instance->IsVertical ? Vec3(0, along, 0) : Vec3(along, 0, 0);
}

void LeagueView::InstanceSetPositionToReward() {
    _progressBarSlotParent->SetPosition(GetTargetPosition());
}

void LeagueView::StartSetPositionToReward() {
    GetTargetPosition();  // `HasRewards` must follow even while the screen is switched off.
    // A scroll still under way is stopped first, or two sequences would move the content at once.
    scrolling.Stop();
    if (Object().IsActiveInHierarchy()) scrolling = StartSequence(SetPositionToReward());
}

Sequence LeagueView::SetPositionToReward() {
    // The player's own scrolling is off during the move, so that it does not pull against it.
    _scrollRect->SetEnabled(false);
    co_await EndOfFrame();

    // The target is in pixels, so it moves when the window is resized on the way.
    SceneObject& content = *_progressBarSlotParent;
    while (!Code::Helpers::Math::MathExtensions::Compare(content.Position(), GetTargetPosition(),
                                                         kArrivedPixels)) {
        co_await EndOfFrame();
        content.SetPosition(
            MoveTowards(content.Position(), GetTargetPosition(), Time::Delta() * _speedToPosition));
    }
    _scrollRect->SetEnabled(true);
}

Sequence LeagueView::DelayedSetPositionToReward() {
    co_await EndOfFrame();
    StartSetPositionToReward();
    co_await EndOfFrame();
}

Sequence LeagueView::DelayedDisableObject() {
    for (int frame = 0; frame < 3; ++frame) co_await EndOfFrame();
    Object().SetActive(false);
}

void LeagueView::OnClick(int index) {
    SavingsForSDKs& record = DataController::instance->savingsData;
    const CupReward& step = _cupsConfig->cups.at(index);
    if (step.game_mode.empty()) {
        if (!IsClaimed(step, record)) OpenClaimWindow(index);
        return;
    }
    const TicketedMode* mode = FindTicketedMode(step.game_mode);
    // Only a mode that is still locked receives its starting tickets, so pressing the card again
    // does not refill them. The step is claimed even when no such mode is found.
    if (mode && record.*mode->tickets == kModeLocked) record.*mode->tickets = _ticketCountOnOpen;
    OnCLaimed(index);
}

void LeagueView::OpenClaimWindow(int index) {
    const CupReward& step = _cupsConfig->cups[index];
    auto& window = Instantiate(_leagueAdsRequest, Object().Parent()).Require<LeagueAdsRequestWindow>();
    int slot = 0;
    // PrizesOf gives at most three prizes, which is why three slots in the window are enough.
    for (const LeaguePrize& prize : PrizesOf(step, *_cupsConfig, DataController::instance->savingsData)) {
        window.FillSlot(slot++, IconOf(prize, step), prize.amount,
                        prize.kind == LeaguePrize::Kind::Blueprints);
    }

    // The ad front keeps its action, so a late payout can outlive this scene.
    const auto collecting = [view = Ref<LeagueView>(this), index](int times) {
        return [=] {
            if (view) view->Collect(index, times);
        };
    };
    window._collect = collecting(1);
    window._collectX2 = collecting(2);
    window.Object().Require<AppearingDisappearing>().Appearing();
}

void LeagueView::Collect(int index, int times) {
    const SavingsForSDKs& record = DataController::instance->savingsData;
    const CupReward& step = _cupsConfig->cups[index];
    // Checked again although OnClick did so, because an ad may pay out after the step was already
    // collected. Nothing is paid while recording is impossible, and the step then stays unclaimed.
    if (IsClaimed(step, record) || !SavingSystem::CanRecord()) return;
    // The prizes are worked out afresh, so they follow the record at this moment: if the car has
    // been bought since the window opened, diamonds are paid instead of blueprints.
    for (const LeaguePrize& prize : PrizesOf(step, *_cupsConfig, record)) Pay(prize, step, times);
    OnCLaimed(index);
}

void LeagueView::Pay(const LeaguePrize& prize, const CupReward& step, int times) const {
    DataController& hub = *DataController::instance;
    const std::int64_t single = prize.amount;
    // The product is taken in 64 bits before it is narrowed. An amount of 1500000000 doubled is
    // 3000000000, which an int cannot hold. The bursts below use the single amount, so a doubled
    // prize does not enlarge them.
    const int total = Saturated(single * times);
    switch (prize.kind) {
        case LeaguePrize::Kind::Money: hub.AddMoney(total); return _moneyParticles->CheckState();
        case LeaguePrize::Kind::Diamonds:
            hub.AddDiamonds(total);
            return Burst(*_diamondsParticles, 2 * single);
        case LeaguePrize::Kind::Blueprints:
            // The car is certain to be found, since PrizesOf lists blueprints only for a car in
            // this same record.
            AddSaturating(hub.savingsData.FindCar(step.blueprints_for_car)->amountOfTemplates, total);
            return Burst(*_blueprintsParticles, single);
        case LeaguePrize::Kind::DiamondsForOwnedCar:
            AddSaturating(hub.savingsData.diamonds, total);
            return Burst(*_diamondsParticles, 2 * single);
    }
}

// The order matters. The step is recorded and its card closed before saving and before the search
// for the next card. ViewUpdated comes last, so listeners that call HasRewards get the new answer.
void LeagueView::OnCLaimed(int index) {
    DataController& hub = *DataController::instance;
    const CupReward& step = _cupsConfig->cups[index];
    if (Object().IsActive()) Object().Require<AppearingDisappearing>().Disappearing();
    // A mode's card can get here again for a claimed step, so the step is added only once.
    if (!IsClaimed(step, hub.savingsData)) hub.savingsData.claimedCapRewards.push_back(step.cups);
    _getRewardButtons.at(index)->SetClaimed();
    hub.Save();
    hub.DataChangedInvoke();
    StartSetPositionToReward();
    ViewUpdated.Raise();
}

}  // namespace skidline
