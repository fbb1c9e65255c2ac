/*
 * Assembles the league screen and the menu button that opens it. `AddLeague` creates the view,
 * lays the backdrop, the scrolling bar and the header into it in that order, then gives it the
 * step table, the templates, the icons and the particle sources it works with. The view fills the
 * bar from those templates, while the header works out the next step by itself from the saved cups
 * and the same table. The menu button comes last because it needs the finished view, and it sits
 * in a slot of the menu, outside the view.
 */
#include "content/rewards/league_screen.h"

#include "content/meta/meta_screen.h"
#include "content/rewards/league_templates.h"
#include "content/rewards/reward_particles.h"
#include "core/config/config_loader.h"
#include "core/config/cups_config.h"
#include "core/data_controller.h"
#include "engine/audio/audio.h"
#include "rewards/league/league_open_button.h"
#include "rewards/league/league_view.h"
#include "rewards/reward_particles_controller.h"

namespace skidline {

using namespace kit;

namespace {

constexpr int kCoinsInBurst = 30;

/// The view places its content in screen pixels, so this covers the screen and starts at its corner.
void AddScrollingBar(LeagueView& view) {
    ScrollView& scroll = AddGroup(view, "Steps").Add<ScrollView>();
    scroll.horizontal = true;
    scroll.vertical = false;
    // The content starts with no size and its pivot at the bottom left, so fitting it to its
    // children makes it grow right and up from the screen's corner.
    GridLayout& grid =
        AddGrid(AddGroup(scroll, "Viewport"), "Content", BottomLeft(0, 0, 0, 0).Pivot({0, 0}), {}, 0, 1);
    grid.fitsContent = true;
    // The room before the bar is also how far from the edge the next card comes to rest.
    grid.padding = Oriented<Padding>({.left = 480, .right = 1000}, {.left = 240, .top = 1100, .bottom = 480});

    view._scrollRect = scroll;
    view._progressBarSlotParent = grid.Object();
    view._spaceMultiplier = Oriented(13.0f, 9.0f);
    view._speedToPosition = 5000;
    view._progressBarEntity = LeagueBarTemplate();
    view._numberPrefab = LeagueNumberTemplate();
    // Both forms of card and pointer are handed over, whereas the padding and the spacing above
    // are picked for one orientation as this runs.
    view._buttonPrefab = LeagueCardTemplate(false);
    view._buttonPrefabVertical = LeagueCardTemplate(true);
    view._cupPointer = LeaguePointerTemplate(false);
    view._cupPointerVertical = LeaguePointerTemplate(true);
}

/// Late steps lie more than a screen apart, so the next one may be out of sight.
void AddNextStep(Node parent, const Place& place) {
    const int cups = DataController::instance->savingsData.cupsCount;
    const auto& steps = LeagueTable().cups;
    // Finds the first step that needs strictly more cups than the player has, which requires the
    // table to be in ascending order. With steps at 50 and 100, a player with 50 cups has passed
    // the first and is told 50 are left. Past the last step, or with an empty table, there is no
    // next one.
    const auto next = std::ranges::upper_bound(steps, cups, {}, &CupReward::cups);
    if (next == steps.end()) {
        AddCaption(parent, place, "You have reached the top!", kBody.Tinted(palette::kYellow));
        return;
    }
    RowLayout& row = AddRow(parent, "Next step", place, 12);
    // The row is 900 wide. Taking off the icon's 60, two gaps of 12 and at most 680 for this
    // caption leaves 136 for the number, even when a translation is long.
    AddCaption(row, Sized(100, 60), "Cups to the next reward:").Object().Add<LabelFitter>().maxWidth = 680;
    AddIcon(row, Sized(60, 60), "cup");
    AddText(row, "Cups left", Sized(100, 60), std::to_string(next->cups - cups),
            kHeading.Tinted(palette::kYellow))
        .Object()
        .Add<LabelFitter>();
}

/// Returns the close button.
Button& AddHeader(Node parent) {
    // Added before the ribbon and the step text so that it lies behind them.
    if (IsPortrait()) AddPanel(parent, "Header", TopStrip(-40, 320, -40), palette::kPanelDark);
    AddRibbon(parent, Top(0, Oriented(84, 40), 680, 120), "League");
    AddNextStep(parent, Oriented(Bottom(0, 26, 900, 70), Top(0, 172, 900, 70)));
    return AddCloseButton(parent, TopRight(30, Oriented(24, 44), 110, 110)).button;
}

void AddMenuButton(Node slot, LeagueView& view) {
    ButtonParts parts = MakeButton(AddGroup(slot, "League"), palette::kPurple, Shape::Button);
    AddIcon(parts, Left(12, 6, 88, 88), "cup_gold");
    AddCaption(parts, TopLeft(108, 8, 176, 44), "League", kBody.Sized(36).Left()).Object().name = "Caption";
    ProgressBar bar = AddProgressBar(parts, "Progress", BottomLeft(106, 22, 316, 36), palette::kYellow);
    Label& cups =
        AddText(parts, "League cups", TopLeft(290, 8, 128, 44), "", kBody.Tinted(palette::kYellow).Right());
    Wobble(AddIcon(parts, Right(16, 6, 72, 72), "gift"), 4, 2.2f);

    auto& button = parts.Object().Add<LeagueOpenButton>();
    button._button = parts;
    button._progressImage = bar.fill;
    button._cupsCount = cups;
    button._availableRewardPin = AddBadge(parts, 48);
    // Called after the fields above are filled, so the button already has its parts when it gets
    // the view.
    button.SetComponents(view);
}

}  // namespace

LeagueView& AddLeague(MetaScreen& screen) {
    auto& view = AddGroup(screen.windows, "League screen").Add<LeagueView>();
    AppearingDisappearing& appearing = MakeAppearing(view, Appear::Alpha);
    AddBackdrop(view, Color::Hex(0x8a55f2), Color::Hex(0x2d2a9c));
    AddScrollingBar(view);
    AddHeader(view).onClick.Subscribe(&appearing, &AppearingDisappearing::Disappearing);

    // The view keeps the address and not a copy, so the table has to outlive it.
    view._cupsConfig = &LeagueTable();
    view._leagueAdsRequest = LeagueClaimWindowTemplate();
    view._money = Sprite("coin");
    view._diamond = Sprite("diamond");
    // The sources belong to the screen's particle layer and not to the view. Money starts 260 to
    // the left, blueprints 260 to the right and diamonds in the middle, so bursts that run
    // together stay apart.
    view._moneyParticles = AddRewardParticles(screen.particles, "League money", "coin",
                                              &screen.money.icon.Object(), Center(-260, 60, 0, 0));
    // Only the money burst replaces the controller's own rate.
    view._moneyParticles->ratePerDuration = kCoinsInBurst;
    view._diamondsParticles =
        AddRewardParticles(screen.particles, "League diamonds", "diamond", &screen.diamonds.icon.Object());
    view._blueprintsParticles = AddRewardParticles(screen.particles, "League blueprints", "blueprint",
                                                   &screen.carArea, Center(260, 60, 0, 0));
    view.ViewUpdated.Subscribe([] { PlayInterfaceSound("reward"); });

    AddMenuButton(screen.leagueSlot, view);
    return view;
}

}  // namespace skidline
