/*
 * Fills the car window and connects its widgets to LevelWindow. AddCarWindow runs once while the
 * scene is built: the helpers create widgets and store them in fields of LevelWindow, which then
 * drives them. What LevelWindow does not write itself follows its `redrawn` event, which passes
 * the car on show: the car's name, the cup count, the tab colours and the badge. The side panel
 * holds two exclusive contents, the upgrades and the garage, and the visibility of the upgrades
 * view tells which one is open. AddGarage has to run before AddOffers, which binds a button that
 * the garage creates.
 */
#include "content/meta/car_window.h"

#include "content/meta/showroom.h"
#include "core/data_controller.h"
#include "core/game_modes.h"
#include "engine/audio/audio.h"
#include "meta/level_window/level_window.h"
#include "meta/new_meta_controller.h"
#include "services/ads/ads_controller.h"

namespace skidline {

using namespace kit;

namespace {

/// Answers a paid ad offer with a sound, and with coins where it paid money.
class OfferApplause : public Component {
public:
    // AddOffers sets this right after adding the component. It has to be set before an ad closes,
    // because OnAdOver uses it without a check.
    Ref<UiParticles> coins;

private:
    void OnStart() override {
        AdsController::Instance->AdsClosedEvent.Subscribe(this, &OfferApplause::OnAdOver);
    }
    void OnAdOver() {
        const AdsController& ads = *AdsController::Instance;
        if (ads.rewardTimer > 0) return;  // A payout has just started the cool-down, or there was none.
        PlayInterfaceSound("reward");
        // The sound above does not depend on the placement, but the coins do: another placement,
        // such as the one for blueprints, gets the sound alone.
        if (ads.currentAdsPlacement == ads.placementMoneyForAdsMeta) coins->Play();
    }
};

// The plate is 820 wide and its parts sit side by side: the name from 124 to 424, the rating from
// 440 to 590 and the difficulty from 600 to 820. Widening one means moving its neighbour.
void AddNameplate(LevelWindow& window, SceneObject& parent) {
    SceneObject& plate =
        AddGroup(parent, "Nameplate", Oriented(Top(-230, 116, 820, 104), Top(0, 284, 820, 104)));
    AddShape(plate, "Ground", Stretch(50, -14, 8, 8), Shape::Pill, palette::kWell);
    Image& level = AddIcon(plate, Left(0, 0, 112, 112), "star");
    Label& levelText = AddText(level, "Car level", Center(0, -4, 70, 60), "1", kBody.Sized(46));
    PopOnChange(levelText);
    window.carLevelTexts = {levelText};

    Label& name = AddText(plate, "Car name", Left(124, 0, 300, 88), "", kTitle.Sized(64).Left());
    // The other labels here are handed to LevelWindow to fill. This one fills itself, so it stays
    // blank until the first redraw.
    window.redrawn.Subscribe(
        &name, [&name](const CarData& car) { name.text = car.carSettingsData.carNarrativeName; });

    Image& badge = AddShape(plate, "Difficulty", Right(0, 0, 220, 60), Shape::Pill, kWhite);
    window.levelDifficultyBG = badge;
    window.levelDifficultyText = AddText(badge, "Word", Stretch(16, 16, 4, 4), "", kSmall.Sized(34));
    const Counter rating = AddCounter(plate, "Rating", Right(230, 0, 150, 60), "upgrade");
    window.carRatingText = rating.value;
    PopOnChange(rating.value);
}

void AddStats(LevelWindow& window, SceneObject& parent) {
    struct Stat {
        const char* key;
        const char* art;
        // A reference to the field in LevelWindow. Assigning through it in the loop fills
        // `speedStats` and the others, even though the Stat itself is const.
        Ref<Label>& label;
    };
    // Four wells of 246 and three gaps of 12 make 1020, exactly the width of the row. A fifth
    // figure needs narrower wells.
    RowLayout& row =
        AddRow(parent, "Stats", Oriented(Bottom(-230, 246, 1020, 84), Bottom(0, 1030, 1020, 84)), 12);
    for (const Stat& stat :
         {Stat{"Speed", "speed", window.speedStats}, Stat{"Acceleration", "nitro", window.accelerationStats},
          Stat{"Handling", "handling", window.handlingStats}, Stat{"Weight", "weight", window.massStats}}) {
        Image& well = AddWell(row, std::string(stat.key) + " stat", Sized(246, 84));
        stat.label = AddText(well, "Value", BottomRight(8, 4, 156, 48), "", kBody.Left());
        well.color = palette::kInk.WithAlpha(0.85f);
        PopOnChange(*stat.label, 0.15f);
        AddIcon(well, Left(10, 0, 64, 64), stat.art);
        AddCaption(well, TopRight(8, 5, 156, 32), stat.key,
                   kSmall.Sized(25).Left().Tinted(palette::kSoftText));
    }
}

void AddRaceButtons(LevelWindow& window, SceneObject& parent) {
    // Both buttons take the same rectangle and the same Return key, so they work as intended only
    // while one of them is active at a time.
    const auto add = [&](const std::string& key, Color color, const std::string& art,
                         const std::string& mode) -> SceneObject& {
        const ButtonParts race = AddButton(
            parent, key, Oriented(BottomRight(30, 30, 620, 190), Bottom(0, 92, 800, 180)), key, color, art);
        race.button.keys = {Key::Return};
        // `mode` is copied because the parameter refers to a string that is gone once the button
        // is built, while the click comes much later.
        race.button.onClick.Subscribe(&window, [&window, mode] { window.ChooseGameMode(mode); });
        return Pulse(race, 0.02f);
    };
    // The mode is read once, at build time, so DataController has to exist by now and hold at
    // least one game mode; `front()` of an empty list is undefined.
    window.mainRaceButton =
        add("Race", palette::kYellow, "flag", DataController::instance->gameModes.front().gameModeName);
    window.bonusLevelRaceButton =
        add("Bonus race", palette::kGreen, "coin_pile", std::string(GameModes::kBonus));
}

/// A car that is not owned is sold where the upgrades are, so browsing leaves the garage.
void AddArrows(LevelWindow& window, SceneObject& parent, View& upgrades) {
    const auto add = [&](std::string name, const Place& place, const std::string& art,
                         void (LevelWindow::*browse)()) {
        AddRoundButton(parent, std::move(name), place, art, palette::kOrange)
            .button.onClick.Subscribe(&window, [&window, &upgrades, browse] {
                // The panel goes back to the upgrades before the car changes. With the upgrades
                // already on show the call is skipped and only the car changes.
                if (!upgrades.IsShown()) window.HideCustomisationWindowButton();
                (window.*browse)();
            });
    };
    add("Previous car", Left(0, 50, 116, 116), "arrow_left", &LevelWindow::PreviousCar);
    add("Next car", Right(0, 50, 116, 116), "arrow_right", &LevelWindow::NextCar);
}

// Tells whether the upgrades tab has something to offer, judging by the state of its widgets
// rather than by working out prices. It is therefore only as fresh as the last update of those
// widgets. The block for a new level is looked at first and hides the rest: with a top level of
// 10, a car at 9 gives true and one at 10 gives false, whatever the price.
bool CanImprove(const LevelWindow& window, const CarData& car) {
    if (window.buyNewLevelBlock->IsShown())
        return car.carLevel < DataController::instance->playerImprDatabase.maxCarRang;
    // An upgrade counts when its price button is active and its grey cover is not. One such
    // upgrade of the three is enough.
    const auto affordable = [](const LevelWindow::ImpCarButtonUI& upgrade) {
        return upgrade.priceButton->IsActive() && !upgrade.grayImage->IsActive();
    };
    return window.imprButtonsBlock->IsShown() &&
           (affordable(window.engineButton) || affordable(window.nitroButton) ||
            affordable(window.handlingButton));
}

void AddSwitch(LevelWindow& window, SceneObject& side, View& upgrades) {
    const auto tabs = AddTabs(side, TopStrip(0, 96, -5),
                              {{"Upgrades", "upgrade", "Upgrades"}, {"Garage", "wrench", "Garage"}});
    tabs[0].button.onClick.Subscribe(&window, &LevelWindow::HideCustomisationWindowButton);
    tabs[1].button.onClick.Subscribe(&window, &LevelWindow::CustomisationWindowSwitcher);
    SceneObject& badge = AddBadge(tabs[0], 48);
    tabs[1].Object().SetSiblingIndex(0);  // Behind the badge.
    // `tabs` is a local of this function and is copied into the listener. The rest are references
    // to scene objects, which stay valid after it returns.
    window.redrawn.Subscribe(&upgrades, [&, tabs](const CarData& car) {
        tabs[0].face.color = upgrades.IsShown() ? kSelectedTab : kIdleTab;
        tabs[1].face.color = upgrades.IsShown() ? kIdleTab : kSelectedTab;
        // The badge appears only while the garage covers the upgrades. With the upgrades open,
        // CanImprove is not even called.
        badge.SetActive(!upgrades.IsShown() && CanImprove(window, car));
    });
}

void AddOffers(MetaScreen& screen, SceneObject& panel) {
    LevelWindow& window = screen.levelWindow;
    // The money offer and the blueprint offer share this one place, so only one of them should be
    // active at a time.
    const Place place = Bottom(0, 26, 380, 96);
    window.moneyForAdsButtons = {AddAdOffer(panel, "Money for ad", place, "coin")};
    window.templatesForAdsButtons = {AddAdOffer(panel, "Blueprints for ad", place, "blueprint")};
    // The second offer sits in the garage and was stored by AddGarage, so it must exist by now.
    // Both lead to the same money ad.
    for (ResourcesForAdsButton* offer : {window.moneyForAdsButtons[0], window.moneyForAdsUpgrade})
        offer->Object().Require<Button>().onClick.Subscribe(&window, &LevelWindow::ShowRewardedAdsForMoney);
    window.templatesForAdsButtons[0]->Object().Require<Button>().onClick.Subscribe(
        &window, &LevelWindow::ShowRewardedAdsForTemplates);

    // A place without size, so the particles start from a point. The blueprints are handed to
    // LevelWindow to play and fly to the car, while OfferApplause plays the coins, which fly to
    // the money icon.
    const Place source = Oriented(BottomRight(340, 320, 0, 0), Bottom(0, 580, 0, 0));
    window.blueprintsPatricles = AddParticles(screen.particles, "Offered blueprints", source, "blueprint");
    window.blueprintsPatricles->attractor = screen.carArea;
    UiParticles& coins = AddParticles(screen.particles, "Offered coins", source, "coin");
    coins.attractor = screen.money.icon.Object();
    coins.Object().Add<OfferApplause>().coins = coins;
}

}  // namespace

ResourcesForAdsButton& AddAdOffer(Node parent, std::string name, const Place& place,
                                  const std::string& currencyArt) {
    const ButtonParts button = AddAdButton(parent, std::move(name), place, "", currencyArt);
    auto& offer = button.Object().Add<ResourcesForAdsButton>();
    offer.moneyForAds = button.value;
    // Found by name, so the button from AddAdButton has to contain an object called "ad".
    offer.adsIcon = button.Object().FindDescendant("ad");
    offer.loadingIcon = Spin(AddIcon(button, Left(16, 6, 72, 72), "spinner"), 240);
    offer.countdownText = AddText(button, "Countdown", Left(16, 6, 72, 60), "", kSmall);
    return offer;
}

void AddCarWindow(MetaScreen& screen) {
    LevelWindow& window = screen.levelWindow;
    window.Object().Add<NewMetaController>();
    SceneObject& root = window.Object();
    window.levelWindow = root.Add<View>();
    window.moneyText = screen.money.value;
    // `screen` is a local of BuildMetaScene and is gone when this runs, so the listener binds to
    // the label itself and not to `screen`.
    window.redrawn.Subscribe(&window, [&cups = screen.cups.value](const CarData&) {
        cups.text = std::to_string(DataController::instance->savingsData.cupsCount);
    });

    AddShowroom(screen);
    AddNameplate(window, root);
    AddStats(window, root);
    AddRaceButtons(window, root);

    SceneObject& side =
        AddGroup(root, "Car panel", Oriented(Right(30, 45, 620, 692), Bottom(0, 500, 1020, 522)));
    // The top 102 are left for the tabs, which are 96 high. That leaves the parts 692 - 102 = 590
    // in landscape and 522 - 102 = 420 in portrait.
    Image& panel = AddPanel(side, "Panel", Stretch(0, 0, 102, 0), palette::kPanelDark);
    View& upgrades = AddView(panel, "Car", Stretch(), View::Motion::Fade);
    window.levelUIElemets = {upgrades};
    // The upgrades, the sale and the offers go inside the one view, so they vanish together when
    // the garage opens. The garage goes on the panel beside that view, or it would be hidden with
    // it.
    AddUpgrades(screen, upgrades.Object());
    AddCarSale(screen, upgrades.Object());
    AddGarage(screen, panel.Object());
    AddOffers(screen, upgrades.Object());
    AddSwitch(window, side, upgrades);
    AddArrows(window, screen.carArea, upgrades);
}

}  // namespace skidline
