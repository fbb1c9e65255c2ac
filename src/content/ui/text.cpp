/*
 * Builds labels and the shapes that carry them. Captions, ribbon titles and lettered keycaps all
 * end in `AddText`, so outline and shadow are settled in one place. A ribbon or keycap shape is
 * made first and becomes the parent of its text or icon.
 */
#include "content/ui/text.h"

#include "content/ui/pictures.h"

namespace skidline::kit {

Label& AddText(Node parent, std::string name, const Place& place, std::string text, const TextStyle& style) {
    Label& label = AddGroup(parent, std::move(name), place).Add<Label>();
    label.text = std::move(text);
    label.fontSize = style.size;
    label.color = style.color;
    label.align = style.align;
    label.wrap = style.wrap;
    // Grows with the font: size 40 gives 1.5 + 2.2 = 3.7, and the shadow, worked out from it
    // below, drops 2.96. Without an outline both are 0.
    label.outlineWidth = style.outlined ? 1.5f + style.size * 0.055f : 0;
    label.outlineColor = palette::kInk;
    label.shadowOffset = {0, -label.outlineWidth * 0.8f};
    label.shadowColor = palette::kInk;
    return label;
}

Label& AddCaption(Node parent, const Place& place, const std::string& key, const TextStyle& style) {
    Label& label = AddText(parent, key, place, key, style);
    label.Object().Add<LocalizedText>().SetKey(key);
    return label;
}

Label& AddRibbon(Node parent, const Place& place, const std::string& key, Color color) {
    Image& ribbon = AddShape(parent, "Ribbon", place, Shape::Ribbon, color);
    // On a ribbon 120 high this leaves 82 for the text and raises its middle by (30 - 8) / 2 = 11.
    const Place face = Stretch(64, 64, 8, 30);
    const TextStyle style = kTitle.Sized(62);
    // Without a key the label gets no `LocalizedText`, which leaves its text to whoever writes it.
    return key.empty() ? AddText(ribbon, "Title", face, "", style) : AddCaption(ribbon, face, key, style);
}

SceneObject& AddKeycap(Node parent, const Place& place, const std::string& legend) {
    Image& cap = AddShape(parent, "Key " + legend, place, Shape::Keycap, kWhite);
    const Place face = Stretch(9, 9, 8, 15);
    if (legend.starts_with("arrow_")) {
        AddIcon(cap, face, legend, palette::kInk);
    } else {
        AddText(cap, "Legend", Stretch(6, 6, 2, 10), legend, kSmall.Dark());
    }
    return cap.Object();
}

}  // namespace skidline::kit
