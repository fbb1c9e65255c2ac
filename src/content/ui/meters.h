#pragma once

#include "content/ui/pictures.h"
#include "engine/ui/controls.h"

/// Widgets that show a value, or let the player set one.
namespace skidline::kit {

struct Counter {
    Image& pill;
    Image& icon;  ///< Where flying rewards should land.
    Label& value;

    SceneObject& Object() const { return pill.Object(); }
};

/// A dark pill with an icon over its left end and a number: money, tickets, a timer. About 260 x 68.
Counter AddCounter(Node parent, std::string name, const Place& place, const std::string& art);

struct ProgressBar {
    Image& track;
    Image& fill;  ///< Set its `fillAmount`.
    Label& text;  ///< Over the bar; empty at first.

    SceneObject& Object() const { return track.Object(); }
};

ProgressBar AddProgressBar(Node parent, std::string name, const Place& place, Color color = palette::kGreen);

/// From 0 to 1. The place, about 80 high, is what a finger can grab. The knob shows `art` if it is named.
Slider& AddSlider(Node parent, std::string name, const Place& place, Color color = palette::kGreen,
                  const std::string& art = "");

/// A tick box, about 80 x 80; a wider place has room for the caption on its right.
Toggle& AddToggle(Node parent, std::string name, const Place& place, const std::string& key = "");

TextField& AddTextField(Node parent, std::string name, const Place& place, std::string text = "");

}  // namespace skidline::kit
