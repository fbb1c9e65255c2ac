/*
 * Puts text styles and widgets on one canvas and takes a single picture of them in each
 * orientation. One function fills the block of texts and another the block of widgets, and the
 * test places both on the canvas. It then presses one button and keeps it down, so that the
 * picture holds the pressed look too.
 */
#include "content/ui/kit.h"
#include "shots.h"

namespace skidline::test {
namespace {

using namespace kit;

void AddTexts(Node page, bool isPortrait) {
    ColumnLayout& column =
        AddColumn(page, "Texts", isPortrait ? Top(0, 20, 1040, 940) : Left(20, 0, 920, 1040), 8);
    const auto add = [&](float height, const std::string& text, const TextStyle& style) -> Label& {
        return AddText(column, "Text", Sized(900, height), text, style);
    };
    add(150, "AVATAR 3 2 1", kHuge);
    add(90, "Съешь ещё этих булок", kTitle.Left());
    // These lines bring in Turkish, Spanish and Portuguese letters, so a glyph that a font lacks
    // shows up in the picture.
    add(70, "Pijamalı İĞŞÇÖÜ ığşçöü", kHeading.Right());
    add(70, "¿Niño? ¡Sí! Coração, você à…", kHeading);
    add(70, "A <color=#ffd23c>rich <size=64>text</size></color> in <b>bold</b>", kBody).font =
        "Roboto-Medium";
    add(50, "A line that is far too long for its box shrinks until the whole of it fits inside", kHeading);
    add(160, "Длинный текст переносится по словам и остаётся внутри своей рамки.", kBody.Wrapped());
    add(40, "The quick brown fox jumps over the lazy dog 0123456789", kSmall.Dark());
    add(90, "Fading", kTitle).color.a = 0.5f;
    add(90, "Turned and scaled", kHeading).Object().SetLocalEuler({0, 0, 6});
    // The last child is the label added just above, so a label added in between would be scaled in
    // its place.
    column.Object().Children().back()->SetLocalScale(Vec3(1.25f));
}

void AddWidgets(Node page, bool isPortrait) {
    SceneObject& block =
        AddGroup(page, "Widgets", isPortrait ? Bottom(0, 0, 920, 940) : Right(20, 0, 920, 1040));
    AddButton(block, "Idle", TopLeft(0, 20, 290, 120), "OK");
    // Differs from the first button only in its name, by which the test presses it.
    AddButton(block, "Held", Top(0, 20, 290, 120), "OK");
    AddButton(block, "Locked", TopRight(0, 20, 290, 120), "OK").button.interactable = false;
    AddSlider(block, "Slider", TopLeft(0, 170, 500, 80)).SetValue(0.6f);
    AddToggle(block, "Toggle", TopLeft(540, 170, 80, 80)).SetOn(true);
    AddTextField(block, "Field", TopRight(0, 170, 260, 80), "12.5");
    // 0.03 of 440 is about 13 units, less than the bar's height of 50, so the picture shows a fill
    // narrower than it is tall.
    AddProgressBar(block, "Low", TopLeft(0, 280, 440, 50)).fill.fillAmount = 0.03f;
    AddProgressBar(block, "High", TopRight(0, 280, 440, 50)).fill.fillAmount = 0.7f;

    RowLayout& fills = AddRow(block, "Fills", TopStrip(360, 160));
    for (const Image::Fill fill : {Image::Fill::FromLeft, Image::Fill::FromBottom, Image::Fill::Clockwise}) {
        Image& coin = AddIcon(fills, Sized(150, 150), "coin");
        coin.fill = fill;
        coin.fillAmount = 0.7f;
    }
    ImageGradient& gradient =
        AddCard(fills, "Gradient", Sized(150, 150), kWhite).Object().Add<ImageGradient>();
    gradient.top = palette::kYellow;
    gradient.bottom = palette::kPurple;

    // At most four cells of 200 fit across 920, so ten cards need three rows. Those are at least
    // 600 high in a list of 340, which leaves some to scroll to.
    const ScrollList list = AddScrollGrid(block, "List", TopStrip(550, 340), {200, 200});
    for (int i = 0; i < 10; ++i)
        AddIcon(AddCard(list.content, "Card", Sized(0, 0)), Stretch(30), "chest_epic");
    AddParticles(block, "Burst", Bottom(0, 200, 10, 10), "star").Play();
}

TEST_P(Shots, Toolkit) {
    Stage stage;
    SizeScreen();
    SceneObject& canvas = AddCanvas("Toolkit");
    // The upright page needs this height: 20 + 940 for the texts and 940 for the widgets make 1900
    // of 1920.
    if (IsPortrait()) canvas.Require<Canvas>().referenceResolution = {1080, 1920};
    AddBackdrop(canvas);
    AddTexts(canvas, IsPortrait());
    AddWidgets(canvas, IsPortrait());
    stage.Step();
    // The step above comes first, so that the button is laid out before it is touched. No release
    // follows.
    stage.TouchDown("Held");
    stage.Wait(0.5f);
    Snap(stage, "toolkit");
}

}  // namespace
}  // namespace skidline::test
