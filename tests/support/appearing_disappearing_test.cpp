/*
 * Checks how panels appear and disappear, by scale or by alpha, down to the moments at which each
 * phase ends. The fixture stops game time, so the animations tested here have to run on unscaled
 * time, and the last test switches it on to show that delayed destruction does follow it. Each
 * panel is configured while inactive and then activated.
 */
#include "support/appearing_disappearing.h"

#include "driver/ui_stage.h"

namespace skidline::test {
namespace {

class Panels : public testing::Test, protected UiStage {
protected:
    using Options = std::function<void(AppearingDisappearing&)>;

    Panels() {
        // Frames of 10 ms are fine enough to tell 0.38 s from 0.42 s in the tests below.
        frameSeconds = 0.01f;
        Time::SetScale(0);
    }

    /// Half clear, with a button named "Buy".
    AppearingDisappearing& Make(const Options& setUp) {
        SceneObject& object = AddBox(root, "Panel");
        // Stays inactive until the options are set. Otherwise the component would wake with its
        // defaults and miss those that matter at the start.
        object.SetActive(false);
        image = object.Add<Image>();
        image->color.a = 0.5f;
        AddButton(object, "Buy");
        auto& panel = object.Add<AppearingDisappearing>();
        setUp(panel);
        object.SetActive(true);
        return panel;
    }

    static float Scale(const Component& panel) { return panel.Object().LocalScale().x; }

    Ref<Image> image;
};

TEST_F(Panels, PopInWithAnOvershootThenTheNestedOnesThatAllowIt) {
    Ref<AppearingDisappearing> driven, independent;
    auto& panel = Make([&](AppearingDisappearing& self) {
        self._scaleZeroOnAwake = self.ChildrensControl = true;
        driven = AddBox(self.Object(), "Driven").Add<AppearingDisappearing>();
        driven->_overScale = false;
        independent = AddBox(self.Object(), "Independent").Add<AppearingDisappearing>();
        independent->ParentControl = false;
    });
    EXPECT_FALSE(Shows("Panel"));

    // At 0.1 s the panel is at its overshoot of 1.4, and the driven child still waits at 0. By
    // 0.53 s both have settled at 1. The independent child refuses its parent's control and keeps
    // its scale of 1.
    panel.Appearing();
    Wait(0.1f);
    EXPECT_NEAR(Scale(panel), 1.4f, 0.01f);
    EXPECT_EQ(Scale(*driven), 0);
    EXPECT_EQ(Scale(*independent), 1);
    Wait(0.43f);
    EXPECT_EQ(Scale(panel), 1);
    EXPECT_EQ(Scale(*driven), 1);
    EXPECT_EQ(image->color.a, 1);

    // With reappearing off, a panel that is already shown stays at full size instead of starting
    // over from 0.
    panel._reappearing = false;
    panel.Appearing();
    EXPECT_EQ(Scale(panel), 1);

    panel.Disappearing();
    Wait(0.25f);
    EXPECT_GT(Scale(panel), 0) << "a shrink of 0.3 s";
    // The child keeps its size while the parent shrinks, and both are at 0 after 0.32 s.
    EXPECT_EQ(Scale(*driven), 1);
    Wait(0.07f);
    EXPECT_EQ(Scale(panel) + Scale(*driven), 0);
    EXPECT_TRUE(panel.Object().IsActive());
}

TEST_F(Panels, FadeBackToTheirAuthoredAlphasWithContentAddedLater) {
    auto& panel = Make([](auto& self) { self._onlyAlphaControl = self._alphaZeroOnStart = true; });
    Step(3);
    EXPECT_FALSE(panel.Object().IsActive());

    Label& late = AddBox(panel.Object(), "Late").Add<Label>();
    panel.AddChildTexts({&late});
    // Adding the image again must not take its present alpha of 0 as the one to return to: it
    // comes back at 0.5.
    panel.AddChildImages({image});  // Tracked already, and clear just now.
    panel.Appearing();
    EXPECT_EQ(late.color.a, 0);
    Wait(0.42f);
    EXPECT_EQ(image->color.a, 0.5f);
    EXPECT_EQ(late.color.a, 1);

    panel.Disappearing();
    // The fade lasts about 0.4 s, and the object is switched off only at its end.
    Wait(0.38f);
    EXPECT_TRUE(panel.Object().IsActive());
    Wait(0.04f);
    EXPECT_FALSE(panel.Object().IsActive());
}

TEST_F(Panels, TakeNoPressWhileHidingAndWorkWhenShownAgainMidway) {
    for (const bool alphaMode : {false, true}) {
        auto& panel = Make([=](auto& self) { self._onlyAlphaControl = alphaMode; });
        clicks.clear();
        panel.Disappearing();
        // Taps a point rather than the button by name, because the press is meant to have no
        // effect.
        TapAt(kMiddle);
        EXPECT_TRUE(clicks.empty());

        panel.Appearing();
        Wait(1);
        Tap("Buy");
        EXPECT_EQ(clicks.size(), 1u);
        Destroy(panel.Object());
    }
}

TEST_F(Panels, OneThatIsAskedForWhileItStartsHiddenStays) {
    const Options startHidden = [](auto& self) { self._onlyAlphaControl = self._alphaZeroOnStart = true; };
    auto& cancelled = Make(startHidden);
    auto& shown = Make(startHidden);
    // Both panels would switch themselves off within the first frames. One cancels that before any
    // frame has run, the other is asked to appear one frame in.
    cancelled.CancelAlphaZeroOnStart();
    Step();
    shown.Appearing();
    Wait(1);
    EXPECT_TRUE(cancelled.Object().IsActive());
    EXPECT_TRUE(shown.Object().IsActive());
}

TEST_F(Panels, DestructionWaitsOnGameTime) {
    const Ref<AppearingDisappearing> panel = Make([](auto& self) { self._destroyOnDisappearing = true; });
    panel->Disappearing();
    // Five seconds at a scale of 0 do not count. Once game time runs, the panel lives past 3.9 s
    // and is gone by 4.1 s.
    Wait(5);
    Time::SetScale(1);
    Wait(3.9f);
    EXPECT_TRUE(panel);
    Wait(0.2f);
    EXPECT_FALSE(panel);
}

}  // namespace
}  // namespace skidline::test
