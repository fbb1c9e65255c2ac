/*
 * Makes the pictures that the other widgets are built from. `AddBox` gives a plain coloured image
 * and `AddIcon` puts a sprite in one, while `SetShape` looks up art that stretches around a fixed
 * border. Badges, rays and the backdrop combine these with idle motions. Touches are blocked here
 * only by panels and backdrops.
 */
#include "content/ui/pictures.h"

#include <array>

#include "content/ui/motion.h"

namespace skidline::kit {

namespace {

struct SlicedArt {
    const char* art;
    float border;
};

/// In the order of `Shape`.
constexpr std::array<SlicedArt, 9> kShapes{{{"panel", 48},
                                            {"card", 34},
                                            {"button", 40},
                                            {"rounded", 24},
                                            {"pill", 32},
                                            {"bar", 14},
                                            {"frame", 32},
                                            {"ribbon", 59},
                                            {"keycap", 24}}};

/// Scattered small pictures cover a tenth of the screen, where a tiled one would paint all of it again.
void AddPattern(SceneObject& backdrop) {
    constexpr std::array kMotifs{"chequer", "pattern_bolt", "pattern_star"};
    // Both orientations give 28 motifs.
    const int columns = Oriented(7, 4), rows = Oriented(4, 7);
    // One motion on the group moves all the motifs together.
    SceneObject& pattern = Bob(AddGroup(backdrop, "Pattern"), 24, 5);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Odd rows shift by half a cell, which staggers the motifs. The last column still
            // fits: 6.75 of 7 is 0.96 of the width.
            const Vec2 cell(column + (row % 2 == 0 ? 0.25f : 0.75f), row + 0.5f);
            const Vec2 anchor = cell / Vec2(columns, rows);
            // The art advances by one per column and two per row, so neighbours across and down
            // differ: row 0 begins with "chequer", row 1 with "pattern_star".
            Image& motif = AddIcon(pattern, {anchor, anchor, {}, Vec2(104)},
                                   kMotifs.at((column + row * 2) % kMotifs.size()), kWhite.WithAlpha(0.09f));
            motif.Object().SetLocalEuler({0, 0, (column + row) % 2 == 0 ? 16 : -14});
        }
    }
}

}  // namespace

Image& SetShape(Node object, Shape shape, Color color) {
    // The enum's value is the index, so `kShapes` must follow any change to `Shape`. A value past
    // the table makes `at` throw.
    const SlicedArt& sliced = kShapes.at(static_cast<size_t>(shape));
    Image& image = object->Add<Image>();
    image.sprite = Sprite(sliced.art);
    image.sliceBorder = sliced.border;
    image.color = color;
    return image;
}

Image& AddShape(Node parent, std::string name, const Place& place, Shape shape, Color color) {
    return SetShape(AddGroup(parent, std::move(name), place), shape, color);
}

Image& AddPanel(Node parent, std::string name, const Place& place, Color color) {
    Image& panel = AddShape(parent, std::move(name), place, Shape::Panel, color);
    panel.blocksTouches = true;
    return panel;
}

Image& AddCard(Node parent, std::string name, const Place& place, Color color) {
    return AddShape(parent, std::move(name), place, Shape::Card, color);
}

Image& AddWell(Node parent, std::string name, const Place& place) {
    return AddShape(parent, std::move(name), place, Shape::Rounded, palette::kWell);
}

Image& AddBox(Node parent, std::string name, const Place& place, Color color) {
    Image& box = AddGroup(parent, std::move(name), place).Add<Image>();
    box.color = color;
    return box;
}

Image& AddIcon(Node parent, const Place& place, const std::string& art, Color tint) {
    // Passing a `Sprite` selects the other overload, which makes the icon white; the tint then
    // replaces that.
    Image& icon = AddIcon(parent, place, Sprite(art));
    icon.color = tint;
    return icon;
}

Image& AddIcon(Node parent, const Place& place, const Sprite& sprite) {
    // An empty sprite has no name to lend, so the object is called "Icon".
    Image& icon = AddBox(parent, sprite ? sprite.name : "Icon", place, kWhite);
    icon.sprite = sprite;
    icon.keepAspect = true;
    return icon;
}

SceneObject& AddBadge(Node parent, float size) {
    SceneObject& badge = AddGroup(parent, "Badge", TopRight(-size / 4, -size / 4, size, size));
    // The dot inside pulses, not the badge, so the badge's own scale stays free for its owner.
    Pulse(AddIcon(badge, Stretch(), "dot"), 0.12f);
    return badge;
}

Image& AddRays(Node parent, const Place& place, Color color) {
    Image& rays = AddIcon(parent, place, "rays", color);
    // At 20 degrees a second, a full turn takes 18 seconds.
    Spin(rays, 20);
    return rays;
}

UiParticles& AddParticles(Node parent, std::string name, const Place& place, const std::string& art,
                          int count) {
    UiParticles& particles = AddGroup(parent, std::move(name), place).Add<UiParticles>();
    particles.sprite = Sprite(art);
    particles.rateOverLifetime = static_cast<float>(count);
    return particles;
}

Image& AddBackdrop(Node parent, Color top, Color bottom) {
    Image& backdrop = AddBox(parent, "Backdrop", Stretch(), kWhite);
    backdrop.blocksTouches = true;
    auto& gradient = backdrop.Object().Add<ImageGradient>();
    gradient.top = top;
    gradient.bottom = bottom;
    // The pattern belongs to the backdrop, so whatever the caller adds to `parent` afterwards is
    // drawn over both.
    AddPattern(backdrop.Object());
    return backdrop;
}

}  // namespace skidline::kit
