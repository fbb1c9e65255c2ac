#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace skidline {

struct TextLayout;

/// Something drawn in its object's `UiRect` while it is enabled.
class Graphic : public Component {
public:
    Color color;
    /// Catches touches, whatever its alpha: for a control at or above it, or to shield what is behind.
    bool blocksTouches = false;
};

Tween TweenAlpha(Graphic& graphic, float end, float seconds);

/// A picture, or without one a plain rectangle, tinted by the colour.
class Image : public Graphic {
public:
    enum class Fill { Whole, FromLeft, FromBottom, Clockwise };

    Sprite sprite;
    bool keepAspect = false;
    /// Above 0: the edges keep this thickness, in the art's units, and the middle stretches. They shrink
    /// evenly in a rectangle too small for them, so round ends stay round.
    float sliceBorder = 0;
    float sliceScale = 1;     ///< Layout units for each of the art's units in those edges.
    Fill fill = Fill::Whole;  ///< Cuts the picture off; a sliced one is shortened and keeps its ends.
    float fillAmount = 1;     ///< Shown clamped into [0, 1].
};

/// While enabled, shades the image on its object from top to bottom, on top of its own colour.
class ImageGradient : public Component {
public:
    Color top;
    Color bottom;
};

/// Text, which may hold line breaks and the tags <b>, <color=#rrggbb> and <size=N>.
class Label final : public Graphic {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    std::string text;
    std::string font = "Roboto-Black";  ///< A file of the Roboto family, such as "Roboto-BlackItalic".
    float fontSize = 40;                ///< At most: text that would overflow its rectangle shrinks to fit.
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    float outlineWidth = 0;  ///< Layout units; shrinks with the text, as the shadow does.
    Color outlineColor = kBlack;
    Vec2 shadowOffset;  ///< Layout units, y up; zero for no shadow.
    Color shadowColor = kBlack.WithAlpha(0.5f);

    /// The room that the text takes at full size, wrapped to the rectangle's width if it wraps.
    Vec2 PreferredSize() const;
    /// The glyphs as they stand in the rectangle; kept until the text, its style or the rectangle changes.
    const TextLayout& Layout() const;

private:
    struct Cache;
    Cache& CurrentCache() const;

    mutable std::shared_ptr<Cache> cache;
};

/// Sizes its object's rectangle to the label there: the height if the text wraps, else the width.
class LabelFitter final : public Component {
public:
    float maxWidth = 1e6f;  ///< Layout units; a longer line shrinks.

    void Fit() const;
};

/// Keeps the label on its object showing a key's text in the current language.
class LocalizedText : public Component {
public:
    void SetKey(std::string value);
    const std::string& GetKey() const { return key; }

private:
    void OnCreate() override;
    void Refresh() const;

    std::string key;
};

/// Shows what a camera sees: 3D objects inside the interface.
class CameraImage : public Graphic {
public:
    Ref<Camera> camera;
};

/// Cuts everything at and below its object off at its rectangle, for the eye and for touches.
class UiClip final : public Component {};

/// Fades everything at and below its object, and can keep touches from the controls there.
class UiGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;  ///< Without it the controls still shield what is behind, unless alpha is 0.
};

}  // namespace skidline
