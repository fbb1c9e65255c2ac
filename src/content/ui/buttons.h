#pragma once

#include <vector>

#include "content/ui/pictures.h"
#include "engine/ui/controls.h"

/// `name` is a button's object, by which tests tap it; `key` is a caption's localisation key.
/// Type and icons are sized from the place's height.
namespace skidline::kit {

/// Assigns to a `Ref<Button>`, and serves as a parent.
struct ButtonParts {
    Button& button;
    Image& face;             ///< Its colour is the button's.
    Label* label = nullptr;  ///< The caption.
    Image* icon = nullptr;   ///< Of a price or an offer, the currency.
    Label* value = nullptr;  ///< The price or the amount.

    SceneObject& Object() const { return button.Object(); }
    operator Ref<Button>() const { return button; }
};

/// A caption, with an icon before it if one is named. An empty key leaves a label for a rule to write.
ButtonParts AddButton(Node parent, std::string name, const Place& place, const std::string& key,
                      Color color = palette::kGreen, const std::string& art = "");

ButtonParts AddIconButton(Node parent, std::string name, const Place& place, const std::string& art,
                          Color color = palette::kBlue);
ButtonParts AddRoundButton(Node parent, std::string name, const Place& place, const std::string& art,
                           Color color = palette::kBlue);

/// A red cross named "Close", which Escape presses too.
ButtonParts AddCloseButton(Node parent, const Place& place);

/// A currency and a number, under a caption unless the key is empty.
ButtonParts AddPriceButton(Node parent, std::string name, const Place& place, const std::string& key,
                           const std::string& currencyArt = "coin", Color color = palette::kGreen);

/// The video mark, then a caption, an amount of a currency, or one over the other.
ButtonParts AddAdButton(Node parent, std::string name, const Place& place, const std::string& key,
                        const std::string& currencyArt = "", Color color = palette::kPurple);

/// Makes a blank button of an object that has a rectangle: a card to fill, the root of a template.
ButtonParts MakeButton(Node object, Color color, Shape shape = Shape::Card);

/// Takes presses and draws nothing.
Button& AddTapArea(Node parent, std::string name, const Place& place = Stretch());

struct Tab {
    std::string name;
    std::string art;
    std::string key;  ///< Empty for the icon alone.
};

inline constexpr Color kSelectedTab = palette::kYellow;
inline constexpr Color kIdleTab = palette::kBlue;

/// Buttons that share the place's width. The first looks selected; a rule retints the faces.
std::vector<ButtonParts> AddTabs(Node parent, const Place& place, const std::vector<Tab>& tabs);

}  // namespace skidline::kit
