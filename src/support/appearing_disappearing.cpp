/*
 * Shows and hides a UI panel in one of two ways. In alpha mode it fades the tracked images and
 * labels, and switches the object off after hiding; otherwise it scales the panel up from zero or
 * down again, and fades its own graphics alongside. A new animation first kills the one under way.
 * Presses are blocked while the panel hides, and the completion callbacks allow them again. A
 * scaling panel can also lead child panels, which appear once it has settled.
 */
#include "support/appearing_disappearing.h"

#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "support/math_helpers.h"

namespace skidline::Code::Helpers {
namespace {

// The pop goes to 1.4 in 0.1 s and settles at 1 in 0.2 s: 0.3 s in all, or 0.2 s without the
// overshoot.
constexpr Vec3 kOvershoot{1.4f, 1.4f, 1};
constexpr float kOvershootSeconds = 0.1f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kFadeSeconds = 0.4f;
// Longer than the 0.3 s shrink, so the delayed destruction does not cut it short.
constexpr float kSecondsUntilDestroyed = 4;

}  // namespace

void AppearingDisappearing::Appearing() {
    // Without `_reappearing`, a call does nothing on a fading panel that is already active, or on
    // a scaling one already within 0.00001 of full size.
    if (_onlyAlphaControl) {
        if (_reappearing || !Object().IsActive()) FadeIn();
    } else if (_reappearing || glm::distance(Object().LocalScale(), Vec3(1)) > 0.00001f) {
        PopIn();
    }
}

void AppearingDisappearing::Disappearing() {
    // Blocked at once, so that a button cannot be pressed again during the animation.
    AllowPresses(false);
    if (_onlyAlphaControl) {
        FadeOut();
    } else {
        ShrinkAway();
    }
}

void AppearingDisappearing::AddChildImages(const std::vector<Image*>& images) {
    for (Image* image : images) Track(_childrenImages, *image);
}

void AppearingDisappearing::AddChildTexts(const std::vector<Label*>& texts) {
    for (Label* text : texts) Track(_childrenTexts, *text);
}

void AppearingDisappearing::RefindImages() {
    // Tracking afresh takes the present alpha as the shown one. Called while the panel is faded
    // out, this would record 0, and a later fade-in would end at 0.
    _childrenImages.clear();
    _childrenTexts.clear();
    AddChildImages(Object().GetAllInChildren<Image>());
    AddChildTexts(Object().GetAllInChildren<Label>());
}

void AppearingDisappearing::SetStartPosition() {
    _resetPositionOnStart = true;
    _positionOnStart = Object().LocalPosition();
}

void AppearingDisappearing::OnCreate() {
    if (_onlyAlphaControl) {
        // The alphas are recorded here, before StartHidden sets them to 0.
        AddChildImages(Object().GetAllInChildren<Image>());
        AddChildTexts(Object().GetAllInChildren<Label>());
    } else if (_scaleZeroOnAwake) {
        // From zero the distance to full scale is about 1.73, so the next Appearing passes its
        // test and pops in.
        Object().SetLocalScale(Math::CachedMath::Vector3Zero);
    }
    _image = Object().Get<Image>();
    _text = Object().Get<Label>();
    _scrollRect = Object().GetInChildren<ScrollView>();

    if (!ChildrensControl) return;
    for (AppearingDisappearing* panel : Object().GetAllInChildren<AppearingDisappearing>()) {
        // A child is led only if it has ParentControl set. The panel must not list itself, or its
        // completion would call its own Appearing.
        if (panel != this && panel->ParentControl) _childrens.emplace_back(panel);
    }
}

void AppearingDisappearing::OnStart() {
    if (_resetPositionOnStart) Object().SetLocalPosition(_positionOnStart);
    ResetScroll();
    if (_alphaZeroOnStart) startUp = StartSequence(StartHidden());
}

void AppearingDisappearing::OnDestroy() {
    KillScaleTweens();
    KillFades();
}

// The panel stays active for two frames, invisible and closed to presses, before it is switched
// off. The gate is opened first, so the panel is not left blocked.
Sequence AppearingDisappearing::StartHidden() {
    for (const Faded& each : AllFaded()) each.graphic->color.a = 0;
    AllowPresses(false);
    co_await NextFrame();
    co_await NextFrame();
    AllowPresses(true);
    Object().SetActive(false);
}

void AppearingDisappearing::PopIn() {
    CollapseChildren();
    Object().SetLocalScale(Math::CachedMath::Vector3Zero);
    // A shrink still under way would pull against the growth, and its completion would collapse
    // the children.
    KillScaleTweens();
    AllowPresses(true);

    _sequence = TweenSequence(*this).OnRealTime();
    if (_overScale) _sequence.Append(TweenScale(Object(), kOvershoot, kOvershootSeconds));
    _sequence.Append(TweenScale(Object(), Vec3(1), kSettleSeconds)).OnComplete([this] {
        for (AppearingDisappearing* panel : _childrens) {
            if (panel && ChildrensControl) panel->Appearing();
        }
        ResetScroll();
    });
    FadeOwnGraphics(1, kFadeSeconds);
}

void AppearingDisappearing::ShrinkAway() {
    KillScaleTweens();
    _sequence = TweenSequence(*this).OnRealTime();
    // Depth stays at 1, yet the distance to full scale is still about 1.41, so a later Appearing
    // works.
    _sequence.Append(TweenScale(Object(), {0, 0, 1}, kShrinkSeconds)).OnComplete([this] {
        for (AppearingDisappearing* panel : _childrens) {
            // Collapsed only now, so the children shrink along with the parent and do not vanish
            // ahead of it.
            if (panel) panel->Object().SetLocalScale(Math::CachedMath::Vector3Zero);
        }
        AllowPresses(true);  // Hidden now; whoever shows it by other means must find it working.
    });
    FadeOwnGraphics(0, kShrinkSeconds);
    if (_destroyOnDisappearing) Destroy(Object(), kSecondsUntilDestroyed);
}

void AppearingDisappearing::FadeIn() {
    Object().SetActive(true);
    startUp.Stop();  // It would switch off the panel that has just been asked for.
    AllowPresses(true);
    // Fades start from 0 even if a fade-out was caught halfway.
    for (const Faded& each : AllFaded()) each.graphic->color.a = 0;
    FadeTracked(true);
}

void AppearingDisappearing::FadeOut() {
    FadeTracked(false);
    // With no fade there is no completion to open the gate, so it is opened here.
    if (_sequenceAlphas.empty()) return AllowPresses(true);
    // The fades start together and last 0.4 s each, so the end of the first stands for them all.
    _sequenceAlphas.front().OnComplete([this] {
        AllowPresses(true);
        Object().SetActive(false);
    });
}

void AppearingDisappearing::FadeOwnGraphics(float alpha, float seconds) {
    if (_text) _sequenceText = TweenAlpha(*_text, alpha, seconds).OnRealTime();
    if (_image) _sequenceImage = TweenAlpha(*_image, alpha, seconds).OnRealTime();
}

void AppearingDisappearing::FadeTracked(bool in) {
    KillFades();
    for (const Faded& each : AllFaded()) {
        // Returns to the recorded alpha: a graphic tracked at 0.5 fades in to 0.5, not to 1.
        _sequenceAlphas.push_back(
            TweenAlpha(*each.graphic, in ? each.shownAlpha : 0, kFadeSeconds).OnRealTime());
    }
}

void AppearingDisappearing::KillScaleTweens() {
    // The fades of the panel's own image and label are killed here too, since they run beside the
    // scaling.
    for (Tween* tween : {&_sequenceText, &_sequence, &_sequenceImage}) tween->Kill();
}

void AppearingDisappearing::KillFades() {
    for (Tween& fade : _sequenceAlphas) fade.Kill();
    _sequenceAlphas.clear();
}

void AppearingDisappearing::CollapseChildren() const {
    for (const AppearingDisappearing* panel : _childrens) {
        if (panel && ChildrensControl) panel->Object().SetLocalScale(Math::CachedMath::Vector3Zero);
    }
}

void AppearingDisappearing::ResetScroll() const {
    if (!_resetPositionScrollRectOnAppearing || !_scrollRect) return;
    _scrollRect->SetEnabled(false);
    SceneObject* content = _scrollRect->Content();
    // Only content laid out as a row or column is moved: x and y go to 0, and z is kept.
    if (content && (content->Get<RowLayout>() || content->Get<ColumnLayout>())) {
        content->SetLocalPosition({0, 0, content->LocalPosition().z});
    }
    _scrollRect->SetEnabled(true);
}

void AppearingDisappearing::AllowPresses(bool allow) {
    // The gate is added at the first block; with no gate, presses are already allowed and there is
    // nothing to do.
    if (!pressGate && !allow) pressGate = Object().Add<UiGroup>();
    if (pressGate) pressGate->interactable = allow;
}

void AppearingDisappearing::Track(std::vector<Faded>& list, Graphic& graphic) {
    // A graphic tracked already keeps its first alpha, so adding it again in mid-fade does not
    // record a half-faded value.
    if (std::ranges::none_of(list, [&](const Faded& each) { return each.graphic == &graphic; })) {
        list.push_back({graphic, graphic.color.a});
    }
}

std::vector<AppearingDisappearing::Faded> AppearingDisappearing::AllFaded() const {
    std::vector<Faded> all = _childrenImages;
    all.insert(all.end(), _childrenTexts.begin(), _childrenTexts.end());
    // Filters a copy, so callers can use each graphic without a null check; the member lists keep
    // the dead entries until RefindImages.
    std::erase_if(all, [](const Faded& each) { return !each.graphic || each.graphic->IsBeingDestroyed(); });
    return all;
}

}  // namespace skidline::Code::Helpers
