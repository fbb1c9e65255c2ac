/*
 * Runs a chain of timed rewards on the local clock and keeps it in the preferences as JSON.
 * Starting up loads the stored chain, or begins a new one, then builds the buttons and starts a
 * sequence that examines the chain once a second. Nothing is counted down: the time left is worked
 * out afresh from stored moments, so waits go on while the game is closed. A claimed reward keeps
 * isReady set, because the next wait is measured from the readyTime that goes with it.
 */
#include "rewards/daily/daily_rewards1.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "platform/preferences.h"
#include "services/notifications/mobile_notifications.h"
#include "support/appearing_disappearing.h"
#include "support/lists.h"
#include "support/record_json.h"

namespace skidline {

namespace {

constexpr std::chrono::hours kBreakingAbsence{3};

// Gives nothing both when the key is absent and when the text cannot be used, but logs only the
// second. A state that is claimed but not ready is refused because claims are made on ready
// rewards alone. `problem` starts out with the text for that case.
std::optional<DailyRewards1::RewardData> ReadRecord(const std::string& key) {
    const auto& preferences = Provided<Preferences>();
    if (!preferences.HasKey(key)) return {};

    std::string problem = "a reward is claimed but was never ready";
    auto data = FromJson<DailyRewards1::RewardData>(preferences.GetString(key), &problem);
    const auto isImpossible = [](const auto& state) { return state.isClaimed && !state.isReady; };
    if (data && std::ranges::none_of(data->rewards, isImpossible)) return data;
    Log::Warning("The stored \"{}\" is unreadable, so the daily rewards start anew: {}", key, problem);
    return {};
}

}  // namespace

void DailyRewards1::RewardState::Describe(RecordFields& field) {
    field("isReady", isReady);
    field("isClaimed", isClaimed);
    field("readyTime", readyTime);
    field("startTime", startTime);
}

void DailyRewards1::RewardData::Describe(RecordFields& field) {
    field("carPartsData", carPartsData);
    field("sessionStartTime", sessionStartTime);
    field("cycleStartTime", cycleStartTime);
    field("lastUpdateTime", lastUpdateTime);
    field("rewards", rewards);
}

void DailyRewards1::OnStart() {
    InitializeSystem();
    CreateUI();
    StartUpdateCoroutine();
}

void DailyRewards1::InitializeSystem() {
    SetLocalizedHMS();
    sessionStartTime = LocalDateTime::Now();
    if (LoadData()) {
        // Moments that lie ahead are put right before the absence is judged, as they would count
        // as negative elapsed time.
        if (BringBackMovedClock(LocalDateTime::Now())) SaveData();
        CheckMultipleRewardsAfterAbsence();
    } else {
        SetFirstRewardReady();
    }
}

bool DailyRewards1::LoadData() {
    const auto data = ReadRecord(saveKey);
    if (!data) return false;

    currentCarPartsData = PartsWithIds(data->carPartsData);
    sessionStartTime = LocalDateTime::Parse(data->sessionStartTime).value_or(sessionStartTime);
    cycleStartTime = LocalDateTime::Parse(data->cycleStartTime).value_or(sessionStartTime);
    // Only the positions that both lists have are restored. With 7 rewards and a record of 5, the
    // last two keep the state they had; a record of 9 loses its last two at the next save.
    for (size_t i = 0; i < std::min(rewards.size(), data->rewards.size()); ++i) {
        const RewardState& state = data->rewards[i];
        rewards[i].isReady = state.isReady;
        rewards[i].isClaimed = state.isClaimed;
        rewards[i].readyTime = LocalDateTime::Parse(state.readyTime).value_or(LocalDateTime());
        rewards[i].startTime = LocalDateTime::Parse(state.startTime).value_or(cycleStartTime);
    }
    return true;
}

void DailyRewards1::SaveData() const {
    RewardData data{IdsOf(currentCarPartsData),
                    sessionStartTime.ToRoundTrip(),
                    cycleStartTime.ToRoundTrip(),
                    LocalDateTime::Now().ToRoundTrip(),
                    {}};
    for (const Reward& reward : rewards) {
        data.rewards.push_back({reward.isReady, reward.isClaimed, reward.readyTime.ToRoundTrip(),
                                reward.startTime.ToRoundTrip()});
    }
    auto& preferences = Provided<Preferences>();
    preferences.SetString(saveKey, ToJson(data));
    preferences.Flush();
}

void DailyRewards1::ClearPrefstore() const {
    auto& preferences = Provided<Preferences>();
    preferences.DeleteKey(saveKey);
    preferences.Flush();
}

void DailyRewards1::ResetProgress() {
    ClearPrefstore();
    // Or the new record would be written with the old claims.
    currentCarPartsData.clear();
    for (Reward& reward : rewards) {
        reward.isReady = reward.isClaimed = false;
        reward.readyTime = reward.startTime = {};
    }
    InitializeSystem();
    UpdateAllButtons();  // The buttons take the colours that they have now as those of waiting.
    CreateUI();
}

// Despite the name, the first reward is left waiting its own length from now. Its readyTime is
// therefore a forecast, which BringBackMovedClock leaves alone while isReady is false.
void DailyRewards1::SetFirstRewardReady() {
    const auto now = LocalDateTime::Now();
    Reward& first = rewards.at(0);
    first.isReady = false;
    first.readyTime = now + FromSeconds(first.waitTimeMinutes * 60.0);
    first.startTime = cycleStartTime = now;
    NotifyAfterWait(first);
    SaveData();
}

void DailyRewards1::NotifyAfterWait(const Reward& reward) {
    if (MobileNotifications* notifications = MobileNotifications::instance) {
        notifications->RegisterNotificationDaiyReward(reward.waitTimeMinutes / 60);
    }
}

// Goes upwards because making one reward ready moves the start of the next to now. With rewards 1
// and 2 waiting 60 minutes each and reward 0 ready for five hours, reward 1 becomes ready and
// reward 2 then has 60 minutes left; going downwards, both would become ready at once.
void DailyRewards1::CheckMultipleRewardsAfterAbsence() {
    const auto now = LocalDateTime::Now();
    for (int i = 0; i < std::ssize(rewards); ++i) {
        if (!rewards[i].IsWaiting() || TimeLeft(i, now) > 0) continue;
        if (brokeAfter3Hours && now - GetStartTimeForReward(i) >= kBreakingAbsence) {
            // Both flags are set together, since ReadRecord refuses a claimed reward that is not
            // ready.
            rewards[0].isReady = rewards[0].isClaimed = true;
            Object().SetLocalScale(Vec3(0));
            StopAllSequences();
            return SaveData();
        }
        MakeReady(i, now);
        Log::Info("Reward {0} became ready during absence. Ready at: {1}", i, now.ToRoundTrip());
    }
    if (std::ranges::any_of(rewards, &Reward::IsClaimable)) {
        Object().Require<AppearingDisappearing>().Appearing();
        SaveData();
        Log::Info("Multiple rewards became ready after absence");
    }
    if (loopOnComplete && IsAllRewardsClaimed()) ResetCycle();
}

void DailyRewards1::StartUpdateCoroutine() {
    updateCoroutine.Stop();
    updateCoroutine = StartSequence(UpdateEverySecond());
}

Sequence DailyRewards1::UpdateEverySecond() {
    while (true) {
        UpdateRewardsState();
        UpdateAllButtons();
        co_await Seconds(1);
    }
}

void DailyRewards1::UpdateRewardsState() {
    const auto now = LocalDateTime::Now();
    bool changed = BringBackMovedClock(now);
    for (int i = 0; i < std::ssize(rewards); ++i) {
        if (!rewards[i].IsWaiting() || TimeLeft(i, now) > 0) continue;
        Log::Info("Reward {0} is now ready. Start time was: {1}", i, GetStartTimeForReward(i).ToRoundTrip());
        MakeReady(i, now);
        changed = true;
    }
    // Saved only on a change, or the preferences would be flushed every second.
    if (changed) SaveData();
}

// Every moment that a wait is measured from was now when it was set, so one that lies ahead was set by a
// clock that has since been put back; the reward would wait for as long as the clock was wrong, on top of its
// own wait. The moment becomes now, and the reward waits its own length at most.
bool DailyRewards1::BringBackMovedClock(LocalDateTime now) {
    bool moved = false;
    const auto bringBack = [&](LocalDateTime& moment) {
        if (moment <= now) return;
        moment = now;
        moved = true;
    };
    bringBack(cycleStartTime);
    for (Reward& reward : rewards) {
        bringBack(reward.startTime);
        if (reward.isReady) bringBack(reward.readyTime);  // A waiting one's is when it will be ready.
    }
    return moved;
}

// Measures from the readyTime of the nearest earlier reward that is ready, claimed or not; the
// reward's own startTime counts only when there is none. So claiming late does not postpone the
// next reward. With neither, now is returned and the full wait remains.
LocalDateTime DailyRewards1::GetStartTimeForReward(int rewardIndex) {
    for (int earlier = rewardIndex - 1; earlier >= 0; --earlier) {
        if (rewards[earlier].isReady) return rewards[earlier].readyTime;
    }
    LocalDateTime& own = rewards[rewardIndex].startTime;
    if (rewardIndex == 0 && own.IsUnset()) own = cycleStartTime;
    return own.IsUnset() ? LocalDateTime::Now() : own;
}

// Exceeds the wait when the start lies ahead of now: with a wait of 60 minutes, a start at 15:00
// and a clock at 12:00, 4 hours are left.
double DailyRewards1::TimeLeft(int rewardIndex, LocalDateTime now) {
    return rewards[rewardIndex].waitTimeMinutes * 60.0 - ToSeconds(now - GetStartTimeForReward(rewardIndex));
}

void DailyRewards1::MakeReady(int rewardIndex, LocalDateTime now) {
    rewards[rewardIndex].isReady = true;
    // This is the moment the end of the wait is noticed, not the moment it ran out, so time spent
    // away is not credited to the next reward.
    rewards[rewardIndex].readyTime = now;
    StartWaitAfter(rewardIndex, now);
}

void DailyRewards1::StartWaitAfter(int rewardIndex, LocalDateTime now) {
    Reward* next = ItemAt(rewards, rewardIndex + 1);
    if (next && next->IsWaiting()) next->startTime = now;
}

bool DailyRewards1::IsPreviousRewardReady(int rewardIndex) const {
    return rewardIndex == 0 || rewards[rewardIndex - 1].isReady;
}

bool DailyRewards1::IsAllRewardsClaimed() const {
    return std::ranges::all_of(rewards, &Reward::isClaimed);
}

void DailyRewards1::ResetCycle() {
    cycleStartTime = LocalDateTime::Now();
    for (Reward& reward : rewards) {
        reward.isReady = reward.isClaimed = false;
        reward.startTime = cycleStartTime;
    }
    rewards[0].readyTime = cycleStartTime;
    SaveData();
    UpdateAllButtons();
    Log::Info("Reward cycle reset! First reward now requires waiting.");
}

std::string DailyRewards1::FormatTime(float seconds) const {
    // Whole minutes, rounded down but at least 1: 5400 seconds give 90 and so 01 and 30, while 0
    // to 119 seconds give 00 and 01. Hours do not wrap at 24.
    const auto minutes = std::max<std::int64_t>(1, static_cast<std::int64_t>(seconds / 60.0));
    return fmt::format("{:02}{}:{:02}{}", minutes / 60, units.h, minutes % 60, units.m);
}

}  // namespace skidline
