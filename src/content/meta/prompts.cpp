/*
 * Builds two popups: one mirrors the car window's upgrade buttons on three cards, the other asks
 * for a rating. The upgrade cards keep no state of their own. Each redraw of the car window brings
 * the current car, from which a card takes its level, while price and affordability are read from
 * the original button. Purchases go back through the car window too, so both places follow the
 * same rules. ShowUpgradeWindow and RequestToRateTheApp are attached to the popup roots and
 * receive the buttons they work with.
 */
#include "content/meta/prompts.h"

#include "content/meta/meta_screen.h"
#include "core/data_controller.h"
#include "meta/level_window/level_window.h"
#include "meta/widgets/after_race.h"
#include "meta/widgets/currency_counters.h"
#include "services/web/request_to_rate_the_app.h"

namespace skidline {

using namespace kit;

namespace {

/// Late enough for the player to have an opinion.
constexpr int kRaceCountToAskForRating = 9;

// Ties one upgrade to its level in the car data and its button in the car window. The member
// pointers let a single card builder serve all the upgrades.
struct Upgrade {
    DataController::ImprType type;
    std::string title;  ///< A localisation key.
    std::string art;
    int CarData::*level;
    LevelWindow::ImpCarButtonUI LevelWindow::*button;
};

// The cards' handlers keep references to these entries, so the table must live as long as they do;
// a local copy would leave them dangling.
const std::array<Upgrade, 3> kUpgrades{{
    {DataController::kEngine, "Engine", "engine", &CarData::engineLevel, &LevelWindow::engineButton},
    {DataController::kNitro, "Nitro", "nitro", &CarData::nitroLevel, &LevelWindow::nitroButton},
    {DataController::kHandling, "Handling", "handling", &CarData::handlingLevel,
     &LevelWindow::handlingButton},
}};

/// A card that follows one of the car window's upgrade buttons, and buys through it.
void AddUpgradeCard(Node row, const Upgrade& upgrade, LevelWindow& carWindow) {
    Image& card = AddCard(row, upgrade.title + " offer", Sized(284, 440));
    AddCaption(card, TopStrip(18, 56, 16), upgrade.title);
    AddIcon(card, Top(0, 82, 150, 150), upgrade.art);
    const ProgressBar bar = AddProgressBar(card, "Level", Top(0, 244, 236, 44));
    const ButtonParts buy = AddPriceButton(card, "Buy", Bottom(0, 30, 244, 108), "");
    Label& full = AddCaption(card, Bottom(0, 40, 244, 90), "MAX", kHeading.Tinted(palette::kYellow));
    UiParticles& sparks = AddParticles(card, "Sparks", Top(0, 150, 0, 0), "star", 10);

    // A reference, not a copy: the handlers below read the button's present text and grey image
    // each time they run. The car window must therefore outlive the card.
    const LevelWindow::ImpCarButtonUI& original = carWindow.*upgrade.button;
    // Relies on the car window having updated its own buttons before it raises this event, since
    // price and grey state are taken from them.
    carWindow.redrawn.Subscribe(&card, [bar, buy, &full, &original, &upgrade](const CarData& car) {
        const int level = car.*upgrade.level;
        const int cap = car.GetMaxImprLevel();
        // The casts avoid integer division: level 3 of 5 fills 0.6 of the bar and reads "3/5",
        // where whole numbers would give 0. At 5 of 5 the buy button gives way to "MAX".
        bar.fill.fillAmount = static_cast<float>(level) / static_cast<float>(cap);
        bar.text.text = std::to_string(level) + "/" + std::to_string(cap);
        buy.Object().SetActive(level < cap);
        full.Object().SetActive(level >= cap);
        buy.value->text = original.priceText->text;
        const bool tooDear = original.grayImage->IsActive();
        buy.face.color = tooDear ? palette::kGrey : palette::kGreen;
        buy.button.clickSound = tooDear ? "click_denied" : "upgrade";
    });
    buy.button.onClick.Subscribe(&carWindow, [&carWindow, &sparks, &original, &upgrade] {
        // Asked before buying, because the purchase may change the grey image to suit the next
        // level's price. The purchase call is made even when the button is grey, so refusing it is
        // left to the car window.
        if (!original.grayImage->IsActive()) sparks.Play();
        carWindow.BuyImproovementButton(upgrade.type);
    });
}

/// Shown when the car window offers the same.
void AddLevelUp(Node row, LevelWindow& carWindow) {
    Button& button =
        AddButton(row, "Level up", Sized(430, 140), "Level up", palette::kGreen, "upgrade").button;
    button.clickSound = "level_up";
    button.onClick.Subscribe(&carWindow, &LevelWindow::IncreaseCarLevelButton);
    // Visibility is copied from the car window's own block at each redraw, so this button needs no
    // rule of its own about when a new level is on offer.
    carWindow.redrawn.Subscribe(&button, [&button, &carWindow](const CarData&) {
        button.Object().SetActive(carWindow.buyNewLevelBlock->IsShown());
    });
}

}  // namespace

void AddUpgradePrompt(MetaScreen& screen) {
    const Popup popup =
        AddPopup(screen.popups, "Upgrade prompt", {.title = "Upgrade your car", .size = {980, 840}});
    popup.appearing._overScale = false;
    popup.HideOnClose();

    const Counter purse = AddCounter(popup.body, "Purse", Top(0, 6, 300, 68), "coin");
    purse.Object().Add<UIMoney>().text = purse.value;
    RowLayout& row = AddRow(popup.body, "Offers", TopStrip(96, 440), 20);
    for (const Upgrade& upgrade : kUpgrades) AddUpgradeCard(row, upgrade, screen.levelWindow);

    RowLayout& actions = AddRow(popup.body, "Actions", BottomStrip(0, 140), 24);
    AddLevelUp(actions, screen.levelWindow);
    const ButtonParts onward = AddButton(actions, "Continue", Sized(430, 140), "Continue", palette::kYellow);
    // Escape and Return press this button, as a click would.
    onward.button.keys = {Key::Escape, Key::Return};
    onward.button.onClick.Subscribe(&popup.appearing, &AppearingDisappearing::Disappearing);
    // Starts hidden. ShowUpgradeWindow gets both this button and the popup's close button below.
    onward.Object().SetActive(false);

    auto& prompt = popup.root.Add<ShowUpgradeWindow>();
    prompt._backButton = popup.close->Object();
    prompt._continueButton = onward.Object();
}

void AddRatingPrompt(MetaScreen& screen) {
    const Popup popup =
        AddPopup(screen.popups, "Rating prompt", {.title = "Having fun?", .size = {900, 600}});
    popup.HideOnClose();

    RowLayout& stars = AddRow(popup.body, "Stars", TopStrip(16, 150), 8);
    // The sizes rise to the middle and fall again, which makes an arch of five stars: 634 units of
    // stars and four gaps of 8 take up 666.
    for (const float size : {112.0f, 130.0f, 150.0f, 130.0f, 112.0f})
        Wobble(AddIcon(stars, Sized(size, size), "star"));
    AddCaption(popup.body, TopStrip(180, 130, 30), "A good rating helps other racers find the game.",
               kBody.Wrapped());

    AddButton(popup.body, "Later", BottomLeft(0, 0, 340, 130), "Later", palette::kGrey)
        .button.onClick.Subscribe(&popup.appearing, &AppearingDisappearing::Disappearing);
    auto& request = popup.root.Add<RequestToRateTheApp>();
    request._showOnRaceCount = kRaceCountToAskForRating;
    request._goToGooglePlayButton =
        AddButton(popup.body, "Rate", BottomRight(0, 0, 456, 130), "Rate us", palette::kYellow);
}

}  // namespace skidline
