/*
 * Builds small screens from the interface kit and tries them by taps, keys and measured
 * rectangles. Most tests put their widgets on a screen that already holds a button, and whether
 * that button can be tapped shows if something shields it. The modal check is shared by windows
 * and popups, while places, scrolling lists and the loading overlay have checks of their own.
 */
#include "content/ui/kit.h"

#include "content/ui/loading_overlay.h"
#include "core/loading_screen.h"
#include "driver/stage.h"

namespace skidline::test {
namespace {

using namespace kit;

/// A 1280 x 720 screen with a button, "Behind", under whatever the test builds.
class KitTest : public testing::Test, public Stage {
protected:
    void Build(const std::function<void(SceneObject& canvas)>& recipe) {
        Instantiate(Template("Screen", [&](SceneObject& root) {
            AddButton(MakeCanvas(root), "Behind", BottomLeft(0, 0, 200, 100), "OK");
            recipe(root);
        }));
        // Gives the new screen a few steps to run before a test looks at it.
        Step(5);
    }

    // Starts and ends with everything closed, so it can be run for several popups in turn. Each
    // check after a change waits first, which leaves time for the opening or closing to play.
    void ExpectModal(const std::function<void()>& open) {
        EXPECT_TRUE(CanTap("Behind"));
        EXPECT_FALSE(CanTap("Close"));
        open();
        Wait(0.5f);
        EXPECT_FALSE(CanTap("Behind"));
        EXPECT_TRUE(CanTap("Close"));
        Press(Key::Escape);
        Wait(0.6f);
        EXPECT_TRUE(CanTap("Behind"));
        EXPECT_FALSE(CanTap("Close"));
    }
};

TEST_F(KitTest, GapsAreMeasuredInwardsFromTheNamedEdge) {
    // A unit here is two thirds of a pixel, and pixels count from the bottom left. `TopRight` has
    // gaps of 30 and 60, or 20 and 40 pixels, so its corner is at 1280 - 20 = 1260 and 720 - 40 =
    // 680; its size of 300 x 150 becomes 200 x 100. Another pivot must not move the box. `Stretch`
    // takes its gaps as left, right, top, bottom.
    const std::vector<std::pair<Place, Rect>> cases{
        {TopRight(30, 60, 300, 150), {{1060, 580}, {1260, 680}}},
        {TopRight(30, 60, 300, 150).Pivot({0, 1}), {{1060, 580}, {1260, 680}}},
        {Bottom(-150, 30, 300, 150), {{440, 20}, {640, 120}}},
        {Stretch(30, 60, 90, 120), {{20, 80}, {1240, 660}}},
        {TopStrip(30, 90, 60), {{40, 640}, {1240, 700}}},
    };
    SceneObject& canvas = AddCanvas("Screen");
    for (const auto& [place, pixels] : cases) {
        SceneObject& box = AddGroup(canvas, "Box", place);
        Step();
        EXPECT_LT(glm::distance(ScreenRectOf(box).min, pixels.min), 0.01f) << pixels.min.x;
        EXPECT_LT(glm::distance(ScreenRectOf(box).max, pixels.max), 0.01f) << pixels.min.x;
    }
}

TEST_F(KitTest, AWindowShieldsTheScreenUntilEscapeClosesIt) {
    Build([](SceneObject& canvas) { AddWindow(canvas, "Window", {.title = "OK"}).HideOnClose(); });
    ExpectModal([] { Find<View>()->Show(); });
}

TEST_F(KitTest, SoDoesAPopupInEitherMode) {
    std::vector<Ref<AppearingDisappearing>> popups;
    Build([&](SceneObject& canvas) {
        for (const Appear mode : {Appear::Scale, Appear::Alpha}) {
            const Popup popup = AddPopup(canvas, "Popup", {.title = "OK"}, mode);
            popup.HideOnClose();
            popups.emplace_back(popup.appearing);
        }
    });
    // Both popups have a "Close" button, so the first must be gone before the second is tried.
    for (const auto& popup : popups) ExpectModal([&] { popup->Appearing(); });
}

TEST_F(KitTest, TheEndOfEveryKindOfListCanBeReached) {
    Build([](SceneObject& canvas) {
        for (const ScrollList& list : {AddScrollRow(canvas, "Row", Left(0, 0, 500, 300)),
                                       AddScrollColumn(canvas, "Column", Sized(500, 300)),
                                       AddScrollGrid(canvas, "Grid", Right(0, 0, 500, 300), {200, 100})}) {
            // Twelve entries overflow each list: 2400 in a row 500 wide, 1200 in a column 300
            // high. The grid has room for two side by side at most, so it needs at least six rows,
            // or 600 in a height of 300.
            for (int i = 0; i < 12; ++i) AddTapArea(list.content, std::to_string(i), Sized(200, 100));
        }
    });
    for (const std::string list : {"Row", "Column", "Grid"}) {
        const Rect window = ScreenRectOf(Shown(list));
        EXPECT_TRUE(window.Contains(ScreenRectOf(Shown(list + "/0")).Center())) << list;
        // Shows that the last entry starts out of view, so that the tap below has to scroll to it.
        EXPECT_FALSE(window.Contains(ScreenRectOf(Shown(list + "/11")).Center())) << list;
        EXPECT_NO_THROW(Tap(list + "/11")) << list;
    }
}

TEST_F(KitTest, TheLoadingOverlaySwallowsPressesFromTheMomentItIsAskedFor) {
    Build([](SceneObject&) {});
    LoadingScreen& overlay = AddLoadingOverlay();
    Step();
    ASSERT_TRUE(CanTap("Behind"));

    // No step follows before the check: the press must be blocked at once, not from the next frame
    // on.
    overlay.ShowLoadingWindow(true);

    EXPECT_FALSE(CanTap("Behind"));
}

}  // namespace
}  // namespace skidline::test
