/*
 * Builds a scene in which a button opens the older daily rewards panel and a counter follows the
 * player's money. The hub must exist beforehand, since the counter reads DataController::instance
 * without a check.
 */
#include "content/rewards/older_daily_panel.h"
#include "content/test_scenes/test_scenes.h"
#include "content/ui/kit.h"
#include "core/data_controller.h"
#include "rewards/daily/older/daily_rewards.h"

namespace skidline {

void BuildOlderDailyRewards() {
    using namespace kit;
    SceneObject& canvas = AddCanvas("Canvas");
    AddBackdrop(canvas);
    const ButtonParts open =
        AddButton(canvas, "Show gifts", Sized(460, 150), "Gifts", palette::kYellow, "gift");
    SceneObject& panel = Instantiate(OlderDailyPanelTemplate(), &canvas);
    open.button.onClick.Subscribe(&panel.Require<AppearingDisappearing>(), &AppearingDisappearing::Appearing);

    const Counter money = AddCounter(canvas, "Money", TopLeft(40, 30, 260, 68), "coin");
    panel.Require<DailyRewards>().moneyPatricles->attractor = money.icon.Object();
    const auto showMoney = [&label = money.value] {
        label.text = std::to_string(DataController::instance->savingsData.money);
    };
    DataController::instance->DataChanged.Subscribe(&money.value, showMoney);
    // The subscription reports later changes alone, so the label gets its first value by a direct
    // call.
    showMoney();
}

}  // namespace skidline
