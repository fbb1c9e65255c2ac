/*
 * Provides sounds that follow a view or a label, and confetti that clears itself away. The two
 * watchers are components on the object that they watch: in each late frame they compare its state
 * with the one they remember, so whoever shows the view or writes the label has nothing to call.
 */
#include "content/race/result/result_effects.h"

#include <array>

#include "engine/audio/audio.h"
#include "engine/base/dice.h"
#include "engine/scene/time.h"

namespace skidline::result_screen {
namespace {

constexpr double kSecondsBetweenTicks = 0.13;
constexpr std::array kConfettiColors{palette::kYellow, palette::kRed,    palette::kGreen,
                                     palette::kBlue,   palette::kPurple, kWhite};

class ShowCue : public Component {
public:
    Ref<View> view;
    std::function<void()> action;

private:
    void OnLateFrame() override {
        // `exchange` stores the new state and returns the old one, so the action runs only in the
        // frame where hidden turns into shown. A view that is already shown at the first check
        // counts as coming in; one hidden and shown again between two checks goes unnoticed.
        const bool before = std::exchange(wasShown, view->IsShown());
        if (wasShown && !before) action();
    }

    bool wasShown = false;
};

class CountingTicks : public Component {
public:
    Ref<Label> label;
    std::string sound;
    float volume = 1;

private:
    // Looked up at the start, not when the component is added, and used without a test later: the
    // label needs a `View` on its object or above it.
    void OnStart() override { view = Object().GetInParent<View>(); }

    void OnLateFrame() override {
        if (label->text == lastText) return;
        // Remembered before the tests below, so a change that comes off screen or too soon is
        // dropped and not sounded late.
        lastText = label->text;
        if (!view->IsOnScreen() || Time::RealNow() < nextTick) return;
        // With 0.13 seconds between them, at most seven or eight ticks sound in a second. Real
        // time keeps that pace whatever the game's clock does.
        nextTick = Time::RealNow() + kSecondsBetweenTicks;
        PlayInterfaceSound(sound, volume);
    }

    Ref<View> view;
    std::string lastText;
    double nextTick = 0;
};

/// Lets one scrap flutter from above the area to below it.
void Drop(SceneObject& scrap, Vec2 area, Dice& dice) {
    // The fall starts 40 above the area and ends 40 below it: an area 1000 high gives 540 to -540.
    const float x = dice.Range(-0.5f, 0.5f) * area.x, top = area.y / 2 + 40;
    const float phase = dice.Range(0.0f, 2 * kPi), beat = dice.Range(9.0f, 18.0f);
    const float spin = dice.Range(-500.0f, 500.0f), seconds = dice.Range(1.8f, 3.0f);
    // Copies the rolled values, because the tween calls it long after this function has returned.
    // `t` is the share of the fall and not a time, so a slower scrap also flutters more slowly.
    const auto pose = [=, &scrap](float t) {
        scrap.SetLocalPosition({x + 45 * std::sin(phase + beat * t), Lerp(top, -top, t), 0});
        scrap.SetLocalEuler({0, 0, glm::degrees(phase) + spin * t});
        scrap.SetLocalScale({1, 0.6f + 0.4f * std::cos(phase + 2 * beat * t), 1});
    };
    // The tween may wait up to 1.4 seconds; without this the scrap would hang where it was created
    // until then.
    pose(0);
    Tween fall = TweenValue(scrap, 0, 1, seconds, pose);
    fall.SetEase(Ease::Linear).SetDelay(dice.Range(0.0f, 1.4f)).OnComplete([&scrap] { Destroy(scrap); });
}

}  // namespace

void WhenShown(View& view, std::function<void()> action) {
    auto& cue = view.Object().Add<ShowCue>();
    cue.view = view;
    cue.action = std::move(action);
}

void SoundWhenShown(View& view, std::string sound) {
    WhenShown(view, [sound = std::move(sound)] { PlayInterfaceSound(sound); });
}

void TickWhileCounting(Label& label, std::string sound, float volume) {
    auto& ticks = label.Object().Add<CountingTicks>();
    ticks.label = label;
    ticks.sound = std::move(sound);
    ticks.volume = volume;
}

void Confetti::Play() {
    // Dice of its own, so that decoration never changes what the game rolls.
    Dice dice(Time::FrameCount());
    const Vec2 area = LocalRectOf(Object()).Size();
    for (int i = 0; i < count; ++i) {
        // The colours take turns: of 70 scraps the first four colours get 12 each and the last two
        // 11.
        const Color color = kConfettiColors[i % kConfettiColors.size()];
        Drop(kit::AddBox(*this, "Scrap", kit::Sized(dice.Range(18.0f, 30.0f), 34), color).Object(), area,
             dice);
    }
}

Confetti& AddConfetti(kit::Node parent) {
    return kit::AddGroup(parent, "Confetti").Add<Confetti>();
}

}  // namespace skidline::result_screen
