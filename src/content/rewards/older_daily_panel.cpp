/*
 * Builds a popup with the older chain of daily rewards. The panel's template reads the rewards
 * from JSON through `ReadReward`, then gives the `DailyRewards` component its icons, its
 * particles, a row to put buttons in and the template to make them from. `RewardButtonTemplate`
 * supplies only the look of a button and ties its parts to `DailyRewardButton`, which has the
 * texts and states to manage.
 */
#include "content/rewards/older_daily_panel.h"

#include "content/ui/kit.h"
#include "core/data_controller.h"
#include "engine/base/json_asset.h"
#include "engine/locale/localization.h"
#include "rewards/daily/older/daily_rewards.h"

namespace skidline {
namespace {

using namespace kit;
using Reward = DailyRewards::Reward;

// The wait is read for every type, but the type decides which other keys are needed: money and
// blueprints take `amount`, a car takes `car`, and a part takes neither. The description is
// settled here too, so the button can show it without knowing the type.
Reward ReadReward(const JsonAsset& entry) {
    entry.AllowOnly({"waitMinutes", "type", "amount", "car"});
    Reward reward{.waitTimeMinutes = entry["waitMinutes"].As<float>()};
    const auto type = entry["type"].As<std::string>();
    if (type == "money" || type == "blueprints") {
        reward.rewardType = type == "money" ? Reward::RewardType::MONEY : Reward::RewardType::BLUEPRINTS;
        reward.amount = entry["amount"].As<int>();
        reward.rewardDescription = std::to_string(reward.amount);
    } else if (type == "part") {
        reward.rewardType = Reward::RewardType::CUSTOMIZATION;
        // Stored as finished text, in the language that is current while the rewards are read.
        reward.rewardDescription = Localization::Current().Text("New part!");
    } else if (type == "car") {
        reward.rewardType = Reward::RewardType::CAR;
        reward.carIdIfCarReward = entry["car"].As<std::string>();
        const CarConfig* car = DataController::instance->carsDatabase.Find(reward.carIdIfCarReward);
        // The next line uses `car` without another check, so this relies on `Fail` not returning.
        if (!car) entry["car"].Fail("there is no such car");
        reward.rewardDescription = car->carSettings.carNarrativeName;
    } else {
        entry["type"].Fail("expected money, blueprints, part or car");
    }
    return reward;
}

Template RewardButtonTemplate() {
    return Template("Older daily reward", [](SceneObject& root) {
        SetPlace(root, Sized(284, 400));
        auto& button = root.Add<DailyRewardButton>();
        button.rewardButton = MakeButton(root, palette::kCard);
        button.rewardButton->clickSound = "reward";
        // Slightly darker and bluish, so a reward that cannot be taken yet, or no longer, stays
        // readable.
        button.rewardButton->disabledTint = {0.82f, 0.82f, 0.9f};

        AddIcon(root, Top(0, 0, 260, 260), "glow");
        button.mainImage = AddIcon(root, Top(0, 30, 230, 190), "gift");
        button.carImageBlueprints = AddIcon(root, TopLeft(12, 6, 96, 96), "blueprint");
        button.descriptionText = AddText(root, "Description", TopStrip(226, 66, 16), "", kHeading);

        Image& status = AddShape(root, "Status", BottomStrip(28, 66, 16), Shape::Pill, palette::kInk);
        // The timer, the ready text and the received text share this one place, so they would
        // cover each other unless just one is shown at a time.
        const Place inside = Stretch(14, 14, 4, 4);
        button.timerText = AddText(status, "Timer", inside, "", kBody.Sized(36));
        button.readyRewardText = AddCaption(status, inside, "Collect", kBody.Tinted(palette::kYellow));
        Pulse(*button.readyRewardText, 0.08f);
        button.receivedRewardText = AddCaption(status, inside, "Received", kBody.Tinted(palette::kGreen));
    });
}

}  // namespace

Template OlderDailyPanelTemplate() {
    return Template("Older daily rewards", [](SceneObject& root) {
        const Popup popup = MakePopup(root, {.title = "Gifts", .size = {980, 560}});
        popup.HideOnClose();

        auto& chain = root.Add<DailyRewards>();
        for (const JsonAsset& entry : JsonAsset::Load("config/older_daily_rewards.json")["rewards"].Items()) {
            chain.rewards.push_back(ReadReward(entry));
        }
        // Names the stored record. With another key, the progress players already have would no
        // longer be found.
        chain.saveKey = "OlderRewardData";
        chain.isTotalCircled = true;
        chain._registerNotificationOnClaimReward = true;
        chain.moneyIcon = Sprite("coin_pile");
        chain.rewardButtonPrefab = RewardButtonTemplate();
        // With gaps of 22, three buttons of 284 take 896 of the popup's 980.
        chain.itemParent = AddRow(popup.body, "Circle", Stretch(), 22).Object();
        chain.moneyPatricles = AddParticles(root, "Flying money", Sized(0, 0), "coin", 24);
        chain.blueprintsPatricles = AddParticles(root, "Flying blueprints", Sized(0, 0), "blueprint");
    });
}

}  // namespace skidline
