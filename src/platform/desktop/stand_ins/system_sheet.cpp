/*
 * Builds simple panels out of scene objects. `Open` makes the root canvas, and the other functions
 * hang children under whatever parent they are given, each placed and sized through `AddRect`. A
 * button is a box with a text in it, and the returned references let the caller adjust the parts
 * further.
 */
#include "platform/desktop/stand_ins/system_sheet.h"

#include "engine/locale/localization.h"
#include "engine/ui/ui_rect.h"

namespace skidline::SystemSheet {
namespace {

// Added to each sheet's own order, so `Open` with order 1 sorts at 2001.
constexpr int kAboveTheGame = 2000;

SceneObject& AddRect(SceneObject& parent, std::string name, Vec2 offset, Vec2 size) {
    SceneObject& object = parent.AddChild(std::move(name));
    auto& rect = object.Add<UiRect>();
    rect.SetSize(size);
    rect.SetAnchoredPosition(offset);
    return object;
}

}  // namespace

SceneObject& Open(std::string name, int order) {
    SceneObject& sheet = SceneObject::Create(std::move(name));
    KeepAcrossScenes(sheet);
    auto& canvas = sheet.Add<Canvas>();
    canvas.referenceResolution = Vec2(1080);
    canvas.sortingOrder = kAboveTheGame + order;
    canvas.FitScreen();
    return sheet;
}

void AddCover(SceneObject& sheet, Color color) {
    SceneObject& cover = AddRect(sheet, "Cover", {}, {});
    // Anchored to opposite corners, the cover takes its extent from the sheet, so the empty size
    // given above suits a screen of any shape.
    cover.Require<UiRect>().SetAnchors({0, 0}, {1, 1});
    auto& image = cover.Add<Image>();
    image.color = color;
    image.blocksTouches = true;
}

Image& AddBox(SceneObject& parent, std::string name, Vec2 offset, Vec2 size, Color color) {
    auto& image = AddRect(parent, std::move(name), offset, size).Add<Image>();
    image.sprite = Sprite("system_box");
    image.sliceBorder = 24;
    image.color = color;
    return image;
}

Label& AddText(SceneObject& parent, std::string text, Vec2 offset, Vec2 size, float fontSize, Color color) {
    auto& label = AddRect(parent, "Text", offset, size).Add<Label>();
    label.text = std::move(text);
    label.font = "Roboto-Medium";
    label.fontSize = fontSize;
    label.wrap = true;
    label.color = color;
    return label;
}

Button& AddButton(SceneObject& parent, std::string_view captionKey, Vec2 offset, Color color) {
    SceneObject& face = AddBox(parent, std::string(captionKey), offset, {380, 104}, color).Object();
    // The text is 340 wide on a face of 380, which leaves 20 free on either side. Longer captions
    // wrap.
    AddText(face, Localization::Current().Text(captionKey), {}, {340, 90}, 40, kWhite);
    auto& button = face.Add<Button>();
    button.clickSound.clear();
    return button;
}

}  // namespace skidline::SystemSheet
