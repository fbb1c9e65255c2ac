#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics.h"
#include "rewards/daily/daily_parts.h"
#include "support/date_time.h"
#include "support/time_units.h"

namespace skidline {

class CarConfig;
class DailyRewardButton1;
class RecordFields;
class RewardParticlesController;

/// The chain of daily rewards: each becomes ready a while after the one before, by the device's clock.
/// Its object has an `AppearingDisappearing` in the scale mode, so the chain runs while the panel is shut.
class DailyRewards1 : public Component {
public:
    struct Reward {
        enum class RewardType { NONE, MONEY, BLUEPRINTS, CUSTOMIZATION, CAR, DIAMONDS };

        RewardType rewardType = RewardType::NONE;
        float waitTimeMinutes = 0;
        std::string description;  ///< On its button; usually the amount.
        int amount = 0;

        bool isReady = false;  ///< Stays set once it is claimed.
        bool isClaimed = false;
        LocalDateTime readyTime, startTime;

        bool IsWaiting() const { return !isReady && !isClaimed; }
        bool IsClaimable() const { return isReady && !isClaimed; }
    };

    // The stored record; times are in the round-trip form.
    struct RewardState {
        bool isReady = false;
        bool isClaimed = false;
        std::string readyTime, startTime;

        void Describe(RecordFields& field);
    };
    struct RewardData {
        std::vector<std::string> carPartsData;
        std::string sessionStartTime, cycleStartTime, lastUpdateTime;
        std::vector<RewardState> rewards;

        void Describe(RecordFields& field);
    };

    std::vector<Reward> rewards;                   ///< Not empty.
    std::vector<Ref<DailyRewardButton1>> buttons;  ///< One for each reward.
    std::vector<std::string> carIds;               ///< The cars that a `CAR` reward gives, in order.
    int _replaceDiamondsAmount = 5;                ///< In place of a reward that cannot be given.
    std::string saveKey = "RewardData";
    bool loopOnComplete = true;
    bool registerNotificationOnClaimReward = false;
    bool brokeAfter3Hours = false;  ///< Coming back to a reward after three hours forfeits the first one.
    Ref<RewardParticlesController> _particles;
    Ref<SceneObject> _moneyTarget, _diamondsTarget, _blueprintsTarget;
    Sprite moneyIcon, blueprintSprite;
    Template buttonPrefab;
    Ref<SceneObject> buttonsParent;

    Event<int, const Reward&> OnRewardClaimed;
    Event<const Sprite&> itemGranted;  ///< With the icon of a car or a part, which have no counter to fly to.

    void ClaimReward(int rewardIndex);
    /// Starts a new chain at once.
    void ResetProgress();
    /// Forgets the stored chain; the running one goes on.
    void ClearPrefstore() const;
    /// For this run, pays what the first `MONEY` reward does in this one's place.
    void ResetRewardWithMoney(int indexReward);
    /// "02h:30m"; the last minute reads as one.
    std::string FormatTime(float seconds) const;

private:
    using RewardType = Reward::RewardType;

    void OnStart() override;

    // Time and the stored record (daily_rewards1.cpp)
    void InitializeSystem();
    void SetLocalizedHMS() { units = TimeUnits::ForPlayer(); }
    /// False when there is no usable record.
    bool LoadData();
    void SaveData() const;
    void SetFirstRewardReady();
    void CheckMultipleRewardsAfterAbsence();
    void StartUpdateCoroutine();
    Sequence UpdateEverySecond();
    void UpdateRewardsState();
    /// Whether a moment that a wait is measured from lay ahead of now, and was brought back to now.
    bool BringBackMovedClock(LocalDateTime now);
    LocalDateTime GetStartTimeForReward(int rewardIndex);
    /// Seconds; 0 or less once its wait is over.
    double TimeLeft(int rewardIndex, LocalDateTime now);
    void MakeReady(int rewardIndex, LocalDateTime now);
    void StartWaitAfter(int rewardIndex, LocalDateTime now);
    bool IsPreviousRewardReady(int rewardIndex) const;
    bool IsAllRewardsClaimed() const;
    void ResetCycle();
    static void NotifyAfterWait(const Reward& reward);

    // Buttons and claims (daily_rewards1_claims.cpp)
    void CreateUI();
    /// Nothing when the reward cannot be given.
    std::optional<Sprite> ChooseIcon(RewardType type, size_t& partsShown);
    void ResetRewardWithDiamonds(int indexReward);
    void Replace(int indexReward, RewardType type, int amount);
    void UpdateAllButtons();
    void ClaimActualReward(int rewardIndex);
    void GrantPart();
    void GrantCar();
    void Burst(const Sprite& picture, int count, SceneObject* target) const;
    const CarConfig* FirstCarNotOwned() const;
    void NotifyOfNextReward();

    LocalDateTime sessionStartTime, cycleStartTime;
    SequenceHandle updateCoroutine;
    TimeUnits units;
    ChosenParts currentCarPartsData;
    bool notificationRegistered = false;
};

}  // namespace skidline
