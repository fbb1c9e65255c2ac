/*
 * Fills the two windows a chest can open: one shows the rewards, the other sells the remaining
 * wait for diamonds. The sales window refreshes its price each frame and works it out again on a
 * press. A purchase charges the player, makes the chest ready and then calls the card's own
 * OnClick, so a bought chest opens by the same path as one that was waited for.
 */
#include "rewards/chests/chest_windows.h"

#include <fmt/core.h>

#include "core/data_controller.h"
#include "core/record/saving_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "rewards/chests/chest_ui.h"
#include "services/notifications/mobile_notifications.h"
#include "support/appearing_disappearing.h"
#include "support/date_time.h"

namespace skidline {
namespace {

using ChestState = ChestView::Chest::ChestState;

/// From 0, unless every chest holds that kind.
std::string RangeText(int min, int max, int guaranteePeriod) {
    // With a minimum of 10 and a maximum of 20, a period of 1 gives "10-20" and a period of 3
    // gives "0-20".
    return fmt::format("{}-{}", guaranteePeriod == 1 ? min : 0, max);
}

}  // namespace

void OpenChestWindow::ShowSlot(int slot, const Sprite& picture, std::optional<int> amount) const {
    // `at` throws for a slot beyond the lists.
    itemRewards.at(slot)->SetActive(true);
    lootImages.at(slot)->sprite = picture;
    if (amount) lootAmounts.at(slot)->text = std::to_string(*amount);
}

void BuyOpenChestWindow::OnStart() {
    _button->onClick.Subscribe(this, &BuyOpenChestWindow::BuyOpenChest);
}

void BuyOpenChestWindow::Init(ChestUI& card, const ChestView& view) {
    _chestUI = card;
    _moneyAmount->text = RangeText(view.MoneyMin, view.MoneyMax, view.GuaranteedMoneyRewardEvery);
    _blueprintsAmount->text =
        RangeText(view.BlueprintsMin, view.BlueprintsMax, view.GuaranteedBlueprintsRewardEvery);
    _diamondsAmount->text = RangeText(view.DiamondsMin, view.DiamondsMax, view.GuaranteedDiamondsRewardEvery);
    _ticketsAmount->text = RangeText(view.TicketsMin, view.TicketsMax, view.GuaranteedTicketsRewardEvery);
    _carPartAmount->text = "0-1";
    ShowPrice();
}

bool BuyOpenChestWindow::IsForSale() const {
    return _chestUI && !_chestUI->linkedChest->opened;
}

// Call only while IsForSale holds, since the card is dereferenced unchecked.
int BuyOpenChestWindow::Price() const {
    const ChestView::Chest& chest = *_chestUI->linkedChest;
    // A waiting chest's end time does not mean a running timer, so it costs the full price and not
    // a share.
    if (chest.State == ChestState::Waiting) return _requariedDiamonds;
    return PriceOfTimeLeft(static_cast<float>(ToSeconds(chest.TimeLeft())), chest.TimerDuration,
                           _requariedDiamonds);
}

void BuyOpenChestWindow::ShowPrice() const {
    if (IsForSale()) _requariedDimondsText->text = std::to_string(Price());
}

void BuyOpenChestWindow::BuyOpenChest() {
    if (IsForSale()) TryBuy(Price());
}

void BuyOpenChestWindow::TryBuy(int price) {
    // Checked again because callers may come here directly with a price of their own.
    if (!IsForSale()) return;
    DataController& hub = *DataController::instance;
    const bool affordable = hub.IsEnoughtDiamonds(price);
    // Raised before the recording check, so true means only that the diamonds sufficed.
    onPurchaseTried.Raise(affordable);
    if (!affordable || !SavingSystem::CanRecord()) return;

    ChestView::Chest& chest = *_chestUI->linkedChest;
    if (chest.State == ChestState::Running && MobileNotifications::instance) {
        MobileNotifications::instance->CancelLastChestNotification();
    }
    // Charged before OnClick, whose draw saves the record: the price and the rewards then go into
    // the same save. The chest must also be Ready by then, or OnClick would only offer this window
    // again.
    hub.savingsData.diamonds -= price;
    chest.EndTime = Time::Wall().Now();
    chest.State = ChestState::Ready;
    _chestUI->OnClick();
    Object().Require<AppearingDisappearing>().Disappearing();
    hub.DataChangedInvoke();  // The counter must show the price even if no reward has redrawn it.
    hub.Save();
}

}  // namespace skidline
