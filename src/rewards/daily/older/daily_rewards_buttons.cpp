/*
 * Puts the current circle of rewards on the buttons and keeps each button's state in step with the
 * clock. InitializeUI binds a button to its reward, picks the picture and swaps a prize that
 * cannot be given for money, then hands over to UpdateButtonsState. That method turns elapsed time
 * into one of three states, makes due rewards ready through MakeReady and passes running waits to
 * UpdateTimerText. Both find a button's reward through RewardIndexOf, so they follow
 * circleIteration.
 */
#include <fmt/core.h>

#include "core/data_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "rewards/daily/older/daily_rewards.h"
#include "support/appearing_disappearing.h"
#include "support/lists.h"

namespace skidline {
namespace {

using RewardType = DailyRewards::Reward::RewardType;

constexpr int kMoneyInstead = 10000;
constexpr double kBreakSeconds = 3 * 3600;

enum class Status { Waiting, Ready, Received };

// The button can be pressed only in the Ready state. This is set before the early return, so it
// holds for a button without a timer text too.
void ShowStatus(const DailyRewardButton& button, Status status, std::string timer = "") {
    button.rewardButton->interactable = status == Status::Ready;
    if (!button.timerText) return;
    button.timerText->text = std::move(timer);
    button.readyRewardText->Object().SetActive(status == Status::Ready);
    button.receivedRewardText->Object().SetActive(status == Status::Received);
}

// A null car, or one whose id the database does not hold, gives an empty sprite, which
// InitializeUI takes as a prize that cannot be given.
Sprite IconOfCar(const std::shared_ptr<CarData>& car) {
    const CarConfig* config = car ? DataController::instance->carsDatabase.Find(car->id) : nullptr;
    return config ? config->carIcon : Sprite();
}

}  // namespace

void DailyRewards::InitializeUI() {
    size_t partsShown = 0;
    for (int index = 0; index < std::ssize(buttons); ++index) {
        const DailyRewardButton& button = *buttons[index];
        // With three buttons to a circle and circleIteration at 1, button 2 stands for reward 1 *
        // 3 + 2 = 5.
        const int rewardIndex = RewardIndexOf(index);
        const Reward* reward = ItemAt(rewards, rewardIndex);
        button.Object().SetActive(reward != nullptr);  // The last circle may be short.
        if (!reward) continue;

        // Old handlers go first. Otherwise a repeated setup would leave a button claiming its
        // former reward as well, since the indices are fixed when the handler is made.
        button.rewardButton->onClick.Clear();
        button.rewardButton->onClick.Subscribe(
            this, [this, rewardIndex, index] { ClaimReward(rewardIndex, index); });
        if (const Sprite icon = IconOf(*reward, partsShown)) {
            button.mainImage->sprite = icon;
        } else if (reward->rewardType != RewardType::NONE && reward->rewardType != RewardType::MONEY) {
            // This changes the reward in place, and `reward` points at the same element. The lines
            // below therefore see MONEY and the new description, so the blueprint mark stays off
            // for a replaced prize.
            ResetRewardWithMoney(rewardIndex, index);
        }
        button.carImageBlueprints->Object().SetActive(reward->rewardType == RewardType::BLUEPRINTS);
        if (button.descriptionText) button.descriptionText->text = reward->rewardDescription;
    }
    UpdateButtonsState();
    UpdateButtonsState();
}

// partsShown counts the customization rewards met so far in one pass over the buttons, so each of
// them asks ChooseDailyPart for a different position.
Sprite DailyRewards::IconOf(const Reward& reward, size_t& partsShown) {
    const DataController& hub = *DataController::instance;
    switch (reward.rewardType) {
        case RewardType::NONE: break;
        case RewardType::MONEY: return moneyIcon;
        case RewardType::BLUEPRINTS: return IconOfCar(hub.GetNextCarForOpen());
        case RewardType::CUSTOMIZATION:
            if (const CarPart* part = ChooseDailyPart(currentCarPartsData, partsShown++))
                return part->carPartIcon;
            break;
        case RewardType::CAR:
            if (const auto car = hub.savingsData.FindCar(reward.carIdIfCarReward)) {
                // An owned car cannot be given again and falls through to the empty sprite. A
                // claimed reward keeps its car's picture, because there the car may be owned
                // through this very reward.
                if (reward.isClaimed || !car->IsOwned()) return IconOfCar(car);
            }
            break;
    }
    return {};
}

void DailyRewards::ResetRewardWithMoney(int rewardIndex, int buttonIndex) {
    Reward& reward = rewards[rewardIndex];
    reward.rewardType = RewardType::MONEY;
    reward.amount = kMoneyInstead;
    reward.rewardDescription = std::to_string(kMoneyInstead);
    buttons[buttonIndex]->mainImage->sprite = moneyIcon;
}

// Walks the circle in order, since a reward that becomes ready here can change the state of the
// one after it. Claimed rewards are only shown; the others are compared with the wait in progress.
void DailyRewards::UpdateButtonsState() {
    const LocalDateTime now = LocalDateTime::Now();
    bool anyReady = false;
    for (int index = 0; index < std::ssize(buttons); ++index) {
        const int rewardIndex = RewardIndexOf(index);
        const Reward* reward = ItemAt(rewards, rewardIndex);
        if (!reward) break;
        if (reward->isClaimed) {
            ShowStatus(*buttons[index], Status::Received);
            continue;
        }
        if (!reward->isReady) {
            // The start is asked for again for each reward, as MakeReady may have moved it earlier
            // in this loop.
            const double elapsed = ToSeconds(now - GetStartTimeForReward());
            const double wait = 60.0 * reward->waitTimeMinutes;
            if (elapsed < wait) {
                // Only the wait in progress counts down. A later reward shows its full wait, as
                // zero seconds are passed for it. Index 0 is tested first, which also keeps
                // rewardIndex - 1 from going below zero.
                const bool isNext = index == 0 || rewards[rewardIndex - 1].isReady;
                UpdateTimerText(index, isNext ? elapsed : 0, wait);
                continue;
            }
            // Reached only once the wait is over. With a 60 minute wait, a check at 61 minutes
            // goes on to MakeReady, while a first check at 180 minutes (10800 seconds) ends here,
            // before the reward is made ready.
            if (brokeAfter3Hours && elapsed >= kBreakSeconds) {
                rewards[0].isReady = rewards[0].isClaimed = true;
                Object().SetLocalScale(Vec3(0));
                return SaveRewardData();
            }
            MakeReady(rewardIndex);
        }
        ShowStatus(*buttons[index], Status::Ready);
        anyReady = true;
    }

    // Only the first pass to get this far decides whether the panel appears or is scaled to
    // nothing. Later passes just refresh the buttons, so a panel that has been closed is not
    // opened again.
    if (updateCounter++ > 0) return;
    if (anyReady) {
        Object().Require<AppearingDisappearing>().Appearing();
    } else {
        Object().SetLocalScale(Vec3(0));
    }
}

void DailyRewards::UpdateTimerText(int index, double timePassed, double requiredTime) const {
    if (timePassed >= requiredTime) return ShowStatus(*buttons[index], Status::Ready);
    // Fractions of a second are dropped. 3725.9 seconds left become 3725, shown as 01, 02 and 05
    // with their units: 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5. Hours are not wrapped at
    // 24.
    const auto left = static_cast<std::int64_t>(requiredTime - timePassed);
    ShowStatus(*buttons[index], Status::Waiting,
               fmt::format("{:02}{}:{:02}{}:{:02}{}", left / 3600, units.h, left / 60 % 60, units.m,
                           left % 60, units.s));
}

}  // namespace skidline
