#pragma once

#include "content/ui/palette.h"
#include "content/ui/place.h"
#include "engine/ui/graphics.h"

namespace skidline::kit {

/// How a text looks. Start from one of the constants: `kBody.Left().Tinted(palette::kYellow)`.
struct TextStyle {
    float size = 40;  ///< At most: a long text shrinks to fit its place.
    Color color;
    bool outlined = true;
    Label::Align align = Label::Align::Center;
    bool wrap = false;

    constexpr TextStyle Sized(float value) const { return {value, color, outlined, align, wrap}; }
    constexpr TextStyle Tinted(Color value) const { return {size, value, outlined, align, wrap}; }
    /// Dark and without an outline, for light ground.
    constexpr TextStyle Dark() const { return {size, palette::kInk, false, align, wrap}; }
    constexpr TextStyle Left() const { return {size, color, outlined, Label::Align::Left, wrap}; }
    constexpr TextStyle Right() const { return {size, color, outlined, Label::Align::Right, wrap}; }
    constexpr TextStyle Wrapped() const { return {size, color, outlined, align, true}; }
};

inline constexpr TextStyle kHuge{140, kWhite};
inline constexpr TextStyle kTitle{72, kWhite};
inline constexpr TextStyle kHeading{54, kWhite};
inline constexpr TextStyle kBody{40, kWhite};
inline constexpr TextStyle kSmall{30, kWhite};

/// A text that rules write, or that is the same in every language.
Label& AddText(Node parent, std::string name, const Place& place, std::string text,
               const TextStyle& style = kBody);

/// A text that follows the language, named as its key; its object also has the `LocalizedText`.
Label& AddCaption(Node parent, const Place& place, const std::string& key, const TextStyle& style = kBody);

/// A caption on a ribbon 120 high, as over a window.
Label& AddRibbon(Node parent, const Place& place, const std::string& key, Color color = palette::kOrange);

/// A key of the keyboard, showing its legend, or else the art of that name if it begins with "arrow_".
SceneObject& AddKeycap(Node parent, const Place& place, const std::string& legend);

}  // namespace skidline::kit
