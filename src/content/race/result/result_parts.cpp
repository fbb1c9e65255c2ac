/*
 * Builds the pieces from which a result screen is put together and stores references to them in
 * the `ResultScreen` it is given. `AddStage` makes the canvas and the layers behind and around the
 * results; the other functions add badges, windows, prizes and buttons to a parent of the caller's
 * choice. Clicks that claim something are left to the caller, who gets the buttons back, while
 * giving up a part is wired here. Sounds are tied to the views, so they play whenever a view comes
 * in.
 */
#include "content/race/result/result_parts.h"

#include "content/race/result/result_effects.h"
#include "race/result/result_screen.h"

namespace skidline::result_screen {

using namespace kit;

namespace {

constexpr int kSortingOrder = 10;  ///< Over the race's interface.
const Place kAcceptPlace = BottomRight(0, 0, 460, 160);
const Place kDeclinePlace = BottomLeft(0, 0, 370, 160);

struct Medal {
    Color metal, ribbon;
    const char* headline;
};

// Ordered by place, with the winner at index 0. Each entry becomes one badge, so adding or moving
// one changes which headline belongs to which place.
constexpr Medal kMedals[] = {
    {palette::kYellow, palette::kRed, "Victory!"},
    {Color::Hex(0xdfe8fa), palette::kPanel, "Great race!"},
    {Color::Hex(0xe8924f), palette::kPanel, "Well done!"},
    {palette::kCard, palette::kPanel, "Finish!"},
};

/// Slanted streaks in the lower corners.
void AddSpeedLines(Node parent) {
    constexpr struct {
        float inset, width;
        Color color;
    } kLines[] = {{30, 70, palette::kOrange}, {140, 34, palette::kYellow}, {210, 14, kWhite}};
    for (const float side : {0.0f, 1.0f}) {
        // Is 1 at the left corner and -1 at the right, and so mirrors both the offset and the
        // slant. An inset of 30 puts a line's centre at (15, 15) from the left corner and (-15,
        // 15) from the right one, turned by 45 and -45 degrees.
        const float inwards = 1 - 2 * side;
        for (const auto& line : kLines) {
            const Place place{{side, 0}, {side, 0}, Vec2(inwards, 1) * (line.inset / 2), {line.width, 700}};
            Image& streak = AddBox(parent, "Line", place, line.color.WithAlpha(0.85f));
            streak.Object().SetLocalEuler({0, 0, 45 * inwards});
        }
    }
}

}  // namespace

void AddStage(SceneObject& root, ResultScreen& screen) {
    screen.masterCanvas = MakeCanvas(root, kSortingOrder);

    // The shade, the lines and the results are separate views beside each other, so each can fade
    // in at its own moment.
    View& shade = AddView(root, "Shade", Stretch(), View::Motion::Fade);
    shade.seconds = 0.5f;
    // Light enough to watch the others cross the line.
    AddBox(shade, "Dimmer", Stretch(), palette::kDim.WithAlpha(0.55f)).blocksTouches = true;
    SoundWhenShown(shade, "finish");
    screen.gameoverWindowBGFirts = shade;

    screen.gameoverWindowBG = AddView(root, "Lines", Stretch(), View::Motion::Fade);
    AddSpeedLines(*screen.gameoverWindowBG);
    screen.gameoverWindowMain = AddView(root, "Results", Stretch(), View::Motion::Fade);
}

void AddPlaceBadges(Node parent, Vec2 center, ResultScreen& screen) {
    screen.positionBlock = AddView(parent, "Place badge", Center(center.x, center.y, 520, 380));
    for (const Medal& medal : kMedals) {
        // The number comes from the length of the list, which therefore has to be empty on entry:
        // the four badges are then numbered 1 to 4, and a place's badge is found at its number
        // minus one.
        const std::string place = std::to_string(screen.positionNumberObject.size() + 1);
        SceneObject& badge = AddGroup(*screen.positionBlock, "Medal " + place);
        Image& disc = AddIcon(badge, Top(0, 0, 310, 310), "medal", medal.metal);
        screen.positionText = AddText(disc, "Place number", Center(0, 30, 170, 160), place, kHuge.Sized(150));
        AddCaption(disc, Center(0, -56, 150, 44), "Place", kBody.Sized(38));
        AddRibbon(badge, Bottom(0, 0, 520, 120), medal.headline, medal.ribbon);
        // The badges lie on top of one another in the same block, so all of them start switched
        // off.
        badge.SetActive(false);
        screen.positionNumberObject.emplace_back(badge);
    }
}

Window AddResultWindow(Node parent, std::string name, const std::string& title, Vec2 size) {
    const Window window =
        AddWindow(parent, std::move(name), {.title = title, .size = size, .closable = false});
    // The stage's shade already darkens the screen, and a second layer would darken it twice. The
    // result is used without a test, so this relies on `AddWindow` creating a child of that name.
    window.root.FindDescendant("Dimmer")->SetActive(false);
    return window;
}

Image& AddPrize(Node parent, const Place& place, const std::string& art) {
    SceneObject& prize = AddGroup(parent, "Prize", place);
    // The rays reach beyond the picture but stop at 560: a prize 300 high gets 420, while one 470
    // high would get 658 and is held to 560.
    const float beams = std::min(place.size.y * 1.4f, 560.0f);
    AddRays(prize, Sized(beams, beams));
    Image& picture = AddIcon(prize, Stretch(), art);
    // Moves the picture alone; the rays are its siblings and stay where they are.
    Bob(picture);
    return picture;
}

OfferButtons AddDoublingButtons(Node parent, const std::string& name, const std::string& currencyArt) {
    // The offer with the ad is `accept` and the plain one `decline`. `name` only tells the objects
    // apart, so "money" gives "Double money" and "Take money".
    const OfferButtons buttons{
        AddAdButton(parent, "Double " + name, kAcceptPlace, "Take x2", currencyArt, palette::kGreen),
        AddPriceButton(parent, "Take " + name, kDeclinePlace, "Take", currencyArt, palette::kGrey)};
    Pulse(buttons.accept, 0.025f);
    buttons.decline.button.keys = {Key::Escape, Key::Return};  // Return never starts an ad.
    return buttons;
}

void AddLoadingMark(const ButtonParts& button, Ref<SceneObject>& adIcon, Ref<SceneObject>& loadingIcon) {
    // Looks for the child named "ad", so the button should be one that `AddAdButton` made.
    adIcon = button.Object().FindDescendant("ad");
    // The spinner turns from the start but is hidden, so switching it on is all it takes to show
    // the loading.
    loadingIcon = Spin(AddIcon(button, Left(22, 6, 84, 84), "spinner"), 240);
    loadingIcon->SetActive(false);
}

Button& AddNewCarWindow(Node parent, ResultScreen& screen) {
    const Window window = AddResultWindow(parent, "New car", "New car!", {940, 780});
    screen.newCarWindow = window.view;
    screen.newCarImage = AddPrize(window.body, Top(0, 0, 720, 470));
    const ButtonParts take =
        AddButton(window.body, "Take car", Bottom(0, 0, 460, 150), "Take", palette::kYellow);
    // There is nothing to refuse in this window, so both keys take the car.
    take.button.keys = {Key::Escape, Key::Return};
    Pulse(take);
    SoundWhenShown(window.view, "level_up");
    return take.button;
}

// Adds two windows: one shows the progress towards the next part and is given no button here, the
// other offers the finished part. The button returned is the one that takes the part.
Button& AddCarPartWindows(Node parent, ResultScreen& screen) {
    const Window progress = AddResultWindow(parent, "Part progress", "Next part", {820, 680});
    screen.carPartOpeningWindow = progress.view;
    // No art is named, because the picture depends on the part; the three sprites below are kept
    // on the screen for it.
    screen.carPartTypeImage = AddPrize(progress.body, Top(0, 30, 300, 300));
    screen.wheelSprite = Sprite("wheel");
    screen.capotSprite = Sprite("hood");
    screen.roofSprite = Sprite("roof");
    const ProgressBar bar = AddProgressBar(progress.body, "Part bar", BottomStrip(84, 80, 20));
    screen.carPartProgressImage = bar.fill;
    screen.carPartProgressText = bar.text;
    AddCaption(progress.body, BottomStrip(6, 56), "Every race brings it closer",
               kBody.Tinted(palette::kSoftText));
    SoundWhenShown(progress.view, "popup");
    // The text of the bar is watched, so the clicks follow its changes and stop when it stands
    // still.
    TickWhileCounting(bar.text, "click", 0.4f);

    const Window claim = AddResultWindow(parent, "Part offer", "Part complete!", {940, 780});
    screen.openedCarPartWindow = claim.view;
    screen.carPartImage = AddPrize(claim.body, Top(0, 20, 520, 420));
    const ButtonParts take = AddAdButton(claim.body, "Take part", kAcceptPlace, "Take", "", palette::kGreen);
    AddLoadingMark(take, screen.adsIconCarPart, screen.loadingCarPart);
    take.button.keys = {Key::Return};  // Only an ad wins the part, so the big button is this one.
    Pulse(take, 0.025f);
    Button& lose = AddButton(claim.body, "Lose part", kDeclinePlace, "Give it up", palette::kGrey).button;
    lose.keys = {Key::Escape};
    // Can be wired here because the method belongs to `ResultScreen` itself and is the same for
    // every caller.
    lose.onClick.Subscribe(&screen, &ResultScreen::LooseCarPartButton);
    SoundWhenShown(claim.view, "reward");
    return take.button;
}

}  // namespace skidline::result_screen
