/*
 * Builds buttons as a tinted face with the caption, icon or offer as its children. Most start in
 * `AddGlossyButton`, which has `MakeButton` add the press handling and the face and then lays on
 * the gloss; round buttons and tap areas take their own way. The pieces travel back in a
 * `ButtonParts`, whose pointers stay null for what a button lacks. Sizes come from `HeightOf`,
 * less the lip, so that content sits on the visible face.
 */
#include "content/ui/buttons.h"

#include "content/ui/lists.h"
#include "content/ui/text.h"

namespace skidline::kit {

namespace {

constexpr float kLip = 16;  ///< The shaded edge under a button's face.

/// A stretched place does not tell its height.
float HeightOf(const Place& place) {
    // With equal vertical anchors `size.y` is the height itself; otherwise it is only a difference
    // from the parent's share, so 110 is assumed.
    return place.anchorMin.y == place.anchorMax.y ? place.size.y : 110;
}

ButtonParts AddGlossyButton(Node parent, std::string name, const Place& place, Color color) {
    ButtonParts parts = MakeButton(AddGroup(parent, std::move(name), place), color, Shape::Button);
    // Covers the top 44% of the face. It is added before any caption or icon, which are therefore
    // drawn over it.
    Image& gloss = AddBox(parts.face, "Gloss", {{0, 0.56f}, {1, 1}, {0, -5}, {-24, -10}}, kWhite);
    gloss.sprite = Sprite("gloss");
    gloss.sliceBorder = 18;
    return parts;
}

Label& AddFaceLabel(Node face, const Place& place, const std::string& key, float size) {
    const TextStyle style = kBody.Sized(size);
    Label& label = key.empty() ? AddText(face, "", place, "", style) : AddCaption(face, place, key, style);
    // Named as its key, it would often share the name of its button.
    label.Object().name = "Caption";
    return label;
}

/// Fills `area`, of about that size, with a caption, an amount, or the one over the other.
void AddOffer(ButtonParts& parts, SceneObject& area, Vec2 size, const std::string& key,
              const std::string& currencyArt) {
    // Without a currency there is neither icon nor value: both pointers stay null, and the caption
    // fills the area.
    if (currencyArt.empty()) {
        parts.label = &AddFaceLabel(area, Stretch(), key, size.y * 0.52f);
        return;
    }
    // In an area 100 high, a captioned amount gets a row of 54 under a strip of 44; alone it gets
    // 76.
    const float row = size.y * (key.empty() ? 0.76f : 0.54f);
    if (!key.empty()) parts.label = &AddFaceLabel(area, TopStrip(0, size.y * 0.44f), key, size.y * 0.34f);
    RowLayout& amount = AddRow(area, "Amount", key.empty() ? Stretch() : BottomStrip(2, row), 6);
    parts.icon = &AddIcon(amount, Sized(row, row), currencyArt);
    parts.value = &AddText(amount, "Value", Sized(row, row + 8), "0", kBody.Sized(row * 0.82f));
    auto& fitter = parts.value->Object().Add<LabelFitter>();
    // The number gets what the icon and one gap leave: 344 wide with a row of 79 and a gap of 6
    // gives 259. A stretched place can make the width negative, and then no limit is set.
    if (size.x > 0) fitter.maxWidth = size.x - row - amount.spacing;
}

}  // namespace

ButtonParts MakeButton(Node object, Color color, Shape shape) {
    // Braces evaluate left to right, so the `Button` is added before the `Image`.
    return {object->Add<Button>(), SetShape(object, shape, color)};
}

ButtonParts AddButton(Node parent, std::string name, const Place& place, const std::string& key, Color color,
                      const std::string& art) {
    ButtonParts parts = AddGlossyButton(parent, std::move(name), place, color);
    // A height of 116 leaves 100 above the lip: the icon is 70, the caption starts at 32 + 70 =
    // 102 and its type is 50.
    const float height = HeightOf(place) - kLip;
    const float iconSize = art.empty() ? 0 : height * 0.7f;
    if (!art.empty()) parts.icon = &AddIcon(parts.face, Left(24, kLip / 2 - 2, iconSize, iconSize), art);
    const float left = art.empty() ? 22 : 32 + iconSize;
    parts.label = &AddFaceLabel(parts.face, Stretch(left, 22, 6, kLip), key, height * 0.5f);
    return parts;
}

ButtonParts AddIconButton(Node parent, std::string name, const Place& place, const std::string& art,
                          Color color) {
    ButtonParts parts = AddGlossyButton(parent, std::move(name), place, color);
    const float margin = HeightOf(place) * 0.11f;
    parts.icon = &AddIcon(parts.face, Stretch(margin, margin, margin, margin + kLip / 2), art);
    return parts;
}

ButtonParts AddRoundButton(Node parent, std::string name, const Place& place, const std::string& art,
                           Color color) {
    Image& face = AddBox(parent, std::move(name), place, color);
    face.sprite = Sprite("button_round");
    ButtonParts parts{face.Object().Add<Button>(), face};
    // Spans 60% of the face each way, centred at 0.53 of its height, a little above the middle.
    parts.icon = &AddIcon(face, {{0.2f, 0.23f}, {0.8f, 0.83f}, {}, {}}, art);
    return parts;
}

ButtonParts AddCloseButton(Node parent, const Place& place) {
    ButtonParts parts = AddRoundButton(parent, "Close", place, "cross", palette::kRed);
    parts.button.keys = {Key::Escape};
    return parts;
}

ButtonParts AddPriceButton(Node parent, std::string name, const Place& place, const std::string& key,
                           const std::string& currencyArt, Color color) {
    ButtonParts parts = AddGlossyButton(parent, std::move(name), place, color);
    SceneObject& area = AddGroup(parts.face, "Offer", Stretch(18, 18, 8, kLip + 2));
    // The size repeats the insets of `area`: 18 + 18 = 36 across, and 8 + `kLip` + 2 down. Change
    // them together.
    AddOffer(parts, area, Vec2(place.size.x - 36, HeightOf(place) - kLip - 10), key, currencyArt);
    return parts;
}

ButtonParts AddAdButton(Node parent, std::string name, const Place& place, const std::string& key,
                        const std::string& currencyArt, Color color) {
    ButtonParts parts = AddGlossyButton(parent, std::move(name), place, color);
    const float height = HeightOf(place) - kLip - 10;
    // A button 130 high leaves 104, so the mark is 88.4; from about 108 upwards it stays at 92.
    const float mark = std::min(height * 0.85f, 92.0f);
    AddIcon(parts.face, Left(18, kLip / 2 - 2, mark, mark), "ad");
    SceneObject& area = AddGroup(parts.face, "Offer", Stretch(24 + mark, 18, 8, kLip + 2));
    AddOffer(parts, area, Vec2(place.size.x - 42 - mark, height), key, currencyArt);
    return parts;
}

Button& AddTapArea(Node parent, std::string name, const Place& place) {
    return AddGroup(parent, std::move(name), place).Add<Button>();
}

std::vector<ButtonParts> AddTabs(Node parent, const Place& place, const std::vector<Tab>& tabs) {
    SceneObject& strip = AddGroup(parent, "Tabs", place);
    const float share = 1.0f / static_cast<float>(tabs.size());
    std::vector<ButtonParts> buttons;
    for (const Tab& tab : tabs) {
        const float left = share * static_cast<float>(buttons.size());
        // The anchors split the width, and -10 leaves a gap between neighbours. Equal vertical
        // anchors let `HeightOf` read the tab's height from the cell.
        const Place cell{{left, 0.5f}, {left + share, 0.5f}, {}, {-10, HeightOf(place)}};
        const Color color = buttons.empty() ? kSelectedTab : kIdleTab;
        buttons.push_back(tab.key.empty() ? AddIconButton(strip, tab.name, cell, tab.art, color)
                                          : AddButton(strip, tab.name, cell, tab.key, color, tab.art));
    }
    return buttons;
}

}  // namespace skidline::kit
