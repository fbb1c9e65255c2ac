/*
 * Builds the pieces of the league bar as templates: the bar, a step's number, a reward card and
 * the marker for the player's cups. Each lambda fills an empty root and stores the parts that
 * change later in the fields of its component, leaving their texts and pictures blank. A card also
 * carries the templates of the items it shows, made with its own `upright` value so that card and
 * items match.
 */
#include "content/rewards/league_templates.h"
#include "content/ui/kit.h"
#include "rewards/league/league_bar_parts.h"
#include "rewards/league/league_reward_button.h"

namespace skidline {

using namespace kit;

namespace {

/// From the bar's origin; the view sets its length.
Place AlongBar(float thickness) {
    // The pivot is at the left end and halfway up, so a longer bar grows to the right only and
    // stays centred on its line. The track and the fill both use this place: thicknesses of 52 and
    // 40 leave a rim of 6 on either long side.
    return {{0, 0}, {0, 0}, {0, -7}, {0, thickness}, {0, 0.5f}};
}

/// Around a card's origin, which is the middle of the side that faces the bar.
Place FromStem(bool upright, Vec2 size) {
    // One point serves as both anchor and pivot: the middle of the left side when upright,
    // otherwise the middle of the bottom. A card that grows with its items therefore spreads away
    // from the bar and not over it.
    const Vec2 side = upright ? Vec2(0, 0.5f) : Vec2(0.5f, 0);
    return {side, side, {}, size, side};
}

Template ItemTemplate(bool upright) {
    return Template(upright ? "Upright league item" : "League item", [upright](SceneObject& root) {
        const Vec2 size = upright ? Vec2(148, 176) : Vec2(160, 230);
        const float small = upright ? 104 : 130;
        SetPlace(root, Sized(size.x, size.y));
        root.Add<Image>().keepAspect = true;
        AddIcon(root, Center(0, 22, small, small), "");
        // Starts hidden, because it is a corner badge and not part of the plain item.
        AddIcon(root, TopLeft(0, upright ? 0 : 8, 68, 68), "blueprint").Object().SetActive(false);
        AddText(root, "Amount", BottomStrip(6, 58), "", kHeading.Sized(50));
    });
}

Template ModeItemTemplate(bool upright) {
    return Template(upright ? "Upright league mode" : "League mode", [upright](SceneObject& root) {
        SetPlace(root, upright ? Sized(440, 153) : Sized(310, 207));
        // The root has an `Image` as in `ItemTemplate`, but a clear one, so only the picture and
        // the captions show.
        root.Add<Image>().color = kClear;
        AddIcon(root, upright ? TopLeft(4, 6, 220, 156) : Top(0, 4, 260, 166), "");
        AddCaption(root, upright ? TopRight(0, 54, 206, 106) : BottomStrip(-22, 52), "", kBody.Wrapped());
        AddCaption(root, upright ? TopRight(0, 8, 206, 44) : TopStrip(-36, 48), "New mode!",
                   kBody.Sized(34).Tinted(palette::kYellow));
    });
}

/// Switched off, and beside the items rather than among them.
SceneObject& AddMark(Node items, std::string name, const Place& place) {
    SceneObject& mark = AddGroup(items, std::move(name), place);
    // The mark is a child of the row, so without this the row would give it a slot between the
    // items and grow to fit it.
    mark.Add<LayoutIgnore>();
    mark.SetActive(false);
    return mark;
}

// Reads `_itemsParent`, so the card must have its items row before this is called.
void AddMarks(LeagueRewardButton& card, bool upright) {
    SceneObject& items = *card._itemsParent;
    // A negative inset puts the mark outside the row. The upright one is 184 wide at -204, which
    // leaves a gap of 20 beside the card; the other is 90 high at -122, which leaves 32 above it.
    SceneObject& ready = AddMark(items, "Ready", upright ? Right(-204, 0, 184, 90) : Top(0, -122, 230, 90));
    Image& tag = AddShape(ready, "Tag", Stretch(), Shape::Button, palette::kGreen);
    tag.blocksTouches = true;
    AddCaption(Pulse(tag, 0.06f), Stretch(14, 14, 4, 16), "Claim");
    card._readyObject = ready;

    card._claimedMark =
        AddMark(items, "Claimed", upright ? Right(-130, 0, 110, 110) : Top(0, -126, 110, 110));
    AddIcon(*card._claimedMark, Stretch(), "tick");
}

}  // namespace

Template LeagueBarTemplate() {
    return Template("League bar", [](SceneObject& root) {
        SetPlace(root, Sized(0, 0).Pivot({0, 0}));
        root.Add<ProgressBarEntity>();
        AddShape(root, "Track", AlongBar(52), Shape::Pill, palette::kInk);
        Image& fill = AddShape(root, "Fill", AlongBar(40), Shape::Pill, palette::kOrange);
        AddShape(fill, "Inside", Left(0, 3, 0, 28).Pivot({0, 0.5f}), Shape::Bar, palette::kYellow);
    });
}

Template LeagueNumberTemplate() {
    return Template("League number", [](SceneObject& root) {
        // Only the text turns back on the upright bar, so the plate is built lying on its side.
        SetPlace(root, Oriented(Sized(136, 80), Sized(80, 136)));
        auto& number = root.Add<LeagueNumber>();
        number._backgroundImage = SetShape(root, Shape::Pill, palette::kInk);
        number._mainImage = AddShape(root, "Plate", Stretch(6), Shape::Pill, palette::kYellow);
        number.text = AddText(root, "Cups", Sized(108, 56), "", kBody.Dark().Sized(42));
        // The images are built in the colours of a step that has been reached. The background is
        // ink in both states, so only the plate looks different before that.
        number._notAchievedMain = Color::Hex(0xf0f2fb);
        number._notAchievedBackground = palette::kInk;
    });
}

Template LeagueCardTemplate(bool upright) {
    return Template(upright ? "Upright league card" : "League card", [upright](SceneObject& root) {
        SetPlace(root, FromStem(upright, Vec2(170)));
        if (upright) SwapAxes(root);
        auto& card = root.Add<LeagueRewardButton>();
        card.button = root.Add<Button>();
        // A white tint changes no colour, so a card that cannot be pressed is not dimmed and its
        // state is told by the colours set below.
        card.button->disabledTint = kWhite;
        // The stem's length equals its negative inset, 94 or 66, so it starts exactly at the
        // card's edge and reaches towards the bar.
        AddBox(root, "Stem", upright ? Left(-66, 0, 66, 12) : Bottom(0, -94, 12, 94), palette::kInk);
        card._backgroundImage =
            AddShape(root, "Border", FromStem(upright, {}), Shape::Rounded, palette::kPanelDark);

        RowLayout& items = AddRow(root, "Items", FromStem(upright, {}), 6);
        items.fitsContent = true;
        items.padding = {12, 12, 12, 12};
        card._itemsParent = items.Object();
        card._itemsBackgroundImage = SetShape(items, Shape::Card, palette::kCard);
        card._itemsBackgroundImage->blocksTouches = true;
        items.Object().Add<ImageGradient>().bottom = Color::Hex(0x8fa2f0);
        AddMarks(card, upright);

        card._itemPrefab = ItemTemplate(upright);
        card._modeItemPrefab = ModeItemTemplate(upright);
        // These replace the dark border and the plain card colour given above once the reward is
        // ready or claimed.
        card._backgroundImageColorOnReady = palette::kYellow;
        card._itemsBackgroundImageColorOnReady = Color::Hex(0x8fe85f);
        card._backgroundImageOnClaimed = Color::Hex(0x3b3694);
        card._itemsBackgroundImageColorOnClaimed = Color::Hex(0x726fb8);
    });
}

Template LeaguePointerTemplate(bool upright) {
    return Template(upright ? "Upright cups marker" : "Cups marker", [upright](SceneObject& root) {
        SetPlace(root, Sized(0, 0));
        // The root has no size and stands for the exact point on the bar. Below it, the arrow
        // covers -34 to -86 and the plate -82 to -178, so they overlap by 4 and look joined. The
        // upright one does the same to the left, with -52 to -96 and -92 to -216.
        AddIcon(root, upright ? Center(-74, 0, 44, 44) : Center(0, -60, 52, 52),
                upright ? "arrow_right" : "arrow_up", palette::kYellow);
        Image& plate = AddCard(root, "Plate", upright ? Center(-154, 0, 124, 150) : Center(0, -130, 230, 96),
                               palette::kOrange);
        AddIcon(plate, upright ? Top(0, 12, 72, 72) : Left(14, 4, 68, 68), "cup");
        AddText(plate, "Your cups", upright ? BottomStrip(16, 50, 10) : Stretch(84, 14, 4, 12), "",
                kHeading.Sized(48));
    });
}

}  // namespace skidline
