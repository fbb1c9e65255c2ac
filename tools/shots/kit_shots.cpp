/*
 * Builds pages of interface widgets on a bare stage and takes a picture of each. The stage class
 * sets the orientation and screen size, then instantiates a page that the test describes in a
 * callback. Sample functions fill the columns of the widget page with fixed values. The tests let
 * the stage advance before the picture, so that layout has run.
 */
#include "content/game_setup.h"
#include "content/ui/kit.h"
#include "engine/base/assets.h"
#include "shots.h"

namespace skidline::test {
namespace {

using namespace kit;

class Gallery : public Stage {
public:
    Gallery(bool portrait, const std::function<void(SceneObject& canvas)>& build) {
        World::Current().Local<GameSetup>().portrait = portrait;
        Screen::Current() = portrait ? Screen{720, 1280} : Screen{1280, 720};
        // The template's lambda holds build by reference, so the page has to be built before the
        // constructor returns. The orientation and screen size are set first because build may
        // choose its layout from them.
        Instantiate(Template("Gallery", [&](SceneObject& root) {
            AddBackdrop(MakeCanvas(root));
            build(root);
        }));
    }
};

// The samples in a row have to fit its 860 units: the prices take 320 + 240 + 180 = 740, which
// leaves 120 for gaps.
void AddButtonSamples(Node column) {
    AddTabs(column, Sized(860, 110),
            {{"Cars", "car"}, {"Wheels", "wheel"}, {"Hoods", "hood"}, {"Roofs", "roof"}});
    RowLayout& plain = AddRow(column, "Plain", Sized(860, 150));
    AddBadge(AddButton(plain, "Play", Sized(440, 150), "Play", palette::kYellow, "flag"));
    AddButton(plain, "Continue", Sized(320, 110), "Continue").button.interactable = false;
    RowLayout& prices = AddRow(column, "Prices", Sized(860, 150));
    // value is a pointer, so this counts on a price button having an amount label.
    AddPriceButton(prices, "Coins", Sized(320, 140), "Continue").value->text = "12500";
    AddPriceButton(prices, "Diamonds", Sized(240, 110), "", "diamond", palette::kBlue).value->text = "25";
    AddButton(prices, "OK", Sized(180, 76), "OK", palette::kGrey);
    RowLayout& ads = AddRow(column, "Ads", Sized(860, 150));
    AddAdButton(ads, "Double", Sized(420, 150), "Continue", "coin").value->text = "+800";
    AddAdButton(ads, "Again", Sized(340, 110), "Play");
    RowLayout& icons = AddRow(column, "Icons", Sized(860, 120));
    for (const char* art : {"settings", "home", "sound_on", "shop"})
        AddIconButton(icons, art, Sized(116, 120), art);
    AddRoundButton(icons, "Next", Sized(116, 116), "arrow_right", palette::kOrange);
}

void AddMeterSamples(Node column) {
    RowLayout& counters = AddRow(column, "Counters", Sized(860, 90), 40);
    for (const char* art : {"coin", "diamond", "cup"})
        AddCounter(counters, art, Sized(240, 68), art).value.text = "1280";
    const ProgressBar bar = AddProgressBar(column, "Bar", Sized(780, 56));
    // Fill and text are set separately and have to agree: 30 / 50 = 0.6.
    bar.fill.fillAmount = 0.6f;
    bar.text.text = "30/50";
    AddSlider(column, "Slider", Sized(780, 80), palette::kYellow).SetValue(0.35f);
    RowLayout& inputs = AddRow(column, "Inputs", Sized(860, 84));
    AddToggle(inputs, "Toggle", Sized(360, 80), "Pause").SetOn(true);
    AddTextField(inputs, "Field", Sized(380, 84), "1500");
    // Four cards of 210 take 840 units even without gaps, more than the 820 of the shelf, so the
    // list has something to scroll.
    const ScrollList list = AddScrollRow(AddWell(column, "Shelf", Sized(820, 300)), "List", Stretch(6));
    for (const char* art : {"chest_simple", "chest_rare", "chest_epic", "chest_legendary"}) {
        const ButtonParts card = MakeButton(AddGroup(list.content, art, Sized(210, 250)), palette::kCard);
        AddIcon(card, Top(0, 14, 160, 160), art);
        AddText(card, "Time", BottomStrip(20, 50), "2h 30m");
    }
}

TEST_P(Shots, KitWidgets) {
    Gallery gallery(IsPortrait(), [](SceneObject& canvas) {
        // Each block gets two places, one for side by side and one for stacked. The sizes are
        // canvas units, not pixels: 900 would not fit a screen 720 pixels wide.
        AddButtonSamples(
            AddColumn(canvas, "Buttons", Oriented(Left(40, 0, 900, 900), Top(0, 40, 900, 900)), 30));
        Image& panel = AddPanel(canvas, "Panel", Oriented(Right(40, 0, 900, 860), Bottom(0, 60, 900, 860)));
        AddMeterSamples(AddColumn(panel, "Meters", Stretch(), 36));
    });
    gallery.Wait(0.2f);
    Snap(gallery, "kit_widgets");
}

TEST_P(Shots, KitWindow) {
    Gallery gallery(IsPortrait(), [](SceneObject& canvas) {
        const Window window = AddWindow(canvas, "Window", {.title = "Main menu"});
        AddRays(window.body, Top(0, -70, 520, 520));
        AddIcon(window.body, Top(0, 40, 300, 300), "chest_epic_open");
        AddButton(window.body, "Continue", Bottom(0, 0, 420, 130), "Continue");
        // Set while the page is still being built, so that nothing has to open the window before
        // the picture.
        window.view.startsShown = true;
    });
    gallery.Wait(0.5f);
    Snap(gallery, "kit_window");
}

TEST(Kit, Art) {
    Gallery gallery(false, [](SceneObject& canvas) {
        GridLayout& grid = AddGrid(canvas, "Art", Stretch(10), {124, 132}, 8);
        for (const std::string& art : Assets::List("art", ".svg")) {
            SceneObject& cell = AddGroup(grid, art);
            // The name takes the lowest 28 of a cell's 132 units, which leaves the icon 104.
            AddIcon(cell, Stretch(0, 0, 0, 28), art);
            AddText(cell, "Name", BottomStrip(0, 28), art, kSmall.Sized(20));
        }
    });
    gallery.Step();
    Snap(gallery, "kit_art");
}

}  // namespace
}  // namespace skidline::test
