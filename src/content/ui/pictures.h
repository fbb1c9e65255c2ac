#pragma once

#include "content/ui/palette.h"
#include "content/ui/place.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_particles.h"

/// Pictures, boxes and decoration. `art` names a file of `assets/art/`.
namespace skidline::kit {

/// The white shapes that stretch to any size and take a tint.
enum class Shape {
    Panel,    ///< Outlined, with a lip below: a window or a big block.
    Card,     ///< The same, finer: an item in a list.
    Button,   ///< The same, shaded.
    Rounded,  ///< Flat.
    Pill,     ///< Flat, with round ends.
    Bar,      ///< Glossy, for the filled part of a bar.
    Frame,    ///< A hollow border that marks the selected item.
    Ribbon,   ///< 120 high.
    Keycap,
};

/// Draws the shape on an object that has a rectangle.
Image& SetShape(Node object, Shape shape, Color color);
Image& AddShape(Node parent, std::string name, const Place& place, Shape shape, Color color);

/// Touches do not pass through a panel.
Image& AddPanel(Node parent, std::string name, const Place& place, Color color = palette::kPanel);
Image& AddCard(Node parent, std::string name, const Place& place, Color color = palette::kCard);
/// A dark hollow to hold a value or a list.
Image& AddWell(Node parent, std::string name, const Place& place);
/// A plain rectangle.
Image& AddBox(Node parent, std::string name, const Place& place, Color color);

/// Keeps its proportions, and is named as its art. With an empty name it waits for a rule to set the sprite.
Image& AddIcon(Node parent, const Place& place, const std::string& art, Color tint = kWhite);
Image& AddIcon(Node parent, const Place& place, const Sprite& sprite);

/// A throbbing "!" on the parent's top right corner; switch its object on and off.
SceneObject& AddBadge(Node parent, float size = 56);

/// Turning beams of light, to put behind a prize.
Image& AddRays(Node parent, const Place& place, Color color = palette::kSunbeam);

/// A burst of `count` pictures, to `Play`.
UiParticles& AddParticles(Node parent, std::string name, const Place& place, const std::string& art,
                          int count = 14);

/// A gradient with a drifting pattern that covers the parent and catches every touch.
Image& AddBackdrop(Node parent, Color top = palette::kBackdropTop, Color bottom = palette::kBackdropBottom);

}  // namespace skidline::kit
