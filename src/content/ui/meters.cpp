/*
 * Assembles counters, bars, sliders, toggles and text fields from shapes, icons and labels, and
 * hands the moving pieces to the control that drives them. Apart from the text field, they take
 * sizes straight from `place.size.y`, so their places need a height of their own, not a stretched
 * one.
 */
#include "content/ui/meters.h"

#include "content/ui/text.h"

namespace skidline::kit {

Counter AddCounter(Node parent, std::string name, const Place& place, const std::string& art) {
    // At a height of 68 the icon is 85 wide and starts 13.6 left of the pill, so it ends at 71.4,
    // just before the number's box at 74.8.
    const float height = place.size.y;
    Image& pill = AddShape(parent, std::move(name), place, Shape::Pill, palette::kInk.WithAlpha(0.75f));
    Image& icon = AddIcon(pill, Left(-height * 0.2f, 0, height * 1.25f, height * 1.25f), art);
    Label& value =
        AddText(pill, "Value", Stretch(height * 1.1f, height * 0.3f, 0, 0), "0", kBody.Sized(height * 0.62f));
    return {pill, icon, value};
}

ProgressBar AddProgressBar(Node parent, std::string name, const Place& place, Color color) {
    Image& track = AddShape(parent, std::move(name), place, Shape::Rounded, palette::kInk);
    track.sliceScale = 0.75f;
    Image& fill = AddShape(track, "Fill", Stretch(5), Shape::Bar, color);
    fill.fill = Image::Fill::FromLeft;
    fill.fillAmount = 0;
    // The type is 70% of the bar's height within limits: a bar of 36 gives 25.2, one of 20 gives
    // 24.
    Label& text = AddText(track, "Text", Stretch(12, 12, -4, -4), "",
                          kBody.Sized(std::clamp(place.size.y * 0.7f, 24.0f, 48.0f)));
    return {track, fill, text};
}

Slider& AddSlider(Node parent, std::string name, const Place& place, Color color, const std::string& art) {
    const float knobSize = place.size.y * 0.9f;
    Slider& slider = AddGroup(parent, std::move(name), place).Add<Slider>();
    const Place groove{{0, 0.5f}, {1, 0.5f}, {}, {-knobSize / 2, 36}};
    slider.fill = AddProgressBar(slider, "Track", groove, color).fill;

    // Inset by half a knob at both ends, so a knob centred on either end still lies within the
    // slider.
    SceneObject& range = AddGroup(slider, "Range", Stretch(knobSize / 2, knobSize / 2, 0, 0));
    Image& knob = AddIcon(range, Sized(knobSize, knobSize), art.empty() ? "button_round" : art);
    slider.handle = knob.Object().Require<UiRect>();
    return slider;
}

Toggle& AddToggle(Node parent, std::string name, const Place& place, const std::string& key) {
    const float side = place.size.y;
    Toggle& toggle = AddGroup(parent, std::move(name), place).Add<Toggle>();
    Image& box = AddCard(toggle, "Box", Left(0, 0, side, side), palette::kPaper);
    toggle.onObject = AddIcon(box, Stretch(8, 0, -2, 12), "tick").Object();
    if (!key.empty()) AddCaption(toggle, Stretch(side + 20, 0, 0, 0), key, kBody.Left());
    return toggle;
}

TextField& AddTextField(Node parent, std::string name, const Place& place, std::string text) {
    TextField& field = AddCard(parent, std::move(name), place, kWhite).Object().Add<TextField>();
    // The label must get its text before the next line moves the string away.
    field.label = AddText(field, "Text", Stretch(22, 22, 4, 12), text, kBody.Dark().Left());
    field.text = std::move(text);
    return field;
}

}  // namespace skidline::kit
