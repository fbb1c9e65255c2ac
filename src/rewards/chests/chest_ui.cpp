/*
 * Runs one chest's card from the first tap to its removal from the row. The card shares its chest
 * object with the row, so the per-frame refresh shows whatever state the row or a purchase has
 * left there. A tap is answered by that state: start the timer, offer the skip window, or open.
 * Opening takes the chest out of storage before the rewards are drawn; the card then lingers until
 * a collect button starts the sequence that removes it.
 */
#include "rewards/chests/chest_ui.h"

#include "core/record/saving_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "rewards/chests/chest_windows.h"
#include "support/appearing_disappearing.h"

namespace skidline {
namespace {

using ChestState = ChestView::Chest::ChestState;

constexpr float kSecondsForParticles = 2;
constexpr float kSecondsToDisappear = 0.9f;

SceneObject& ShowWindow(const Template& source, SceneObject* parent) {
    SceneObject& window = Instantiate(source, parent);
    window.Require<AppearingDisappearing>().Appearing();
    return window;
}

}  // namespace

void ChestUI::Init(std::shared_ptr<ChestView::Chest> chest, ChestView& row, SceneObject* parentOfWindows) {
    linkedChest = std::move(chest);
    view = row;
    windowsParent = parentOfWindows;
    ChestButton->onClick.Subscribe(this, &ChestUI::OnClick);
    ShowState();
}

void ChestUI::ShowState() {
    const ChestState state = linkedChest->State;
    TimerText->text = state == ChestState::Ready ? "" : view->GetFormattedTime(*linkedChest);
    // A waiting card keeps the look it already has; only its text is refreshed.
    if (state == ChestState::Waiting) return;

    const bool running = state == ChestState::Running;
    tapToOpen->SetActive(false);
    ready->SetActive(!running);
    timerBackground->Object().SetActive(running);
    background->color = running ? backgroundColorOnRunning : backgroundColorOnReady;
    if (running) TimerText->Object().SetLocalPosition(_runningTimerPosition);
}

void ChestUI::OnClick() {
    if (linkedChest->opened) return;
    switch (linkedChest->State) {
        case ChestState::Waiting:
            if (!view->TryStartChest(*linkedChest)) OfferSkip();
            // Starting a timer does not save by itself, so the new state and end time are stored
            // here.
            view->SaveChests();
            break;
        case ChestState::Running: OfferSkip(); break;
        case ChestState::Ready:
            if (SavingSystem::CanRecord()) Open();
            break;
    }
}

void ChestUI::OfferSkip() {
    ShowWindow(skipWindowPrefab, windowsParent).Require<BuyOpenChestWindow>().Init(*this, *view);
}

void ChestUI::Open() {
    auto& window = ShowWindow(openWindowPrefab, windowsParent).Require<OpenChestWindow>();
    window.collect->onClick.Subscribe(this, &ChestUI::DelayedDestroy);
    window.collect1->onClick.Subscribe(this, &ChestUI::DelayedDestroy);
    ChestButton->interactable = false;
    _mainImage->sprite = _openChestSprite;

    // First, so that no save holds both the chest and its rewards.
    view->MarkOpened(*linkedChest);
    // Must come before the draw, so that the counters it reads already include this chest.
    CountOpening();
    GetAllRewards(window);
}

void ChestUI::DelayedDestroy() {
    if (!std::exchange(collected, true)) StartSequence(LeaveRow());
}

Sequence ChestUI::LeaveRow() {
    ready->SetActive(false);
    // ShowState would turn `ready` back on for a chest in the Ready state, so the per-frame
    // refresh has to end here.
    SetEnabled(false);
    co_await Seconds(kSecondsForParticles);
    Object().Require<AppearingDisappearing>().Disappearing();
    co_await Seconds(kSecondsToDisappear);

    // Finds the chest through the card's `linkedChest`, so it comes before the card is destroyed.
    view->Remove(*this);
    view->SaveChests();
    Destroy(Object());
    Object().SetActive(false);  // The empty slot takes its place in this very frame.
}

}  // namespace skidline
