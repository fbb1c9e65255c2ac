/*
 * Shows the rewards on their buttons and pays them out when pressed. CreateUI ties each button to
 * ClaimReward by index and picks an icon, swapping a reward that cannot be given for diamonds.
 * ClaimReward marks the reward claimed, pays it through the data controller, begins a new chain if
 * that was the last one and looping is on, and then saves. The lists of rewards and buttons run in
 * parallel, so an index has to mean the same in both.
 */
#include "core/data_controller.h"
#include "core/record/saving_system.h"
#include "engine/base/log.h"
#include "meta/widgets/currency_counters.h"
#include "rewards/daily/daily_reward_button1.h"
#include "rewards/daily/daily_rewards1.h"
#include "rewards/reward_particles_controller.h"
#include "support/appearing_disappearing.h"
#include "support/lists.h"
#include "support/saturating.h"

namespace skidline {

namespace {

constexpr int kCoinsInBurst = 100;

std::optional<Sprite> IconOf(const CarConfig* car) {
    return car ? std::optional(car->carIcon) : std::nullopt;
}

}  // namespace

void DailyRewards1::CreateUI() {
    size_t partsShown = 0;
    for (int i = 0; i < std::ssize(rewards); ++i) {
        const Reward& reward = rewards[i];
        DailyRewardButton1& button = *buttons.at(i);
        button.Initialize(
            reward.description, [this, i] { ClaimReward(i); }, reward.rewardType);
        if (reward.rewardType == RewardType::NONE) continue;

        if (const auto icon = ChooseIcon(reward.rewardType, partsShown)) {
            button.mainImage->sprite = *icon;
        } else {
            ResetRewardWithDiamonds(i);
        }
        // `reward` refers to the live entry, so one that was just replaced is seen here as
        // diamonds and shows no badge.
        button.carImageBlueprints->Object().SetActive(reward.rewardType == RewardType::BLUEPRINTS);
    }
    UpdateAllButtons();
}

std::optional<Sprite> DailyRewards1::ChooseIcon(RewardType type, size_t& partsShown) {
    const DataController& hub = *DataController::instance;
    switch (type) {
        case RewardType::MONEY: return moneyIcon;
        case RewardType::DIAMONDS: return UIDiamonds::DiamondSprite();
        case RewardType::BLUEPRINTS: {
            const auto car = hub.GetNextCarForOpen();
            return IconOf(car ? hub.carsDatabase.Find(car->id) : nullptr);
        }
        case RewardType::CUSTOMIZATION: {
            // The count goes up with each part reward, so the first asks for position 0 and the
            // second for 1.
            const CarPart* part = ChooseDailyPart(currentCarPartsData, partsShown++);
            return part ? std::optional(part->carPartIcon) : std::nullopt;
        }
        case RewardType::CAR: return IconOf(FirstCarNotOwned());
        case RewardType::NONE: break;
    }
    return {};
}

const CarConfig* DailyRewards1::FirstCarNotOwned() const {
    const DataController& hub = *DataController::instance;
    // An id without a saved record is passed over like an owned car. A null result makes CreateUI
    // replace the reward.
    for (const std::string& id : carIds) {
        const auto car = hub.savingsData.FindCar(id);
        if (car && !car->IsOwned()) return hub.carsDatabase.Find(id);
    }
    return nullptr;
}

void DailyRewards1::ResetRewardWithDiamonds(int indexReward) {
    Replace(indexReward, RewardType::DIAMONDS, _replaceDiamondsAmount);
    buttons[indexReward]->moneyImage->sprite = UIDiamonds::DiamondSprite();
}

void DailyRewards1::ResetRewardWithMoney(int indexReward) {
    const Reward* money = FindBy(rewards, &Reward::rewardType, RewardType::MONEY);
    Replace(indexReward, RewardType::MONEY, money ? money->amount : 0);
}

// Changes the entry for this run only: SaveData stores neither type nor amount, so the swap is not
// remembered across a restart.
void DailyRewards1::Replace(int indexReward, RewardType type, int amount) {
    Reward& reward = rewards.at(indexReward);
    reward.rewardType = type;
    reward.amount = amount;
    reward.description = std::to_string(amount);
    buttons.at(indexReward)->ShowReplacement(reward.description);
}

void DailyRewards1::UpdateAllButtons() {
    using enum DailyRewardButton1::State;
    const auto now = LocalDateTime::Now();
    for (int i = 0; i < std::min(std::ssize(rewards), std::ssize(buttons)); ++i) {
        if (!buttons[i]) continue;
        if (!rewards[i].IsWaiting()) {
            buttons[i]->SetState(rewards[i].isClaimed ? Claimed : Ready, "");
        } else {
            // Clamped because a wait can run out between two checks; the reward then reads as one
            // minute until it is made ready.
            const auto left = static_cast<float>(std::max(TimeLeft(i, now), 0.0));
            buttons[i]->SetState(Waiting, IsPreviousRewardReady(i) ? FormatTime(left) : "");
        }
    }
}

void DailyRewards1::ClaimReward(int rewardIndex) {
    Reward* reward = ItemAt(rewards, rewardIndex);
    if (!reward) return;
    if (!reward->IsClaimable()) return Log::Warning("Reward is not available!");
    // Checked before anything changes, so that a refused claim leaves the reward claimable.
    if (!SavingSystem::CanRecord()) return;

    reward->isClaimed = true;
    StartWaitAfter(rewardIndex, LocalDateTime::Now());
    UpdateAllButtons();
    // Paid before the reset below, which empties the chosen parts that GrantPart takes from.
    ClaimActualReward(rewardIndex);
    if (loopOnComplete && IsAllRewardsClaimed()) {
        currentCarPartsData.clear();
        // Paints the rewards as waiting before CreateUI runs, because Initialize takes the colours
        // it finds as those of waiting.
        ResetCycle();
        CreateUI();
    }
    SaveData();
    OnRewardClaimed.Raise(rewardIndex, *reward);
    if (registerNotificationOnClaimReward && !notificationRegistered) NotifyOfNextReward();
    Object().Require<AppearingDisappearing>().Disappearing();
    Log::Info("Reward claimed: {}", reward->description);
}

void DailyRewards1::NotifyOfNextReward() {
    const Reward* next = FindBy(rewards, &Reward::IsWaiting, true);
    // Stays false when nothing is waiting, so that a later claim tries again; once it is set,
    // claims register no more in this run.
    notificationRegistered = next != nullptr;
    if (next) NotifyAfterWait(*next);
}

void DailyRewards1::ClaimActualReward(int rewardIndex) {
    // Out of the panel, which is about to shrink away.
    _particles->Object().SetParent(Object().Parent(), Keep::LocalPose);
    // Set after the change of parent, which keeps the local pose and so can carry the particles
    // elsewhere.
    _particles->Object().SetPosition(buttons.at(rewardIndex)->Object().Position());

    DataController& hub = *DataController::instance;
    const int amount = rewards[rewardIndex].amount;
    // Only the burst is doubled: an amount of 5 pays 5 and shows 10. The product is made in 64
    // bits, as doubling 1,500,000,000 would overflow a 32-bit int.
    const int twice = Saturated(std::int64_t{2} * amount);
    switch (rewards[rewardIndex].rewardType) {
        case RewardType::MONEY: hub.AddMoney(amount); return Burst(moneyIcon, kCoinsInBurst, _moneyTarget);
        case RewardType::BLUEPRINTS:
            hub.AddTemplatesForDailyReward(amount);
            return Burst(blueprintSprite, twice, _blueprintsTarget);
        case RewardType::DIAMONDS:
            hub.AddDiamonds(amount);
            return Burst(UIDiamonds::DiamondSprite(), twice, _diamondsTarget);
        case RewardType::CUSTOMIZATION: return GrantPart();
        case RewardType::CAR: return GrantCar();
        case RewardType::NONE: return;
    }
}

void DailyRewards1::GrantPart() {
    DataController& hub = *DataController::instance;
    // Parts are given in the order of the chosen list, whichever part reward was pressed; with
    // none left unowned, nothing is given.
    const auto part = FindEntry(currentCarPartsData, &CarPartData::IsOwned, false);
    if (!part) return;
    hub.OpenCarPart(part->id, false);
    if (const CarPart* config = hub.carPartsDatabase.Find(part->id)) itemGranted.Raise(config->carPartIcon);
}

void DailyRewards1::GrantCar() {
    DataController& hub = *DataController::instance;
    const CarConfig* car = FirstCarNotOwned();
    if (!car && !carIds.empty()) car = hub.carsDatabase.Find(carIds.back());
    if (!car) return;
    hub.OpenCar(car->id);
    itemGranted.Raise(car->carIcon);
}

void DailyRewards1::Burst(const Sprite& picture, int count, SceneObject* target) const {
    _particles->_sprite = picture;
    _particles->ratePerDuration = count;
    _particles->_target = target;
    _particles->CheckState();
}

}  // namespace skidline
