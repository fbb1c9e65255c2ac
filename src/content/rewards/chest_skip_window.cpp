/*
 * Builds the popup that shows what a chest may contain and offers to open it at once for diamonds.
 * The labels and the button go to a `BuyOpenChestWindow`, which reports each attempt to buy
 * through `onPurchaseTried`; the handler added here answers with a sound and, if the attempt
 * failed, a caption.
 */
#include "content/rewards/chest_window_templates.h"
#include "content/ui/kit.h"
#include "engine/audio/audio.h"
#include "rewards/chests/chest_windows.h"

namespace skidline {
namespace {

using namespace kit;

Label& AddPossibleReward(Node row, std::string name, const std::string& art) {
    Image& tile = AddWell(row, std::move(name), Sized(164, 176));
    AddIcon(tile, Top(0, 12, 104, 104), art);
    return AddText(tile, "Range", BottomStrip(8, 50, 8), "", kBody.Sized(36));
}

void AddPurchaseFeedback(BuyOpenChestWindow& window, SceneObject& body) {
    SceneObject& refusal =
        AddCaption(body, BottomStrip(146, 50), "Not enough diamonds", kBody.Tinted(palette::kYellow))
            .Object();
    refusal.SetActive(false);
    window._button->clickSound = "";
    window.onPurchaseTried.Subscribe(&refusal, [&refusal](bool bought) {
        PlayInterfaceSound(bought ? "buy" : "click_denied");
        // A success also hides the caption that an earlier refusal left behind.
        refusal.SetActive(!bought);
        // A quick second try may find the last tween still running, and two would fight over the
        // scale. Starting again from 1.3 makes a repeated refusal visible, although the caption is
        // already there.
        KillTweens(refusal);
        refusal.SetLocalScale(Vec3(1.3f));
        TweenScale(refusal, Vec3(1), 0.3f).SetEase(Ease::OutBack).OnRealTime();
    });
}

}  // namespace

Template SkipChestWindowTemplate(int fullPrice) {
    return Template("Chest skip", [fullPrice](SceneObject& root) {
        const Popup popup = MakePopup(root, {.title = "Chest", .size = {980, 860}});
        popup.appearing._overScale = false;
        popup.appearing._destroyOnDisappearing = true;
        popup.HideOnClose();
        auto& window = root.Add<BuyOpenChestWindow>();
        window._requariedDiamonds = fullPrice;

        AddRays(popup.body, Top(0, -70, 420, 420));
        Bob(AddIcon(popup.body, Top(0, 0, 270, 270), "chest_simple"), 6);
        AddCaption(popup.body, TopStrip(284, 54), "May contain", kBody.Tinted(palette::kSoftText));
        // Five tiles of 164 and four gaps of 14 take 876 of the popup's 980. A sixth would need
        // 1054.
        RowLayout& row = AddRow(popup.body, "Contents", TopStrip(346, 176), 14);
        window._moneyAmount = AddPossibleReward(row, "Money range", "coin_pile");
        window._diamondsAmount = AddPossibleReward(row, "Diamonds range", "diamond");
        window._blueprintsAmount = AddPossibleReward(row, "Blueprints range", "blueprint");
        window._ticketsAmount = AddPossibleReward(row, "Tickets range", "ticket");
        window._carPartAmount = AddPossibleReward(row, "Parts range", "wheel");

        const ButtonParts buy =
            AddPriceButton(popup.body, "Open now", Bottom(0, 0, 440, 144), "Open now", "diamond");
        // Must be set before `AddPurchaseFeedback`, which reaches the button through the window.
        window._button = buy;
        window._requariedDimondsText = buy.value;
        AddPurchaseFeedback(window, popup.body);
    });
}

}  // namespace skidline
