/*
 * Turns the parsed daily rewards settings into the cars, the diamond replacement amount and the
 * days of a reward chain. `ReadDailyGifts` walks the settings and hands each day to `ReadDay`,
 * which finds its kind in `kKinds` and lets that row decide whether an amount is read. A value
 * that does not pass its check ends in `Fail` on the entry it came from.
 */
#include <array>

#include "content/rewards/daily_gifts.h"
#include "core/data_controller.h"
#include "engine/base/json_asset.h"
#include "rewards/daily/daily_rewards1.h"
#include "support/lists.h"

namespace skidline {

namespace {

using Reward = DailyRewards1::Reward;

constexpr size_t kDays = 7;
// Comes to 525600, which an int holds before the conversion and a float holds exactly.
constexpr float kLongestWaitMinutes = 365 * 24 * 60;

struct GiftKind {
    std::string_view name;
    Reward::RewardType type;
    bool hasAmount;
};

constexpr std::array<GiftKind, 6> kKinds{{
    {"NONE", Reward::RewardType::NONE, false},
    {"MONEY", Reward::RewardType::MONEY, true},
    {"BLUEPRINTS", Reward::RewardType::BLUEPRINTS, true},
    {"CUSTOMIZATION", Reward::RewardType::CUSTOMIZATION, false},
    {"CAR", Reward::RewardType::CAR, false},
    {"DIAMONDS", Reward::RewardType::DIAMONDS, true},
}};

int ReadAmount(const JsonAsset& entry) {
    const int amount = entry.As<int>();
    if (amount <= 0) entry.Fail("expected a number above 0");
    return amount;
}

Reward ReadDay(const JsonAsset& entry) {
    entry.AllowOnly({"rewardType", "waitTimeMinutes", "amount"});
    const GiftKind* kind = FindBy(kKinds, &GiftKind::name, entry["rewardType"].As<std::string>());
    if (!kind) entry["rewardType"].Fail("no such kind of reward");

    Reward reward;
    reward.rewardType = kind->type;
    reward.waitTimeMinutes = entry["waitTimeMinutes"].As<float>();
    if (reward.waitTimeMinutes < 0 || reward.waitTimeMinutes > kLongestWaitMinutes) {
        entry["waitTimeMinutes"].Fail("expected a wait from 0 to a year");
    }
    // The other kinds keep the reward's default amount and description.
    if (kind->hasAmount) {
        reward.amount = ReadAmount(entry["amount"]);
        reward.description = std::to_string(reward.amount);
    }
    return reward;
}

}  // namespace

// Cars and days are appended, so a second call on the same chain would add them again.
void ReadDailyGifts(const JsonAsset& config, DailyRewards1& chain) {
    config.AllowOnly({"carIds", "replaceDiamondsAmount", "rewards"});
    chain._replaceDiamondsAmount = ReadAmount(config["replaceDiamondsAmount"]);
    for (const JsonAsset& entry : config.Items("carIds")) {
        const std::string& id = chain.carIds.emplace_back(entry.As<std::string>());
        if (!DataController::instance->carsDatabase.Find(id)) entry.Fail("no such garage car");
    }
    const auto days = config["rewards"].Items();
    // Checked before the loop, so a list of the wrong length adds no days at all.
    if (days.size() != kDays) config["rewards"].Fail("expected seven days");
    for (const JsonAsset& entry : days) chain.rewards.push_back(ReadDay(entry));
}

}  // namespace skidline
