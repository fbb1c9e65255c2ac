/*
 * Builds the race result screen: a root object gets a `NewGameOverUI`, and the helpers add blocks
 * of objects under it and store references to them in that component. Later helpers reach earlier
 * blocks through the same references, so the order of calls in `AddResultScreen` matters: the main
 * window must exist before blocks are put in it, the bonus buttons before the rewards watch them,
 * and the reward particles before the counters become their targets. Buttons are tied to the
 * component's handlers as they are made. The last two steps add no windows, but hook reactions
 * onto views that must exist by then.
 */
#include "content/race/result/result_effects.h"
#include "content/race/result/result_parts.h"
#include "content/race/result/result_screens.h"
#include "engine/audio/audio.h"
#include "meta/widgets/currency_counters.h"
#include "race/result/new_game_over_ui.h"

namespace skidline {

using namespace kit;
using namespace result_screen;

namespace {

/// The middles of the main window's blocks: two columns in landscape, one in portrait.
struct Spots {
    // Offsets from the middle of the parent, growing to the right and upwards: in portrait the cup
    // stands at 630 and the lowest block at -630.
    Vec2 cup, badge, reward, below;
};

// The columns must stay clear of each other. In landscape the badge, 520 wide about -470, ends at
// -210, and a block 860 wide about 400 starts at -30, which leaves 180 between them.
Spots CurrentSpots() {
    return Oriented<Spots>({{-470, 210}, {-470, -200}, {400, 130}, {400, -270}},
                           {{0, 630}, {0, 250}, {0, -240}, {0, -630}});
}

Place Around(Vec2 spot, float width, float height) {
    return Center(spot.x, spot.y, width, height);
}

void AddPlace(SceneObject& root, NewGameOverUI& ui) {
    const Spots spots = CurrentSpots();
    const View& main = *ui.gameoverWindowMain;
    // Made before the cup in the same window, so that the beams lie behind it. Their middle is 60
    // below that of the cup.
    ui.positionBG = AddView(main, "Beams", Around(spots.cup - Vec2(0, 60), 860, 860));
    AddRays(*ui.positionBG, Stretch());

    const float cupSize = Oriented(430.0f, 380.0f);
    ui.cupView = AddView(main, "Place cup", Around(spots.cup, cupSize, cupSize));
    ui.cupView->seconds = 0.45f;
    ui.cupImage = AddIcon(*ui.cupView, Stretch(), "");
    Wobble(*ui.cupImage, 3, 2.2f);
    // The order is data: with the flag at index 0, gold, silver and bronze have the index that
    // equals their place, 1 to 3.
    ui.cupSprites = {Sprite("flag"), Sprite("cup_gold"), Sprite("cup_silver"), Sprite("cup_bronze")};

    // Outside the main window, which it outlasts.
    AddPlaceBadges(root, spots.badge, ui);
    // An empty group that only marks a position and a size. 390 x 285 is three quarters of the 520
    // x 380 badge, so a badge brought here keeps its proportions.
    ui.newPositionNumberPosition = AddGroup(root, "Badge corner", TopLeft(30, 30, 390, 285));
}

// Two references into the scene, which own nothing. They hold only while the card's object lives.
struct RewardCard {
    SceneObject& card;
    Label& amount;
};

// The card has a size but no position, since a row is expected to arrange it. The picture takes 22
// to 172 from the top, and the amount's strip, 84 high and 24 above the lower edge, begins right
// there: 280 - 24 - 84 = 172.
RewardCard AddRewardCard(Node row, std::string name, const std::string& art) {
    Image& card = AddCard(row, std::move(name), Sized(240, 280));
    AddIcon(card, Top(0, 22, 150, 150), art);
    return {card.Object(), AddText(card, "Amount", BottomStrip(24, 84, 16), "0", kTitle)};
}

void AddRewards(SceneObject& root, NewGameOverUI& ui) {
    ui.rewardView = AddView(root, "Rewards", Around(CurrentSpots().reward, 860, 410));
    Image& panel = AddPanel(*ui.rewardView, "Panel", Stretch());
    auto& title = AddRibbon(panel, Top(0, -52, 620, 120), "Your reward").Object().Require<LocalizedText>();
    // The bonus buttons' appearing serves as the sign of a bonus race. The key is changed rather
    // than the label's text, because the `LocalizedText` supplies that text.
    WhenShown(*ui.bonusLevelButtons, [&title] { title.SetKey("Bonus race"); });
    RowLayout& row = AddRow(panel, "Cards", Stretch(30, 30, 80, 44));

    const RewardCard money = AddRewardCard(row, "Race money", "coin_pile");
    ui.finalMoney = money.amount;
    TickWhileCounting(money.amount, "coin", 0.5f);
    const RewardCard cups = AddRewardCard(row, "Race cups", "cup");
    // Cups and diamonds hand over the whole card besides the amount, so that each can be switched
    // off when there is nothing to show. Money hands over just its amount.
    ui.trophiesObject = cups.card;
    ui.finalTrophies = cups.amount;
    const RewardCard diamonds = AddRewardCard(row, "Race diamonds", "diamond");
    ui.crystalsObject = diamonds.card;
    ui.finalDiamonds = diamonds.amount;

    // High on the panel, where they do not cover the amounts.
    ui.defaultMoneyParticles = AddParticles(*ui.rewardView, "Coins", Center(-230, 200, 0, 0), "coin", 10);
    ui.defaultMoneyParticles->startSize = 60;
    ui.diamondsParticles = AddParticles(*ui.rewardView, "Diamonds burst", Center(260, 200, 0, 0), "diamond");
}

// Runs for a slot made from the `cupProgress` template. The pale cup stays in place, and the gold
// one lies over it in a view of its own, so a slot becomes a won one by showing that view.
void BuildCupSlot(SceneObject& slot) {
    SetPlace(slot, Sized(122, 132));
    SetShape(slot, Shape::Rounded, palette::kWell);
    AddIcon(slot, Stretch(14), "cup_plain", kWhite.WithAlpha(0.35f));
    AddIcon(AddView(slot, "Won cup"), Stretch(2), "cup_gold");
}

void AddGoldCups(SceneObject& root, NewGameOverUI& ui) {
    const Spots spots = CurrentSpots();
    // Takes the same spot as the bonus buttons, so the two blocks would overlap if both were
    // shown.
    View& track =
        AddView(*ui.gameoverWindowMain, "Gold cups", Around(spots.below, 860, 290), View::Motion::FromBottom);
    Image& panel = AddPanel(track, "Panel", Stretch(), palette::kPanelDark);
    AddCaption(panel, TopStrip(26, 64, 36), "Five wins open a bonus race", kBody.Sized(46));
    ui.bonusLevelProgressObject = track;
    // Five slots of 122 with four gaps of 12 take 658 of the 670. The gift starts at 860 - 30 -
    // 120 = 710, to the right of the row, which ends at 700. A sixth slot would need a new layout.
    ui.bonusLevelProgressLayout = AddRow(panel, "Slots", BottomLeft(30, 50, 670, 132), 12).Object();
    ui.cupProgress = {"Cup slot", BuildCupSlot};
    Wobble(AddIcon(panel, BottomRight(30, 56, 120, 120), "gift"));

    // Over the rewards, which it crosses.
    ui.goldCupFly = AddView(root, "Flying cup", Around(spots.cup + Vec2(250, -110), 170, 170));
    // The negative margin lets the glow stand out by 50 on every side of the cup, 270 across in
    // all.
    AddIcon(*ui.goldCupFly, Stretch(-50), "glow", palette::kSunbeam);
    AddIcon(*ui.goldCupFly, Stretch(), "cup_gold");
    SoundWhenShown(*ui.goldCupFly, "reward");
}

void AddBonusButtons(NewGameOverUI& ui) {
    View& view = AddView(*ui.gameoverWindowMain, "Bonus buttons", Around(CurrentSpots().below, 860, 310),
                         View::Motion::FromBottom);
    ui.bonusLevelButtons = view;
    const ButtonParts replay =
        AddAdButton(view, "Replay bonus race", Top(0, 0, 700, 160), "Race again", "", palette::kGreen);
    replay.button.onClick.Subscribe(&ui, &NewGameOverUI::ReplayBonusLevelButton);
    Pulse(replay, 0.025f);
    Button& back =
        AddButton(view, "Leave bonus race", Bottom(0, 0, 520, 124), "Continue", palette::kBlue, "home")
            .button;
    // Escape goes to the answer that needs no ad.
    back.keys = {Key::Escape};
    back.onClick.Subscribe(&ui, &NewGameOverUI::CompleteBonusLevelButton);
}

/// Returns the money counter's icon.
Image& AddCounters(SceneObject& root, NewGameOverUI& ui) {
    ui.moneyCounterView = AddView(root, "Counters", TopRight(40, 30, 560, 68), View::Motion::FromTop);
    const Counter money = AddCounter(*ui.moneyCounterView, "Balance", Left(0, 0, 300, 68), "coin");
    ui.playerMoney = money.value;
    TickWhileCounting(money.value, "coin", 0.35f);

    const Counter diamonds =
        AddCounter(*ui.moneyCounterView, "Diamond balance", Right(0, 0, 220, 68), "diamond");
    diamonds.Object().Add<UIDiamonds>().text = diamonds.value;
    // Off at first; `uiDiamonds` is the handle for switching the diamond balance on.
    diamonds.Object().SetActive(false);
    ui.uiDiamonds = diamonds.Object();
    // The particles were made along with the rewards, when there was no counter yet, so they get
    // their targets here. `AddRewards` must therefore have run.
    ui.defaultMoneyParticles->attractor = money.icon.Object();
    ui.diamondsParticles->attractor = diamonds.icon.Object();
    return money.icon;
}

void AddMoneyOffer(SceneObject& root, NewGameOverUI& ui, Image& counterIcon) {
    const Window window = AddResultWindow(root, "Money offer", "Double your money!", {940, 780});
    ui.extraMoneyBlock = window.view;
    AddPrize(window.body, Top(0, 20, 320, 320), "coin_pile");
    ui.extraMoneyCountText = AddText(window.body, "Doubled money", BottomStrip(176, 130), "",
                                     kHuge.Sized(116).Tinted(palette::kYellow));
    SoundWhenShown(window.view, "popup");

    const OfferButtons buttons = AddDoublingButtons(window.body, "money", "coin");
    ui.extraMoneyCountButtonText = buttons.accept.value;
    ui.moneyCountButtonText = buttons.decline.value;
    buttons.accept.button.onClick.Subscribe(&ui, &NewGameOverUI::TakeExtraMoneyRewardButton);
    buttons.decline.button.onClick.Subscribe(&ui, &NewGameOverUI::LooseExtraMoneyRewardButton);

    // Outside the window, which closes as they fly.
    ui.greenButtonMoneyParticles = AddParticles(root, "Doubled coins", Center(200, -280, 0, 0), "coin", 28);
    ui.grayButtonMoneyParticles = AddParticles(root, "Plain coins", Center(-245, -280, 0, 0), "coin", 10);
    ui.greenButtonMoneyParticles->attractor = ui.grayButtonMoneyParticles->attractor = counterIcon.Object();
}

void AddBlueprintWindow(SceneObject& root, NewGameOverUI& ui) {
    const Window window = AddResultWindow(root, "Blueprint offer", "Car blueprints", {940, 780});
    ui.carOpeningWindow = window.view;
    ui.newCarImageProgress = AddPrize(window.body, TopLeft(20, 0, 540, 360));
    const RewardCard won = AddRewardCard(window.body, "Blueprints won", "blueprint");
    // This body is no row, so the card needs a place of its own. The size repeats the one that
    // `AddRewardCard` gave it.
    SetPlace(won.card, TopRight(20, 40, 240, 280));
    ui.templatesCountText = won.amount;
    PopOnChange(won.amount);

    const ProgressBar bar = AddProgressBar(window.body, "Blueprint bar", BottomStrip(196, 76));
    ui.openCarProgress = bar.fill;
    ui.carPriceText = bar.text;
    SoundWhenShown(window.view, "popup");
    TickWhileCounting(bar.text, "click", 0.4f);

    // The two answers have a view of their own, so they can fade in or out while the picture and
    // the bar stay.
    ui.extraTemplatesBlock = AddView(window.body, "Choice", Stretch(), View::Motion::Fade);
    const OfferButtons buttons = AddDoublingButtons(*ui.extraTemplatesBlock, "blueprints", "blueprint");
    ui.extraTemplatesCountButtonText = buttons.accept.value;
    ui.templatesCountButtonText = buttons.decline.value;
    ui.clameTemplatesButtons = {buttons.accept.Object(), buttons.decline.Object()};
    buttons.accept.button.onClick.Subscribe(&ui, &NewGameOverUI::TakeExtraTemplatesButton);
    buttons.decline.button.onClick.Subscribe(&ui, &NewGameOverUI::LooseExtraTemplatesRewardButton);
}

/// The rewards outlast the main window, to be read, until a window needs their room.
void HideRewardsForWindows(NewGameOverUI& ui) {
    // The list holds temporary copies of the references and is gone after the loop, so the handler
    // captures `ui` and not `window`. All three windows must have been built by now.
    for (const Ref<View>& window : {ui.extraMoneyBlock, ui.carOpeningWindow, ui.carPartOpeningWindow})
        WhenShown(*window, [&ui] { ui.rewardView->Hide(); });
}

void AddCelebration(SceneObject& root, NewGameOverUI& ui) {
    Confetti& confetti = AddConfetti(root);
    WhenShown(*ui.positionBlock, [&ui, &confetti] {
        // The last badge is the plain one for places below the third, so while it is off the
        // player has a medal. This is read as the block is shown: the right badge must be active
        // by then, or the wrong places get the fanfare.
        const bool onPodium = !ui.positionNumberObject.back()->IsActive();
        if (!onPodium) return;
        PlayInterfaceSound("win");
        confetti.Play();
    });
    WhenShown(*ui.newCarWindow, [&confetti] { confetti.Play(); });
}

}  // namespace

NewGameOverUI& AddResultScreen(SceneObject& parent) {
    SceneObject& root = parent.AddChild("Result screen");
    auto& ui = root.Add<NewGameOverUI>();
    AddStage(root, ui);
    AddPlace(root, ui);
    AddBonusButtons(ui);
    AddRewards(root, ui);
    AddGoldCups(root, ui);
    // `AddCounters` runs first, as an argument of the call, so the money icon exists before the
    // offer's coins are aimed at it.
    AddMoneyOffer(root, ui, AddCounters(root, ui));
    AddBlueprintWindow(root, ui);
    // The window parts are shared with the other result screen, so they return their button and
    // leave the choice of handler to the caller.
    AddNewCarWindow(root, ui).onClick.Subscribe(&ui, &NewGameOverUI::TakeCar);
    AddCarPartWindows(root, ui).onClick.Subscribe(&ui, &NewGameOverUI::TakeCarPartButton);
    HideRewardsForWindows(ui);
    AddCelebration(root, ui);
    return ui;
}

}  // namespace skidline
