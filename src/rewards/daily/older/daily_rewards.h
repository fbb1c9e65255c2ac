#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "rewards/daily/daily_parts.h"
#include "support/date_time.h"
#include "support/time_units.h"

namespace skidline {

class Button;
class Image;
class Label;
class UiParticles;

/// One reward's place in the older panel.
class DailyRewardButton : public Component {
public:
    Ref<Button> rewardButton;
    Ref<Label> timerText;  ///< Optional; without it the two state texts are left alone.
    Ref<Label> readyRewardText, receivedRewardText;
    Ref<Label> descriptionText;  ///< Optional.
    Ref<Image> mainImage;
    Ref<Image> carImageBlueprints;  ///< Marks a car's picture as its blueprints.
};

/// The earlier form of the daily rewards: a list shown one circle of buttons at a time, in which each wait
/// begins when the reward before it became ready. Its object has an `AppearingDisappearing`.
class DailyRewards : public Component {
public:
    struct Reward {
        enum class RewardType { NONE, MONEY, BLUEPRINTS, CUSTOMIZATION, CAR };

        float waitTimeMinutes = 0;
        RewardType rewardType = RewardType::NONE;
        std::string rewardDescription;
        std::string carIdIfCarReward;
        int amount = 0;

        bool isClaimed = false;
        LocalDateTime claimTime;
        LocalDateTime readyTime;
        bool isReady = false;
    };

    std::vector<Reward> rewards;
    int maxButtons = 3;                   ///< Rewards in a circle.
    bool isTotalCircled = false;          ///< Starts over after the last circle.
    float waitTimeMinutesOnReset = 1075;  ///< Before the first reward of a further pass.
    bool brokeAfter3Hours = false;  ///< Hides the panel once a reward falls due that long after the last.
    bool _registerNotificationOnClaimReward = false;
    std::string saveKey = "RewardData";  ///< The current chain's too: a game with both must change one.

    Sprite moneyIcon;
    Template rewardButtonPrefab;
    Ref<SceneObject> itemParent;
    std::vector<Ref<DailyRewardButton>> buttons;  ///< Made from the template when empty.
    Ref<UiParticles> moneyPatricles, blueprintsPatricles;

    void ClaimReward(int rewardIndex, int buttonIndex);
    /// Forgets the stored chain.
    void ResetProgress() const;
    /// Hides the panel after a moment.
    Sequence DisappearingPanel();

private:
    void OnStart() override;
    Sequence UpdateEverySecond();

    // The chain (daily_rewards.cpp)
    void LoadRewardData();
    void InitializeFirstSession();
    void SaveRewardData() const;
    /// When the wait in progress began.
    LocalDateTime GetStartTimeForReward() const;
    void MakeReady(int rewardIndex);
    void GiveActualReward(int rewardIndex);
    /// Logs the first one that is not.
    bool AreClaimed(int first, int end) const;
    void CompleteCircle(bool allClaimed);
    int LastCircle() const;
    int RewardIndexOf(int buttonIndex) const { return circleIteration * maxButtons + buttonIndex; }

    // The buttons (daily_rewards_buttons.cpp)
    void InitializeUI();
    /// Empty when the reward cannot be given.
    Sprite IconOf(const Reward& reward, size_t& partsShown);
    void ResetRewardWithMoney(int rewardIndex, int buttonIndex);
    void UpdateButtonsState();
    void UpdateTimerText(int index, double timePassed, double requiredTime) const;

    TimeUnits units;
    SequenceHandle timerCoroutine;
    int updateCounter = 0;
    LocalDateTime dateTimeOnReset = LocalDateTime::Now();
    ChosenParts currentCarPartsData;
    int circleIteration = 0;
};

}  // namespace skidline
