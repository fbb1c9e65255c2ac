/*
 * Lays out small trees of rectangles and groups on a canvas of 1000 by 600, whose middle is 500,
 * 300, and compares where they land on screen with places worked out by hand. Tests that resize a
 * parent call ui.Step() before they read the child, as that is when it catches up. Where a size
 * has to pass through several levels, one step must be enough for all of them.
 */
#include "engine/ui/layout.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "driver/ui_stage.h"
#include "engine/ui/view.h"

namespace skidline::test {
namespace {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is at " << arg.x << ", " << arg.y;
    // Only x and y are compared, and 0.01 is allowed for rounding.
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

TEST(UiLayout, TheCanvasFitsItsReferenceAndAnchorsKeepAMovedObjectInItsCorner) {
    UiStage ui;
    UiRect& badge = ui.AddBox(ui.root, "Badge").Require<UiRect>();
    badge.SetPivot(Vec2(1));
    badge.SetAnchors(Vec2(1), Vec2(1));
    // The box is 100 by 100 and hangs by its top right corner from the canvas corner at 1000, 600,
    // so its centre is 50 in from both edges.
    EXPECT_THAT(badge.ScreenCenter(), IsAt(950, 550));

    badge.Object().SetPosition({980, 600, 0});
    EXPECT_THAT(badge.AnchoredPosition(), IsAt(-20, 0));

    // On a screen of 500 by 1000 the width limits the fit, and the scale is 500 / 1000 = 0.5. The
    // offset of -20 becomes 10 pixels, which puts the right edge at 490, and the box shrinks from
    // 100 to 50.
    Screen::Current().width = 500;
    Screen::Current().height = 1000;
    ui.Step();
    EXPECT_THAT(badge.ScreenRect().max, IsAt(490, 1000));
    EXPECT_THAT(badge.ScreenRect().Size(), IsAt(50, 50));
}

TEST(UiLayout, AStretchedChildFollowsItsParentAndAMovedOneStaysPut) {
    UiStage ui;
    UiRect& panel = ui.AddBox(ui.root, "Panel", {100, 0}, {400, 200}).Require<UiRect>();
    UiRect& bar = ui.AddBox(panel.Object(), "Bar", {}, {-20, 30}).Require<UiRect>();
    bar.SetAnchors({0, 1}, {1, 1});

    // The bar's width is a difference from its parent's, so it becomes 600 - 20 = 580. Its anchors
    // lie on the panel's top edge, which a height of 100 puts at 300 + 50 = 350.
    panel.SetSizeDelta({600, 100});
    ui.Step();
    EXPECT_THAT(bar.Size(), IsAt(580, 30));
    EXPECT_THAT(bar.ScreenCenter(), IsAt(600, 350));

    // Without a Keep argument the object keeps its place on screen, unlike with Keep::LocalPose in
    // the tests below.
    bar.Object().SetParent(&ui.root);
    ui.Step();
    EXPECT_THAT(bar.ScreenCenter(), IsAt(600, 350));
}

TEST(UiLayout, HoweverARectangleWentStaleTheNextFrameLeavesItFollowingItsAnchors) {
    const std::vector<std::pair<std::string, std::function<void(UiStage&, UiRect&)>>> ways{
        {"pivot",
         [](UiStage&, UiRect& strip) {
             strip.SetPivot({0, 1});
         }},
        {"size",
         [](UiStage&, UiRect& strip) {
             strip.SetSizeDelta({-300, 80});
         }},
        {"pivot while hidden for a frame",
         [](UiStage& ui, UiRect& strip) {
             strip.Object().SetActive(false);
             strip.SetPivot({0, 1});
             // This step runs while the strip is inactive, so the new pivot must still be taken up
             // once it is active again.
             ui.Step();
             strip.Object().SetActive(true);
         }},
    };
    for (const auto& [way, makeStale] : ways) {
        SCOPED_TRACE(way);
        UiStage ui;
        UiRect& strip = ui.AddBox(ui.root, "Strip", {}, {-200, 50}).Require<UiRect>();
        strip.SetAnchors({0, 0.5f}, {1, 0.5f});
        UiRect& tag = ui.AddBox(strip.Object(), "Tag", {}, Vec2(20)).Require<UiRect>();
        tag.SetAnchors(Vec2(1), Vec2(1));
        ui.Step();
        const Rect before = tag.ScreenRect();

        makeStale(ui, strip);
        ui.Step();
        const Rect laidOut = tag.ScreenRect();
        // Following the anchors once more by hand must change nothing. If the step had left the
        // strip stale, this call would move the tag away from laidOut.
        strip.FollowAnchors();

        EXPECT_NE(laidOut, before);
        EXPECT_EQ(tag.ScreenRect(), laidOut);
    }
}

TEST(UiLayout, ARectangleGivenAnotherParentFollowsThatParentFromTheNextFrame) {
    UiStage ui;
    SceneObject& left = ui.AddBox(ui.root, "Left", {-200, 0}, Vec2(200));
    UiRect& right = ui.AddBox(ui.root, "Right", {200, 0}, Vec2(200)).Require<UiRect>();
    UiRect& tag = ui.AddBox(left, "Tag", {}, Vec2(20)).Require<UiRect>();
    tag.SetAnchors(Vec2(1), Vec2(1));
    ui.Step();

    tag.Object().SetParent(&right.Object(), Keep::LocalPose);
    ui.Step();
    // The right box grows about its centre at 700, 300, so its top right corner, where the tag is
    // anchored, goes from 800, 400 to 850, 450.
    right.SetSizeDelta(Vec2(300));
    ui.Step();
    EXPECT_THAT(tag.ScreenCenter(), IsAt(850, 450));
}

TEST(UiLayout, NestedGroupsAreInPlaceWhenTheFirstOnCreateRuns) {
    struct Witness : Component {
        Vec2 seen;
        // Runs within Instantiate, before any step, so seen tells whether the nested groups had
        // been arranged by then.
        void OnCreate() override { seen = ScreenRectOf(*Object().FindDescendant("Last")).Center(); }
    };
    UiStage ui;
    const Template card("Card", [](SceneObject& root) {
        root.Add<UiRect>();
        root.Add<Witness>();
        ColumnLayout& column = root.Add<ColumnLayout>();
        column.fitsContent = true;
        column.padding = {.bottom = 20};
        UiStage::AddBox(root, "Title", {}, {100, 40});
        UiStage::AddBox(root, "Backdrop").Add<LayoutIgnore>();
        RowLayout& row = UiStage::AddBox(root, "Row").Add<RowLayout>();
        row.fitsContent = true;
        row.spacing = 10;
        for (const char* name : {"First", "Off", "Last"}) UiStage::AddBox(row.Object(), name);
        root.FindDescendant("Off")->SetActive(false);
    });

    SceneObject& made = Instantiate(card, &ui.root);

    // The row is 100 + 10 + 100 = 210 wide, as Off is inactive, and the column is 40 + 100 + 20 =
    // 160 high, as Backdrop is ignored. Centred on 500, 300 the card ends at 605 on the right and
    // 380 at the top, so Last has its centre at 605 - 50 = 555 and 380 - 40 - 50 = 290.
    EXPECT_THAT(made.Require<Witness>().seen, IsAt(555, 290));
    EXPECT_THAT(made.Require<UiRect>().Size(), IsAt(210, 160));
}

TEST(UiLayout, AGridWrapsAtItsWidthAndGrowsDownwards) {
    UiStage ui;
    UiRect& shelf = ui.AddBox(ui.root, "Shelf", {}, {0, 0}).Require<UiRect>();
    shelf.SetPivot({0.5f, 1});
    shelf.SetAnchors({0, 1}, {1, 1});
    GridLayout& grid = shelf.Object().Add<GridLayout>();
    grid.cellSize = {300, 100};
    grid.spacing = Vec2(50);
    grid.fitsContent = true;
    for (int i = 0; i < 4; ++i) ui.AddBox(shelf.Object(), "Cell");
    ui.Step();

    // Three cells and two gaps, 3 * 300 + 2 * 50, fill the width of 1000 exactly, so the fourth
    // cell wraps. Two rows take 2 * 100 + 50 = 250, measured down from 600 because the pivot is on
    // the upper edge.
    EXPECT_THAT(shelf.Size(), IsAt(1000, 250));
    EXPECT_THAT(ScreenRectOf(shelf.Object().Child(2)).max, IsAt(1000, 600));
    EXPECT_THAT(ScreenRectOf(shelf.Object().Child(3)).min, IsAt(0, 350));
}

TEST(UiLayout, AGroupInAGridCellFollowsWhenTheCellsGrow) {
    UiStage ui;
    GridLayout& grid = ui.AddBox(ui.root, "Shelf", {}, {1000, 600}).Add<GridLayout>();
    grid.cellSize = {200, 100};
    RowLayout& row = ui.AddBox(grid.Object(), "Cell").Add<RowLayout>();
    row.alignment = {1, 0.5f};
    const UiRect& tag = ui.AddBox(row.Object(), "Tag", {}, Vec2(50)).Require<UiRect>();
    ui.Step();
    // The only cell is centred in the grid, from 400 to 600, and the row pushes the tag to its
    // right end. Once the cell is 400 wide, that end is at 700.
    EXPECT_THAT(tag.ScreenRect().max, IsAt(600, 325));

    grid.cellSize = {400, 100};
    ui.Step();
    EXPECT_THAT(tag.ScreenRect().max, IsAt(700, 325));
}

TEST(UiLayout, AGroupStretchedAcrossAFittedOneFollowsWhenThatGrows) {
    UiStage ui;
    ColumnLayout& column = ui.AddBox(ui.root, "Column").Add<ColumnLayout>();
    column.fitsContent = true;
    UiRect& wide = ui.AddBox(column.Object(), "Wide", {}, {300, 40}).Require<UiRect>();
    UiRect& strip = ui.AddBox(column.Object(), "Strip", {}, {-20, 40}).Require<UiRect>();
    strip.SetAnchors({0, 0.5f}, {1, 0.5f});
    RowLayout& row = strip.Object().Add<RowLayout>();
    row.alignment = {1, 0.5f};
    const UiRect& tag = ui.AddBox(row.Object(), "Tag", {}, Vec2(20)).Require<UiRect>();
    ui.Step();
    // The column is as wide as its widest child, 300, so the strip is 280 and ends at 500 + 140 =
    // 640. With that child at 500 the strip is 480 and ends at 740.
    EXPECT_THAT(tag.ScreenRect().max, IsAt(640, 290));

    wide.SetSizeDelta({500, 40});
    ui.Step();
    EXPECT_THAT(tag.ScreenRect().max, IsAt(740, 290));
}

TEST(UiLayout, AViewComingOnIsLaidOutBeforeItIsDrawnAsIfItHadBeenOnAllAlong) {
    UiStage ui;
    struct Window {
        View* view;
        UiRect *wide, *tag;
        SceneObject* row;
    };
    const auto window = [&](std::string name, float y) {
        SceneObject& frame = ui.AddBox(ui.root, std::move(name), {500, y}, {600, 200});
        View& view = frame.Add<View>();
        view.motion = View::Motion::None;
        ColumnLayout& column = ui.AddBox(frame, "Column").Add<ColumnLayout>();
        column.fitsContent = true;
        UiRect& wide = ui.AddBox(column.Object(), "Wide", {}, {300, 40}).Require<UiRect>();
        UiRect& strip = ui.AddBox(column.Object(), "Strip", {}, {-20, 40}).Require<UiRect>();
        strip.SetAnchors({0, 0.5f}, {1, 0.5f});
        strip.Object().Add<RowLayout>().alignment = {1, 0.5f};
        UiRect& tag = ui.AddBox(strip.Object(), "Tag", {}, Vec2(20)).Require<UiRect>();
        return Window{&view, &wide, &tag, &strip.Object()};
    };
    const Window seen = window("Seen", 150), unseen = window("Unseen", 450);
    seen.view->ShowAtOnce();
    ui.Step();

    // Changed while one of them is off screen: a child grows, another comes.
    for (const Window& each : {seen, unseen}) {
        each.wide->SetSizeDelta({500, 40});
        ui.AddBox(*each.row, "Second tag", {}, Vec2(30));
    }
    ui.Step(3);
    unseen.view->Show();
    ui.Step();

    const auto offset = [](const Window& each, const UiRect& rect) {
        return rect.ScreenRect().max - ScreenRectOf(each.view->Object()).min;
    };
    EXPECT_THAT(offset(unseen, *unseen.tag), IsAt(offset(seen, *seen.tag).x, offset(seen, *seen.tag).y));
    EXPECT_THAT(offset(unseen, *unseen.wide), IsAt(offset(seen, *seen.wide).x, offset(seen, *seen.wide).y));
    // Rules out that both windows are wrong in the same way. The strip is 480 wide in a frame of
    // 600 and so ends at 540; the second tag takes the last 30, which leaves the first one ending
    // at 510.
    EXPECT_THAT(offset(seen, *seen.tag), IsAt(510, 90));
}

TEST(UiLayout, AGroupTakenOutOfAViewOffScreenIsArrangedFromTheNextFrame) {
    UiStage ui;
    SceneObject& hidden = ui.AddBox(ui.root, "Hidden", {-200, 0}, Vec2(200));
    hidden.Add<View>().motion = View::Motion::None;
    SceneObject& shown = ui.AddBox(ui.root, "Shown", {200, 0}, Vec2(200));
    RowLayout& row = ui.AddBox(hidden, "Row", {}, Vec2(200)).Add<RowLayout>();
    UiRect& first = ui.AddBox(row.Object(), "First", {}, Vec2(20)).Require<UiRect>();
    UiRect& second = ui.AddBox(row.Object(), "Second", {}, Vec2(20)).Require<UiRect>();
    const auto gap = [&] { return second.ScreenCenter().x - first.ScreenCenter().x; };
    row.spacing = 40;
    ui.Step(3);
    // If the row were arranged already, the check after the move would prove nothing.
    ASSERT_NE(gap(), 20 + 40);  // Off screen, so not arranged.

    row.Object().SetParent(&shown, Keep::LocalPose);
    ui.Step();
    EXPECT_FLOAT_EQ(gap(), 20 + 40);
}

}  // namespace
}  // namespace skidline::test
