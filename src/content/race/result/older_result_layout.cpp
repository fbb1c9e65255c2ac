/*
 * Lays out a result screen around a `GameOverUI`: the stage, the place badge, a panel with gears
 * and money, and the windows for a new car and a car part. The shared builders take the same `ui`
 * as a `ResultScreen` and fill in its fields, while the functions here fill in the rest and
 * subscribe its methods to the buttons. The stage has to come first, because it creates the view
 * that holds the badge and the panel.
 */
#include "content/race/result/result_effects.h"
#include "content/race/result/result_parts.h"
#include "content/race/result/result_screens.h"
#include "race/result/game_over_ui.h"

namespace skidline {

using namespace kit;
using namespace result_screen;

namespace {

void BuildFlyingGear(SceneObject& root) {
    SetPlace(root, Sized(80, 80));
    root.Add<View>().motion = View::Motion::Pop;
    AddIcon(root, Stretch(), "gear");
}

void AddGears(Node panel, GameOverUI& ui) {
    ui.gearsView = AddView(panel, "Gears", Top(0, 30, 280, 90));
    const Counter gears = AddCounter(*ui.gearsView, "Gears won", Sized(280, 90), "gear");
    ui.gearsCount = gears.value;
    // The pivot is the counter's own icon, and `coinFlyPosition` below is the picture of the car,
    // so both points follow the layout.
    ui.coinSpawnPivot = gears.icon.Object();
    ui.coinTemplate = {"Flying gear", BuildFlyingGear};

    ui.carProgressBlock = AddView(panel, "Next car", TopStrip(130, 170));
    const ProgressBar bar =
        AddProgressBar(*ui.carProgressBlock, "Gear bar", Left(0, 0, 600, 76), palette::kOrange);
    ui.openCarProgress = bar.fill;
    ui.carPriceText = bar.text;
    ui.carIconInProgress = AddIcon(*ui.carProgressBlock, Right(0, 0, 250, 170), "car");
    ui.coinFlyPosition = ui.carIconInProgress->Object();
}

// `key` is both the caption and the start of the object's name. The new view and label are
// returned through the last two parameters, which are fields of the screen.
void AddMoneyLine(Node panel, float top, const std::string& key, Ref<View>& view, Ref<Label>& amount) {
    view = AddView(panel, key + " line", TopStrip(top, 90), View::Motion::Fade);
    AddCaption(*view, Left(10, 0, 520, 80), key, kHeading.Left());
    amount = AddCounter(*view, "Amount", Right(0, 0, 280, 76), "coin").value;
    TickWhileCounting(*amount, "coin", 0.4f);
}

void AddMoneyChoice(Node panel, GameOverUI& ui) {
    const OfferButtons buttons = AddDoublingButtons(panel, "money", "coin");
    // The buttons get a `View` of their own, so that each can be shown and hidden by itself.
    ui.clameX2Button = buttons.accept.Object().Add<View>();
    ui.clameButton = buttons.decline.Object().Add<View>();
    ui.finalMoneyMultiplyer = buttons.accept.value;
    ui.finalMoney = buttons.decline.value;
    AddLoadingMark(buttons.accept, ui.adsIconClame2X, ui.loadingIconClame2X);
    buttons.accept.button.onClick.Subscribe(&ui, &GameOverUI::ClameX2RewardButton);
    buttons.decline.button.onClick.Subscribe(&ui, &GameOverUI::ClameRewardButton);
}

/// No ad pays on this screen, so these are the way to its rewards.
template <class Shortcut>
void AddShortcut(Node view, std::string name, GameOverUI& ui, Shortcut shortcut) {
    // The handler's type is a template parameter, so one function serves methods of different
    // signatures.
    const ButtonParts button =
        AddButton(view, std::move(name), BottomRight(40, 110, 200, 90), "", palette::kRed);
    button.label->text = "TEST";
    button.button.onClick.Subscribe(&ui, shortcut);
}

void BuildOlderResultScreen(SceneObject& root) {
    auto& ui = root.Add<GameOverUI>();
    AddStage(root, ui);
    const View& main = *ui.gameoverWindowMain;
    // In landscape the badge spans -820 to -300 and the panel -200 to 740, side by side with 100
    // between them. In portrait the badge stands above, from 330 to 710, and the panel ends at
    // 220. Move one and the other has to follow.
    AddPlaceBadges(main, Oriented<Vec2>({-560, 0}, {0, 520}), ui);

    const Place place = Oriented(Center(270, 30, 940, 760), Center(0, -160, 940, 760));
    SceneObject& body = AddGroup(AddPanel(main, "Panel", place), "Body", Stretch(40, 40, 10, 46));
    AddGears(body, ui);
    // The lines are 90 high and start at 310 and 410, just below the car's block, which ends at
    // 300.
    AddMoneyLine(body, 310, "For crashes", ui.crashMoneyView, ui.moneyForCrash);
    AddMoneyLine(body, 410, "For the place", ui.placeMoneyView, ui.moneyForPosition);
    AddMoneyChoice(body, ui);
    AddShortcut(main, "Double without an ad", ui, &GameOverUI::ClameX2RewardButtonTEST);

    // The shared builders return the button that takes the prize and leave its click to the
    // caller.
    AddNewCarWindow(root, ui).onClick.Subscribe(&ui, &GameOverUI::TakeCarButton);
    AddCarPartWindows(root, ui).onClick.Subscribe(&ui, &GameOverUI::TakeCarPartButton);
    // Needs `openedCarPartWindow`, which the line above has just set.
    AddShortcut(*ui.openedCarPartWindow, "Claim without an ad", ui, &GameOverUI::TakeCarPartButtonTEST);
}

}  // namespace

Template OlderResultScreenTemplate() {
    return {"Older result screen", BuildOlderResultScreen};
}

}  // namespace skidline
