#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace skidline {

/// Something drawn in its object's `UiRect` while it is enabled.
class Graphic : public Component {
public:
    Color color;
    bool blocksTouches =
        false;  ///< Catches touches, for a control at or above it or to shield what is behind.
};

Tween TweenAlpha(Graphic& graphic, float end, float seconds);
Tween TweenColor(Graphic& graphic, Color end, float seconds);

/// A picture, or without one a plain rectangle, tinted by the colour.
class Image : public Graphic {
public:
    enum class Fill { Whole, FromLeft, FromBottom, Clockwise };

    Sprite sprite;
    bool keepAspect = false;
    float sliceBorder =
        0;  ///< Above 0: the edges keep this thickness, in the art's units, and the middle stretches.
    Fill fill = Fill::Whole;
    float fillAmount = 1;  ///< Shown clamped into [0, 1].
};

/// While enabled, shades the image on its object from top to bottom.
class ImageGradient : public Component {
public:
    Color top;
    Color bottom;
};

/// Text, which may hold line breaks and the tags <b>, <color=#rrggbb> and <size=N>.
class Label : public Graphic {
public:
    enum class Align { Left, Center, Right };

    std::string text;
    std::string font = "Roboto-Black";
    float fontSize = 40;  ///< At most: text that would overflow its rectangle shrinks to fit.
    Align align = Align::Center;
    bool wrap = false;
    float outlineWidth = 0;
    Color outlineColor = kBlack;
};

/// Keeps the label on its object showing a key's text in the current language.
class LocalizedText : public Component {
public:
    void SetKey(std::string value);
    const std::string& GetKey() const;
};

/// Shows what a camera sees: 3D objects inside the interface.
class CameraImage : public Graphic {
public:
    Ref<Camera> camera;
};

/// Fades everything at and below its object, and can keep touches from the controls there.
class UiGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
};

}  // namespace skidline
