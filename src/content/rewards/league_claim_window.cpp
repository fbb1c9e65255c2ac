/*
 * Builds the popup that shows up to three league prizes above two collect buttons, one of them for
 * watching an ad. The slots are made once and start hidden, and the window component receives
 * references to their parts to fill in and show.
 */
#include "content/rewards/league_templates.h"
#include "content/ui/kit.h"
#include "rewards/league/league_ads_request_window.h"

namespace skidline {

using namespace kit;

namespace {

constexpr int kSlots = 3;

void AddSlot(LeagueAdsRequestWindow& window, Node row, int number) {
    SceneObject& slot = AddGroup(row, "Prize " + std::to_string(number), Sized(270, 330));
    Image& card = AddCard(slot, "Card", Stretch());
    AddRays(card, Center(0, 36, 250, 250));
    Image& picture = AddIcon(card, Center(0, 36, 190, 190), "");
    Bob(picture, 6);
    Image& badge = AddIcon(card, TopLeft(14, 14, 84, 84), "blueprint");
    Label& amount = AddText(card, "Amount", BottomStrip(24, 76, 16), "", kTitle.Sized(64));
    slot.SetActive(false);

    // The four lists grow together, so one index means the same slot in each of them.
    window.itemRewards.emplace_back(slot);
    window.lootImages.emplace_back(picture);
    window.blueprintImages.emplace_back(badge);
    window.lootAmounts.emplace_back(amount);
}

}  // namespace

Template LeagueClaimWindowTemplate() {
    return Template("League claim", [](SceneObject& root) {
        const Popup popup =
            MakePopup(root, {.title = "League reward", .size = Oriented<Vec2>({1080, 700}, {960, 880})});
        popup.HideOnClose();
        auto& window = root.Add<LeagueAdsRequestWindow>();
        RowLayout& row = AddRow(popup.body, "Prizes", TopStrip(30, 330), 24);
        for (int number = 1; number <= kSlots; ++number) AddSlot(window, row, number);

        const float width = Oriented(460, 600);
        window._collectButton = AddButton(popup.body, "Collect", Bottom(-245, 10, width, 140), "Collect");
        window._collectX2Button =
            AddAdButton(popup.body, "Collect x2", Bottom(245, 10, width, 140), "Collect x2");
        // Empty groups that only mark places for stacked buttons. Side by side, the buttons stand
        // 245 either way from the middle: a width of 460 leaves a gap of 30, but the portrait
        // width of 600 would overlap. Stacked, the lower one ends at 156 and the upper starts at
        // 180.
        window._collectX2ButtonPosVertical = AddGroup(popup.body, "Upper place", Bottom(0, 180, width, 140));
        window._collectButtonPosVertical = AddGroup(popup.body, "Lower place", Bottom(0, 16, width, 140));
    });
}

}  // namespace skidline
