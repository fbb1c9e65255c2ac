/*
 * Animates objects through two components. `IdleMotion` calls a pose function every frame with the
 * time it has run, and the public functions differ mainly in the function they pass. `TextPop`
 * instead watches a label and plays a short scale jump when its text differs from the last one
 * seen.
 */
#include "content/ui/motion.h"

#include <functional>

#include "engine/scene/time.h"
#include "engine/ui/graphics.h"

namespace skidline::kit {

namespace {

/// Poses its object every frame from the real seconds for which it has been running.
class IdleMotion : public Component {
public:
    explicit IdleMotion(std::function<void(float seconds)> poser) : pose(std::move(poser)) {}

private:
    void OnFrame() override {
        // Summed in double, so that small frame times still count after a long run.
        seconds += Time::RealDelta();
        pose(static_cast<float>(seconds));
    }

    std::function<void(float)> pose;
    double seconds = 0;
};

class TextPop : public Component {
public:
    explicit TextPop(float share) : amount(share) {}

private:
    static constexpr float kSeconds = 0.3f;

    // Taking the current text here keeps a label from jumping for a change made while it was
    // disabled.
    void OnEnable() override { shown = Object().Require<Label>().text; }

    void OnLateFrame() override {
        const std::string& text = Object().Require<Label>().text;
        if (text != shown) {
            shown = text;
            progress = 0;
        }
        // The exact comparison works because `Clamp01` ends on 1 itself. Starting at 1 also leaves
        // the scale alone until the first change.
        if (progress == 1) return;
        progress = Clamp01(progress + Time::RealDelta() / kSeconds);
        // With an amount of 0.3 the scale starts near 1.3 and falls to 1, dipping slightly below
        // it as `OutBack` overshoots.
        Object().SetLocalScale(Vec3(1 + amount * (1 - Eased(Ease::OutBack, progress))));
    }

    float amount;
    float progress = 1;
    std::string shown;
};

float Wave(float seconds, float period) {
    // Zero at the start, so a motion begins from rest; a period of 1.1 peaks after 0.275 seconds.
    return std::sin(seconds / period * 2 * kPi);
}

}  // namespace

SceneObject& Pulse(Node object, float amount, float period) {
    object->Add<IdleMotion>([=](float t) { object->SetLocalScale(Vec3(1 + amount * Wave(t, period))); });
    return *object;
}

SceneObject& Spin(Node object, float degreesPerSecond) {
    object->Add<IdleMotion>([=](float t) { object->SetLocalEuler({0, 0, -degreesPerSecond * t}); });
    return *object;
}

SceneObject& Bob(Node object, float height, float period) {
    UiRect& rect = object->Require<UiRect>();
    // The rest position is copied once, when `Bob` is called, so place the object before that.
    object->Add<IdleMotion>([=, &rect, rest = rect.AnchoredPosition()](float t) {
        rect.SetAnchoredPosition(rest + Vec2(0, height * Wave(t, period)));
    });
    return *object;
}

SceneObject& Wobble(Node object, float degrees, float period) {
    object->Add<IdleMotion>([=](float t) { object->SetLocalEuler({0, 0, degrees * Wave(t, period)}); });
    return *object;
}

SceneObject& PopOnChange(Node label, float amount) {
    label->Add<TextPop>(amount);
    return *label;
}

}  // namespace skidline::kit
