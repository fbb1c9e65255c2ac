/*
 * Sends fingers, keys and the wheel to an interface and checks who answers. UiStage collects
 * clicks in the order they come, and controls that hold a value are asked for it directly. A tap
 * by name throws if the object cannot be reached, while TapAt touches a point whatever lies there,
 * so tests of blocked buttons use TapAt to show that nothing gets through.
 */
#include "driver/ui_stage.h"
#include "engine/ui/layout.h"
#include "engine/ui/view.h"

namespace skidline::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(UiTouch, AButtonClicksOnlyWhenTheFingerLiftsOverIt) {
    UiStage ui;
    ui.AddButton(ui.root, "Buy");

    // One drag starts on the button and lifts beside it, the other goes the opposite way; a click
    // needs both ends on the button.
    ui.Drag(ui.kMiddle, ui.kMiddle + Vec2(200, 0));
    ui.Drag(ui.kMiddle + Vec2(200, 0), ui.kMiddle);
    EXPECT_THAT(ui.clicks, IsEmpty());

    ui.Tap("Canvas/Buy");
    EXPECT_THAT(ui.clicks, ElementsAre("Buy"));
}

TEST(UiTouch, AButtonThatIsOutOfReachTakesNoFingerAndNoKey) {
    const std::map<std::string, std::function<void(UiStage&, SceneObject&)>> ways{
        {"inactive", [](UiStage&, SceneObject& panel) { panel.SetActive(false); }},
        {"zero scale",
         [](UiStage&, SceneObject& panel) {
             panel.SetLocalScale({0, 0, 1});
         }},
        {"locked group", [](UiStage&, SceneObject& panel) { panel.Add<UiGroup>().interactable = false; }},
        {"hiding", [](UiStage&, SceneObject& panel) { panel.Require<View>().Hide(); }},
        {"covered by a view that has only begun to show",
         [](UiStage& ui, SceneObject&) { ui.AddShield("Window").Add<View>().Show(); }},
        {"clipped away",
         [](UiStage&, SceneObject& panel) {
             panel.Add<UiClip>();
             panel.SetLocalPosition({300, 0, 0});
             // Moves the button back by as much as the panel moved, so it is still under kMiddle
             // and only the clip, now 300 to the right, keeps the finger off.
             panel.Child(0).SetLocalPosition({-300, 0, 0});
         }},
        {"under a higher canvas", [](UiStage&, SceneObject&) {
             SceneObject& overlay = SceneObject::Create("Overlay");
             overlay.Add<Canvas>().sortingOrder = 1;
             overlay.Add<Image>().blocksTouches = true;
             // First among its siblings, so that sortingOrder alone can put it on top.
             overlay.SetSiblingIndex(0);
         }}};
    for (const auto& [way, putOutOfReach] : ways) {
        SCOPED_TRACE(way);
        UiStage ui;
        SceneObject& panel = ui.AddBox(ui.root, "Panel");
        panel.Add<View>().ShowAtOnce();
        ui.AddButton(panel, "Buy").keys = {Key::Space};
        // The button must work at first, or the checks below would pass without the change having
        // done anything.
        ASSERT_TRUE(ui.CanTap("Buy"));

        putOutOfReach(ui, panel);
        ui.TapAt(ui.kMiddle);
        ui.Press(Key::Space);

        EXPECT_THAT(ui.clicks, IsEmpty());
        EXPECT_THAT(ui.Tappable(), IsEmpty());
        EXPECT_THROW(ui.Tap("Buy"), std::runtime_error);
    }
}

TEST(UiTouch, AHidingViewShieldsWhatIsBehindUntilItHasGone) {
    UiStage ui;
    ui.AddButton(ui.root, "Behind");
    View& window = ui.AddShield("Window").Add<View>();
    window.ShowAtOnce();
    // With game time stopped the view must still finish hiding. The first tap comes before
    // window.seconds have passed and is swallowed; the second comes after.
    Time::SetScale(0);

    window.Hide();
    ui.TapAt(ui.kMiddle);
    ui.Wait(window.seconds);
    ui.TapAt(ui.kMiddle);

    EXPECT_THAT(ui.clicks, ElementsAre("Behind"));
}

TEST(UiTouch, TwoFingersCannotBothClickWhenTheFirstOpensAWindow) {
    UiStage ui;
    ui.AddButton(ui.root, "Open", {-200, 0}).onClick.Subscribe([&] { ui.AddShield("Window"); });
    ui.AddButton(ui.root, "Other", {200, 0});

    // Finger 1 is still down on Other when the tap on Open brings up the shield, so lifting it
    // afterwards must not click.
    ui.TouchDown("Other", 1);
    ui.Tap("Open");
    ui.TouchUp(1);

    EXPECT_THAT(ui.clicks, ElementsAre("Open"));
}

TEST(UiTouch, PedalsAreHeldByEachFingerAndKeyAndLetGoWhenTheyVanish) {
    UiStage ui;
    Button& gas = ui.AddBox(ui.root, "Gas", {200, 0}).Add<Button>();
    Button& left = ui.AddBox(ui.root, "Left", {-200, 0}).Add<Button>();
    gas.keys = {Key::Up};
    int releases = 0;
    gas.onRelease.Subscribe([&] { ++releases; });

    ui.TouchDown("Gas", 0);
    ui.TouchDown("Left", 1);
    ui.Hold(Key::Up);
    // The key still holds the gas, and onRelease has to wait for the last holder.
    ui.TouchUp(0);
    EXPECT_TRUE(gas.IsHeld() && left.IsHeld());
    EXPECT_EQ(releases, 0);

    // A view just added is not shown, so the whole canvas goes off and both pedals let go, though
    // the key and finger 1 are still down.
    View& hud = ui.root.Add<View>();
    ui.Step();
    EXPECT_FALSE(gas.IsHeld() || left.IsHeld());
    EXPECT_EQ(releases, 1);

    hud.Show();
    ui.Step();
    EXPECT_TRUE(gas.IsHeld()) << "the key is still down";

    Destroy(gas.Object());
    ui.Step(2);
    EXPECT_EQ(releases, 2);
}

TEST(UiTouch, OnePressOfAKeyClosesOnlyTheFrontWindow) {
    UiStage ui;
    for (const std::string name : {"Back", "Front"}) {
        Button& close = ui.AddButton(ui.root, name, {name == "Back" ? -200 : 200, 0});
        close.keys = {Key::Escape};
        // Each button hides itself when clicked, so the next press finds the one behind it.
        // Capturing close by reference is fine after the loop turn ends, as it refers to the
        // Button and not to a local.
        close.onClick.Subscribe([&close] { close.Object().SetActive(false); });
    }

    ui.Press(Key::Escape);
    ui.Step(3);
    EXPECT_THAT(ui.clicks, ElementsAre("Front"));
    ui.Press(Key::Escape);
    EXPECT_THAT(ui.clicks, ElementsAre("Front", "Back"));
}

class UiScroll : public testing::Test, protected UiStage {
protected:
    UiScroll() {
        content.Require<UiRect>().SetPivot({0.5f, 1});
        content.Add<ColumnLayout>().fitsContent = true;
        // Twenty rows of 100 make the content 2000 high in a list of 300, so it can scroll from 0
        // to 1700.
        for (int i = 0; i < 20; ++i) AddButton(content, "Row " + std::to_string(i));
        list.Add<ScrollView>();
        Wait(1);
    }

    // Zero when the content's top is level with the list's, positive once scrolled down, negative
    // when the content is pulled below the top edge.
    float Scrolled() const { return ScreenRectOf(content).max.y - ScreenRectOf(list).max.y; }

    // Must stay declared before content, whose initialiser uses it. Both exist before the
    // constructor's body runs.
    SceneObject& list = AddBox(root, "List", {}, {200, 300});
    SceneObject& content = AddBox(list.AddChild("Viewport"), "Content");
};

TEST_F(UiScroll, ADragTakesTheTouchFromAButtonGlidesAndSpringsBackFromTheEdge) {
    EXPECT_EQ(Scrolled(), 0);
    // The finger goes down on Row 1, which spans 250 to 350, yet the row must not click.
    Drag(kMiddle, kMiddle + Vec2(0, 120));
    const float atRelease = Scrolled();
    Wait(2);
    EXPECT_GT(atRelease, 100);
    EXPECT_GT(Scrolled(), atRelease + 50);
    EXPECT_THAT(clicks, IsEmpty());

    Input::Current().Send(Input::WheelEvent{30});
    Wait(2);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(UiScroll, TheDriverScrollsToWhatItTapsButNotToWhatItAsksAbout) {
    // Row 19 is far below the visible part: the answer is yes, but asking must not move the list.
    EXPECT_TRUE(CanTap("List/Row 19"));
    EXPECT_EQ(Scrolled(), 0);
    Tap("List/Row 19");
    EXPECT_THAT(clicks, ElementsAre("Row 19"));
    EXPECT_NEAR(Scrolled(), 1700, 0.01f);
}

TEST_F(UiScroll, LeavesItsContentAloneWhileDisabled) {
    list.Require<ScrollView>().SetEnabled(false);
    // From 80 below the top edge an enabled list would spring back, so ending at -80 shows that
    // neither the spring nor the drag was at work.
    content.SetLocalPosition(content.LocalPosition() - Vec3(0, 80, 0));
    Drag(kMiddle, kMiddle + Vec2(0, 120));
    Wait(1);
    EXPECT_EQ(Scrolled(), -80);
}

TEST(UiControls, ASliderFollowsTheFingerWithinItsRange) {
    UiStage ui;
    Slider& slider = ui.AddBox(ui.root, "Volume", {}, {400, 40}).Add<Slider>();
    slider.handle = ui.AddBox(slider.Object(), "Handle").Get<UiRect>();
    slider.minValue = -80;
    slider.maxValue = 0;

    ui.TapAt(ui.kMiddle + Vec2(100, 0));
    // The tap is at 600 on a slider from 300 to 700, three quarters of the way: -80 + 0.75 * 80 =
    // -20.
    EXPECT_FLOAT_EQ(slider.Value(), -20);
    EXPECT_EQ(slider.handle->ScreenCenter(), ui.kMiddle + Vec2(100, 0));
    ui.Drag(ui.kMiddle, {0, 0});
    EXPECT_FLOAT_EQ(slider.Value(), -80);
}

TEST(UiControls, AFieldTakesTheKeysUntilItsEditEnds) {
    UiStage ui;
    ui.AddButton(ui.root, "Play", {200, 0}).keys = {Key::Return};
    TextField& field = ui.AddBox(ui.root, "Speed").Add<TextField>();
    field.text = "old";
    std::vector<std::string> edits;
    field.onEndEdit.Subscribe([&](const std::string& text) { edits.push_back(text); });

    ui.Tap("Speed");
    ui.Type("42ж");
    // Takes off the whole last letter, which is two bytes in UTF-8. Typing replaces the text that
    // was there, so the edit ends as 42 and not as old42.
    ui.Press(Key::Backspace);
    ui.Press(Key::Return);
    EXPECT_THAT(ui.clicks, IsEmpty());

    ui.Tap("Speed");
    ui.Type("7");
    ui.TapAt({5, 5});
    EXPECT_THAT(edits, ElementsAre("42", "7"));
}

TEST(UiControls, TheStickAnswersAFingerBeforeTheKeys) {
    UiStage ui;
    Joystick& stick = ui.AddBox(ui.root, "Stick", {}, Vec2(200)).Add<Joystick>();
    ui.Hold(Key::A);
    ui.Hold(Key::W);
    EXPECT_EQ(stick.Horizontal(), -1);

    ui.TouchDown(ui.kMiddle + Vec2(60, 0));
    // The radius is 100, so 60 gives 0.6, and the finger wins although A is still held. Beyond the
    // edge the value stays at 1.
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0.6f);
    ui.TouchMove(ui.kMiddle + Vec2(400, 0));
    EXPECT_FLOAT_EQ(stick.Horizontal(), 1);

    ui.TouchUp();
    ui.Release(Key::A);
    EXPECT_EQ(stick.Horizontal(), 0);
}

}  // namespace
}  // namespace skidline::test
