/*
 * Builds the windows in which the player picks a tournament and then a level, and the notice about
 * a bonus race. One NewMetaUI, placed on the car window's object, receives the views, the boxes
 * for cards and the card templates, and it handles the navigation clicks. The championships button
 * closes the car window and starts the browser; the close button of either browser window opens
 * the car window again. The cards are built only as templates here, with a component on each that
 * answers its own click.
 */
#include "content/meta/championship_browser.h"

#include "content/meta/meta_screen.h"
#include "meta/championship/championship_cards.h"
#include "meta/championship/new_meta_ui.h"
#include "meta/level_window/level_window.h"

namespace skidline {

using namespace kit;

namespace {

// Serves as the size of both kinds of card and as the cell of the grid, so the two cannot drift
// apart. Three columns with gaps of 24 need 1248 of the 1420 wide window, and two need 824 of the
// 960 in portrait.
constexpr Vec2 kCardSize{400, 500};

/// Makes a card that pops in when told to. Returns its button, which is the parent of what it shows.
ButtonParts MakeCard(SceneObject& root) {
    SetPlace(root, Sized(kCardSize.x, kCardSize.y));
    // The view sits on the root and the button on a child, so the pop moves the whole card. Both
    // card builders look this view up on the root afterwards, so MakeCard has to run first.
    root.Add<View>().motion = View::Motion::Pop;
    return MakeButton(AddGroup(root, "Face"), palette::kCard);
}

// Covers the card with a dark shade. Later children lie in front, so it has to be added after
// everything that it should dim, as both card builders do.
SceneObject& AddLock(Node card) {
    Image& shade = AddShape(card, "Lock", Stretch(3), Shape::Rounded, palette::kInk.WithAlpha(0.55f));
    AddIcon(shade, TopRight(20, 96, 100, 100), "lock");
    return shade.Object();
}

void BuildCup(SceneObject& root) {
    SetPlace(root, Sized(100, 100));
    SetShape(root, Shape::Rounded, palette::kWell);
    AddIcon(root, Stretch(10), "");
}

void BuildTournamentCard(SceneObject& root) {
    const ButtonParts face = MakeCard(root);
    auto& card = root.Add<TournamentUIObject>();
    card.view = root.Require<View>();
    face.button.onClick.Subscribe(&card, &TournamentUIObject::OpenTournament);

    // The word and its number are separate labels, so the number can change and have its own
    // colour. They meet in the middle: the word ends at 286, and the number starts at 400 - 24 -
    // 76 = 300.
    AddCaption(face, TopLeft(24, 24, 262, 70), "Tournament", kHeading.Sized(46).Right());
    card.tournamentName =
        AddText(face, "Number", TopRight(24, 24, 76, 70), "", kHeading.Tinted(palette::kYellow).Left());
    AddIcon(face, Center(0, 30, 340, 340), "glow");
    card.carTemplatesImage = AddIcon(face, Center(0, 30, 320, 320), "");
    // A child of the picture, so it moves and hides with it.
    AddIcon(*card.carTemplatesImage, BottomRight(0, 44, 80, 80), "blueprint");
    // The row is 360 wide. Three cups of 100 with gaps of 14 take 328, and a fourth would need
    // 442.
    card.cupsLayout = AddRow(face, "Cups", BottomStrip(36, 100, 20), 14).Object();
    card.cup = Template("Level cup", BuildCup);
    card.tournamentLockImage = AddLock(face);
}

void BuildLevelCard(SceneObject& root) {
    const ButtonParts face = MakeCard(root);
    auto& card = root.Add<LevelUIObject>();
    card.view = root.Require<View>();
    face.button.onClick.Subscribe(&card, &LevelUIObject::OpenLevelUI);

    card.levelNameText = AddText(face, "Level name", TopStrip(24, 70, 24), "", kHeading.Sized(46));
    card.cupImage = AddIcon(face, Top(0, 100, 160, 160), "");
    card.levelPlayerPositionText = AddText(face, "Best place", TopStrip(260, 46), "", kBody.Sized(36));
    card.availableMoney = AddCounter(face, "Prize money", Bottom(0, 120, 340, 64), "coin").value;

    const Counter blueprints = AddCounter(face, "Prize blueprints", Bottom(0, 42, 340, 64), "blueprint");
    // Narrows the number to make room for the picture at the right. Of the 340, the number gets 70
    // to 230 and the picture 236 to 336.
    SetPlace(blueprints.value, Stretch(70, 110, 4, 4));
    card.carMainObject = blueprints.Object();
    card.availableTemplates = blueprints.value;
    // An owned car's card keeps the tick.
    card.carImage = AddIcon(blueprints, Right(4, 2, 100, 100), "tick");
    card.lockObject = AddLock(face);
}

/// A window with a bar for controls above its cards. Closing it leads back to the car.
Window AddBrowserWindow(MetaScreen& screen, std::string name, std::string title, float portraitHeight) {
    const Window window =
        AddWindow(screen.windows, std::move(name),
                  {.title = std::move(title), .size = Oriented<Vec2>({1420, 800}, {960, portraitHeight})});
    window.HideOnClose();
    // Added to the hiding that HideOnClose sets up: one press shuts this window and brings the car
    // back.
    window.close->onClick.Subscribe(&screen.levelWindow, &LevelWindow::OpenWindowButton);
    return window;
}

SceneObject& AddCardBox(const Window& window) {
    // The top 120 of the body stay free for the controls. The lowest of them ends at 2 + 104 =
    // 106.
    return AddScrollGrid(window.body, "Cards", Stretch(0, 0, 120, 0), kCardSize, 24).content;
}

void AddTournaments(MetaScreen& screen, NewMetaUI& browser) {
    const Window window = AddBrowserWindow(screen, "Tournaments", "Championships", 800);
    browser.tournamentsView = window.view;
    // Both fields name the same container, so clearing or filling one does it to the other as
    // well.
    browser.tournamentsBox = browser.championshipsBox = AddCardBox(window);

    Image& bar = AddWell(window.body, "Championship", Top(0, 10, 560, 84));
    AddCaption(bar, Stretch(30, 120, 6, 6), "Championship", kHeading.Right());
    browser.championshipName =
        AddText(bar, "Number", Right(20, 0, 84, 72), "", kHeading.Tinted(palette::kYellow).Left());

    // The arrows stand clear of the bar: it reaches 280 from the middle, and each arrow spans 300
    // to 420.
    const ButtonParts previous = AddIconButton(window.body, "Previous", Top(-360, 2, 120, 104), "arrow_left");
    const ButtonParts next = AddIconButton(window.body, "Next", Top(360, 2, 120, 104), "arrow_right");
    previous.button.onClick.Subscribe(&browser, &NewMetaUI::PreviousChampionship);
    next.button.onClick.Subscribe(&browser, &NewMetaUI::NextChampionship);
    browser.previousChampionshipButton = previous.Object();
    browser.nextChampionshipButton = next.Object();
}

void AddLevels(MetaScreen& screen, NewMetaUI& browser) {
    const Window window = AddBrowserWindow(screen, "Levels", "Tournament", 1320);
    browser.levelsView = window.view;
    browser.levelsBox = AddCardBox(window);
    // Goes one step back, through CloseTournament, while the window's close button leaves the
    // browser for the car.
    AddButton(window.body, "Back", Top(0, 2, 520, 104), "All tournaments", palette::kBlue, "arrow_left")
        .button.onClick.Subscribe(&browser, &NewMetaUI::CloseTournament);
}

void AddBonusNotice(MetaScreen& screen, NewMetaUI& browser) {
    // Placed on the popup layer, so it lies over the browser windows. OK only hides the notice and
    // leaves whatever is beneath it as it was.
    const Window window =
        AddWindow(screen.popups, "Bonus notice", {.title = "Bonus race", .size = {760, 680}});
    window.HideOnClose();
    AddRays(window.body, Top(0, -50, 400, 400));
    AddIcon(window.body, Top(0, 40, 220, 220), "coin_pile");
    browser.bonusLevelWindow = window.view;
    browser.bonusLevelName = AddText(window.body, "Level name", TopStrip(270, 70), "", kHeading);
    browser.bonusLevelReward = AddCounter(window.body, "Prize money", Top(0, 346, 380, 68), "coin").value;
    AddButton(window.body, "OK", Bottom(0, 0, 340, 116), "OK")
        .button.onClick.Subscribe(&window.view, &View::Hide);
}

}  // namespace

void AddChampionshipBrowser(MetaScreen& screen) {
    auto& browser = screen.levelWindow.Object().Add<NewMetaUI>();
    browser.tournamentCard = Template("Tournament card", BuildTournamentCard);
    browser.levelCard = Template("Level card", BuildLevelCard);
    // Index 0 is the plain cup, 1 to 3 are gold, silver and bronze, and 4 is the flag. Keep the
    // order in step with the code in NewMetaUI that picks from this list.
    browser.cupSprites = {Sprite("cup_plain"), Sprite("cup_gold"), Sprite("cup_silver"), Sprite("cup_bronze"),
                          Sprite("flag")};
    AddTournaments(screen, browser);
    AddLevels(screen, browser);
    AddBonusNotice(screen, browser);
    Button& entry = screen.championshipsButton.button;
    // One press triggers both listeners, and closing the car window is subscribed ahead of
    // starting the browser.
    entry.onClick.Subscribe(&screen.levelWindow, &LevelWindow::CloseWindowButton);
    entry.onClick.Subscribe(&browser, &NewMetaUI::Initialise);
}

}  // namespace skidline
