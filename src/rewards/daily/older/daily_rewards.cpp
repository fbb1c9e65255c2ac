/*
 * Hands out a list of rewards one page of maxButtons at a time, a page being called a circle.
 * OnStart makes the buttons if there are none, loads the stored chain or begins one, and has the
 * buttons refreshed every second. ClaimReward checks the wait at the press, pays the reward, moves
 * to another circle once this one is finished, and saves. A reward's readyTime is the base for the
 * wait after it, so a claim has to leave isReady set.
 */
#include "rewards/daily/older/daily_rewards.h"

#include "core/data_controller.h"
#include "core/record/saving_system.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_particles.h"
#include "platform/preferences.h"
#include "services/notifications/mobile_notifications.h"
#include "support/appearing_disappearing.h"
#include "support/lists.h"
#include "support/record_json.h"

namespace skidline {
namespace {

constexpr float kNotificationHours = 18;

// SaveRewardData fills this by position, and the two flags and the two times share types, so
// reordering the fields would still compile but store values under the wrong names.
struct RewardState {
    bool isReady = false;
    bool isClaimed = false;
    std::string claimTime;
    std::string readyTime;

    void Describe(RecordFields& field) {
        field("isReady", isReady);
        field("isClaimed", isClaimed);
        field("claimTime", claimTime);
        field("readyTime", readyTime);
    }
};

// The waits are not stored, which is why LoadRewardData has to set the first one again after a
// reset.
struct RewardData {
    std::vector<std::string> carPartsData;
    std::vector<RewardState> rewardStates;
    std::string dateTimeOnReset;
    int circleIteration = 0;

    void Describe(RecordFields& field) {
        field("carPartsData", carPartsData);
        field("rewardStates", rewardStates);
        field("dateTimeOnReset", dateTimeOnReset);
        field("circleIteration", circleIteration);
    }
};

/// Nothing when it is absent or cannot be trusted. The circle after the last stands for a finished chain.
std::optional<RewardData> ReadStoredChain(const std::string& key, int lastCircle) {
    const auto& preferences = Provided<Preferences>();
    if (!preferences.HasKey(key)) return {};
    std::string problem = "the circle is out of range";
    auto stored = FromJson<RewardData>(preferences.GetString(key), &problem);
    // With a lastCircle of 2, stored values from 0 to 3 pass, and LoadRewardData then lowers 3 to
    // 2.
    if (stored && stored->circleIteration >= 0 && stored->circleIteration <= lastCircle + 1) return stored;
    Log::Error("Ignoring the preference \"{}\": {}", key, problem);
    return {};
}

void ReadTime(LocalDateTime& time, std::string_view text) {
    time = LocalDateTime::Parse(text).value_or(time);
}

}  // namespace

void DailyRewards::OnStart() {
    units = TimeUnits::ForPlayer();
    if (buttons.empty()) {
        for (int number = 1; number <= maxButtons; ++number) {
            SceneObject& button = Instantiate(rewardButtonPrefab, itemParent);
            button.name = fmt::format("Reward {}", number);
            buttons.emplace_back(button.Require<DailyRewardButton>());
        }
    }
    LoadRewardData();
    InitializeUI();
    if (!timerCoroutine) timerCoroutine = StartSequence(UpdateEverySecond());
}

Sequence DailyRewards::UpdateEverySecond() {
    while (true) {
        UpdateButtonsState();
        co_await Seconds(1);
    }
}

Sequence DailyRewards::DisappearingPanel() {
    co_await Seconds(1.5f);
    Object().Require<AppearingDisappearing>().Disappearing();
}

int DailyRewards::LastCircle() const {
    // Counts from 0: 15 rewards on 7 buttons give 14 / 7 = 2, while 14 rewards give 13 / 7 = 1.
    // Taking one off first keeps a full last circle from adding an empty one. The two max calls
    // cover an empty list and a maxButtons of 0.
    return std::max(static_cast<int>(rewards.size()) - 1, 0) / std::max(maxButtons, 1);
}

void DailyRewards::LoadRewardData() {
    const std::optional<RewardData> stored = ReadStoredChain(saveKey, LastCircle());
    if (!stored) return InitializeFirstSession();

    circleIteration = std::min(stored->circleIteration, LastCircle());
    currentCarPartsData = PartsWithIds(stored->carPartsData);
    const size_t count = std::min(rewards.size(), stored->rewardStates.size());
    // Leaves before rewards[0] is read below, which an empty list does not have.
    if (count == 0) return;
    for (size_t i = 0; i < count; ++i) {
        const RewardState& state = stored->rewardStates[i];
        rewards[i].isClaimed = state.isClaimed;
        rewards[i].isReady = state.isReady;
        ReadTime(rewards[i].claimTime, state.claimTime);
        ReadTime(rewards[i].readyTime, state.readyTime);
    }
    ReadTime(dateTimeOnReset, stored->dateTimeOnReset);
    // Only a reset leaves the first reward unready, and a restart must not cut that wait short.
    if (!rewards[0].isReady) rewards[0].waitTimeMinutes = waitTimeMinutesOnReset;
}

// Unlike a pass that follows a reset, a first session has its first reward ready at once. Its
// readyTime is now, so the second reward's wait starts here, and the save lets the next start load
// this chain.
void DailyRewards::InitializeFirstSession() {
    for (Reward& reward : rewards) reward.isReady = reward.isClaimed = false;
    if (Reward* first = ItemAt(rewards, 0)) {
        first->claimTime = first->readyTime = LocalDateTime::Now();
        first->isReady = true;
    }
    SaveRewardData();
}

void DailyRewards::SaveRewardData() const {
    RewardData data{IdsOf(currentCarPartsData), {}, dateTimeOnReset.ToRoundTrip(), circleIteration};
    for (const Reward& reward : rewards) {
        data.rewardStates.push_back({reward.isReady, reward.isClaimed, reward.claimTime.ToRoundTrip(),
                                     reward.readyTime.ToRoundTrip()});
    }
    Provided<Preferences>().SetString(saveKey, ToJson(data));
    Provided<Preferences>().Flush();
}

// Removes only the record. The chain in memory goes on, and the next successful claim writes it
// back.
void DailyRewards::ResetProgress() const {
    Provided<Preferences>().DeleteKey(saveKey);
    Provided<Preferences>().Flush();
}

// The last ready reward in list order gives the base, claimed or not. Just after a reset none is
// ready, so the wait runs from dateTimeOnReset.
LocalDateTime DailyRewards::GetStartTimeForReward() const {
    const auto latest = std::find_if(rewards.rbegin(), rewards.rend(), std::mem_fn(&Reward::isReady));
    return latest == rewards.rend() ? dateTimeOnReset : latest->readyTime;
}

void DailyRewards::MakeReady(int rewardIndex) {
    Reward& reward = rewards[rewardIndex];
    // Taken while the first reward is still unready: its own time is that of the pass before.
    const LocalDateTime base =
        rewardIndex == 0 ? GetStartTimeForReward() : rewards[rewardIndex - 1].readyTime;
    const bool hasOwnWait = rewardIndex > 0 && reward.waitTimeMinutes > 0;
    reward.isReady = true;
    // Dated at the end of the wait, not at the claim, so a late claim does not delay the next
    // reward. If the previous one was ready on Monday at 10:00 and the wait is 1440 minutes, a
    // claim on Wednesday at 12:00 gives Tuesday at 10:00, and a next wait of 1440 minutes is
    // already over.
    reward.readyTime =
        base + FromSeconds(60.0 * (hasOwnWait ? reward.waitTimeMinutes : waitTimeMinutesOnReset));
    Log::Info("{}", reward.readyTime.ToRoundTrip());
}

void DailyRewards::ClaimReward(int rewardIndex, int /*buttonIndex*/) {
    Reward* reward = ItemAt(rewards, rewardIndex);
    if (!reward) return;
    if (reward->isClaimed) return Log::Info("Награда уже получена!");
    if (!SavingSystem::CanRecord()) return;
    const LocalDateTime now = LocalDateTime::Now();
    if (!reward->isReady) {
        if (ToSeconds(now - GetStartTimeForReward()) < 60.0 * reward->waitTimeMinutes) {
            return Log::Info("Еще рано для получения награды!");
        }
        MakeReady(rewardIndex);  // The next wait is measured from it.
    }

    reward->isClaimed = true;
    reward->claimTime = now;
    Log::Info("Получена награда: {}", reward->rewardDescription);
    UpdateButtonsState();
    // Paid before CompleteCircle, which clears the parts chosen for this circle.
    GiveActualReward(rewardIndex);

    const bool allClaimed = AreClaimed(0, static_cast<int>(rewards.size()));
    if (AreClaimed(RewardIndexOf(0), RewardIndexOf(maxButtons))) CompleteCircle(allClaimed);
    SaveRewardData();
    if (_registerNotificationOnClaimReward && MobileNotifications::instance) {
        MobileNotifications::instance->RegisterNotificationDaiyReward(kNotificationHours);
    }
}

// The range excludes `end` and stops where the list does, so a last circle with fewer rewards than
// buttons can still be completed.
bool DailyRewards::AreClaimed(int first, int end) const {
    for (int i = first; i < end && i < std::ssize(rewards); ++i) {
        if (rewards[i].isClaimed) continue;
        Log::Info("{} not claimed", i);
        return false;
    }
    return true;
}

void DailyRewards::CompleteCircle(bool allClaimed) {
    // Starting over needs isTotalCircled and the whole list claimed, not just the circle on show;
    // otherwise the next circle follows, until the last.
    if (isTotalCircled && allClaimed) {
        for (Reward& reward : rewards) reward.isReady = reward.isClaimed = false;
        dateTimeOnReset = LocalDateTime::Now();
        circleIteration = 0;
        rewards[0].waitTimeMinutes = waitTimeMinutesOnReset;
        Log::Info("True isAllRewardsClaimed");
    } else {
        Log::Info("True isCurrentRewardsClaimed");
        if (circleIteration == LastCircle()) return;  // It stays on show, claimed.
        ++circleIteration;
    }
    currentCarPartsData.clear();
    InitializeUI();
}

void DailyRewards::GiveActualReward(int rewardIndex) {
    DataController& hub = *DataController::instance;
    const Reward& reward = rewards[rewardIndex];
    switch (reward.rewardType) {
        case Reward::RewardType::NONE: break;
        case Reward::RewardType::MONEY:
            hub.AddMoney(reward.amount);
            moneyPatricles->Play();
            break;
        case Reward::RewardType::BLUEPRINTS:
            hub.AddTemplatesForDailyReward(reward.amount);
            blueprintsPatricles->Play();
            break;
        case Reward::RewardType::CUSTOMIZATION:
            if (const auto part = FindEntry(currentCarPartsData, &CarPartData::IsOwned, false)) {
                hub.OpenCarPart(part->id, false);
                // Taken off the list so that it is not picked again for another part reward;
                // ClaimReward then saves the shorter list.
                std::erase(currentCarPartsData, part);
            }
            break;
        case Reward::RewardType::CAR:
            if (hub.savingsData.FindCar(reward.carIdIfCarReward)) hub.OpenCar(reward.carIdIfCarReward);
            break;
    }
}

}  // namespace skidline
