/*
 * Paints the interface into a draw list and checks what comes out: vertices for places, a bitmap's
 * revision for newly drawn glyphs, and batches for what was left out. Painted() starts from an
 * empty list on each call, but the glyph pages outlive it, so some tests paint repeatedly and
 * compare. One test goes on to render real pixels.
 */
#include "engine/ui/painter.h"

#include <set>

#include "driver/pictures.h"
#include "driver/ui_stage.h"
#include "engine/base/errors.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/view.h"

namespace skidline::test {
namespace {

DrawList Painted() {
    DrawList list;
    PaintInterface(list);
    return list;
}

Rect Extent(const DrawList& list) {
    // Starts inside out so that the first vertex sets both corners. An empty list gives this
    // reversed rectangle back, so a caller that may get one has to look for vertices first.
    Rect extent{Vec2(1e9f), Vec2(-1e9f)};
    for (const DrawList::Vertex& vertex : list.vertices) {
        extent = {glm::min(extent.min, vertex.position), glm::max(extent.max, vertex.position)};
    }
    return extent;
}

TEST(UiText, WrapsBetweenWordsAndShrinksUntilItFits) {
    UiStage ui;
    Label& label = ui.AddBox(ui.root, "Hint", {}, {300, 100}).Add<Label>();
    label.text = "Держите газ, чтобы разогнаться на прямой";
    for (const bool wrap : {false, true}) {
        label.wrap = wrap;
        const Rect extent = Extent(Painted());
        // The box spans 350 to 650 by 250 to 350, with 2 pixels allowed around it. The
        // intersection equals the extent only if the text lies wholly inside.
        EXPECT_EQ(extent.Intersection({{348, 248}, {652, 352}}), extent);
        EXPECT_GT(extent.Size().x, 220);
        EXPECT_EQ(label.Layout().lineCount > 1, wrap);
    }
}

TEST(UiText, KernsAndObeysTagsButShowsAStrayBracket) {
    Stage stage;
    const TypeSetting style{"Roboto-Black", 100};
    const auto width = [&](std::string_view text) { return MeasureText(text, style, 0).x; };
    EXPECT_LT(width("AV"), width("A") + width("V") - 1);

    const auto glyphs = LayOutText("<color=#ff0000>a<size=50>b</size></color><c\xff", style, {}).glyphs;
    // Tags take no glyphs: a, b, the stray bracket, c and the invalid byte make five. Glyph 2 is
    // that bracket, back at the style's size of 100 and with no colour of its own.
    ASSERT_EQ(glyphs.size(), 5u);
    EXPECT_EQ(glyphs[1].color, Color::Hex(0xff0000));
    EXPECT_EQ(glyphs[1].size, 50);
    EXPECT_EQ(glyphs[2].color, std::nullopt);
    EXPECT_EQ(glyphs[2].size, 100);
}

TEST(UiText, AnAnimatedScaleRasterisesOnlyAFewSizes) {
    UiStage ui;
    Label& label = ui.AddBox(ui.root, "Count").Add<Label>();
    label.text = "3";
    for (int step = 1; step <= 200; ++step) {
        // Scales run from 0.01 to 2 in 200 steps, far more than the few revisions allowed below.
        label.Object().SetLocalScale(Vec3(step / 100.0f));
        Painted();
    }
    EXPECT_LE(Painted().batches.at(0).bitmap->revision, 5u);
}

TEST(UiText, APopsOvershootDrawsOnTheRestingSize) {
    UiStage ui;
    Label& label = ui.AddBox(ui.root, "Count").Add<Label>();
    label.text = "3";
    const unsigned resting = Painted().batches.at(0).bitmap->revision;
    label.Object().SetLocalScale(Vec3(1.1f));
    EXPECT_EQ(Painted().batches.at(0).bitmap->revision, resting);
}

TEST(UiText, AGlyphAddedToAPageThatIsShownAlreadyShowsToo) {
    UiStage ui;
    Label& label = ui.AddBox(ui.root, "Letter", {}, Vec2(300)).Add<Label>();
    label.fontSize = 200;
    const auto middle = [&] { return PixelAt(OffscreenRenderer().Capture(Painted()), UiStage::kMiddle); };
    label.text = ".";
    // The capture with the full stop has to come first, so that the page is already in use when
    // the new letter is added to it. The full stop leaves the middle clear.
    const Color clear = middle();
    label.text = "I";
    EXPECT_GT(middle().g, clear.g + 0.5f);
}

TEST(UiPainter, FillsFollowTheObjectsTurnAndMirror) {
    UiStage ui;
    Image& bar = ui.AddBox(ui.root, "Bar", {}, {400, 20}).Add<Image>();
    bar.fill = Image::Fill::FromLeft;
    bar.fillAmount = 0.25f;
    bar.Object().SetLocalEuler({0, 0, 90});
    bar.Object().SetLocalScale({1, -1, 1});

    // The fill keeps local x from -200 to -100, which the quarter turn makes 100 to 200 up the
    // screen. The mirror comes before the turn and flips only the bar's thickness; applied after
    // it, the fill would lie from 400 to 500.
    const Rect extent = Extent(Painted());
    EXPECT_LT(glm::distance(extent.min, Vec2(490, 100)), 0.01f);
    EXPECT_LT(glm::distance(extent.max, Vec2(510, 200)), 0.01f);
}

TEST(UiPainter, ASlicedImageKeepsItsEdgesAndShrinksThemEvenlyWhereTheyDoNotFit) {
    struct Case {
        float width, fillAmount;
        std::set<float> xs, ys;  // Where the slices meet.
    };
    UiStage ui;
    Image& pill = ui.AddBox(ui.root, "Pill").Add<Image>();
    pill.sprite = Sprite("button");
    pill.sliceBorder = 20;
    pill.fill = Image::Fill::FromLeft;
    // At 400 by 40 the borders of 20 fit, and the upper and lower ones meet at 300. At 30 wide two
    // borders would need 40, so all of them shrink by 30 / 40 to 15. A fill of 0.05 leaves 20 of
    // the 400, so they shrink to 10.
    for (const Case& each : std::initializer_list<Case>{
             {400, 1, {300, 320, 680, 700}, {280, 300, 320}},
             {30, 1, {485, 500, 515}, {280, 295, 305, 320}},
             {400, 0.05f, {300, 310, 320}, {280, 290, 310, 320}},
         }) {
        pill.Object().Get<UiRect>()->SetSize({each.width, 40});
        pill.fillAmount = each.fillAmount;
        std::set<float> xs, ys;
        for (const DrawList::Vertex& vertex : Painted().vertices) {
            xs.insert(std::round(vertex.position.x));
            ys.insert(std::round(vertex.position.y));
        }
        EXPECT_EQ(xs, each.xs) << each.width << " " << each.fillAmount;
        EXPECT_EQ(ys, each.ys) << each.width << " " << each.fillAmount;
    }
}

TEST(UiPainter, SkipsWhatCannotBeSeen) {
    UiStage ui;
    ui.AddShield("Hidden").Add<View>();
    ui.AddShield("Faded").Add<UiGroup>().alpha = 0;
    ui.AddShield("Collapsed").SetLocalScale(Vec3(0));
    ui.AddShield("Away").SetLocalPosition({2000, 0, 0});
    EXPECT_TRUE(Painted().batches.empty());
}

TEST(UiPainter, MissingArtAndFontsAreNamed) {
    UiStage ui;
    ui.AddShield("Panel").Require<Image>().sprite = Sprite("no_such_art");
    // The art is looked for when painting, not when the sprite is set, so Painted itself is handed
    // over as the call that must throw.
    EXPECT_THAT(Painted, testing::ThrowsMessage<FatalError>(testing::HasSubstr("no_such_art.svg")));
    EXPECT_THAT([] { MeasureText("a", {"NoSuchFont"}, 0); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr("NoSuchFont")));
}

TEST(UiPainter, ALooseBurstReachesItsAttractorWhileTheGameIsPaused) {
    UiStage ui;
    UiParticles& burst = SceneObject::Create("Burst").Add<UiParticles>();
    burst.attractor = ui.AddBox(ui.root, "Counter", {400, 200});
    Time::SetScale(0);

    burst.Play();
    Vec2 lastSeen;
    ui.WaitUntil(
        [&] {
            // Paints without vertices are passed over, so lastSeen keeps the last place where
            // particles could be seen. The attractor is at 500 + 400, 300 + 200.
            if (const DrawList list = Painted(); !list.vertices.empty()) lastSeen = Extent(list).Center();
            return !burst.IsPlaying();
        },
        3);

    EXPECT_LT(glm::distance(lastSeen, Vec2(900, 500)), 60);
}

}  // namespace
}  // namespace skidline::test
