#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace skidline {
class Graphic;
class Image;
class Label;
class ScrollView;
class UiGroup;
}  // namespace skidline

namespace skidline::Code::Helpers {

/// Shows and hides a panel on real time, and keeps presses from it while it hides. In the scale mode the
/// object stays active and pops in from scale 0; in the alpha mode its graphics fade and it is switched on
/// and off.
class AppearingDisappearing : public Component {
public:
    bool _onlyAlphaControl = false;       ///< The alpha mode.
    bool _overScale = true;               ///< Overshoots as it pops in.
    bool _reappearing = true;             ///< False: a panel that is already shown does not appear again.
    bool _destroyOnDisappearing = false;  ///< Scale mode: 4 s of game time after it is told to hide.
    bool _scaleZeroOnAwake = false;       ///< Scale mode: starts hidden.
    bool _alphaZeroOnStart = false;       ///< Starts clear, and is switched off two frames later.
    bool _resetPositionOnStart = false;
    Vec3 _positionOnStart;  ///< Local.
    bool _resetPositionScrollRectOnAppearing = false;
    bool ParentControl = true;      ///< A panel above it may drive it.
    bool ChildrensControl = false;  ///< Pops in the panels below it once it has appeared itself.

    void Appearing();
    void Disappearing();

    /// For content made after the panel was: fades these too, to the alpha that they have now.
    void AddChildImages(const std::vector<Image*>& images);
    void AddChildTexts(const std::vector<Label*>& texts);
    /// Forgets the faded graphics and collects them again.
    void RefindImages();

    /// Has an effect only before the panel's first frame.
    void CancelAlphaZeroOnStart() { _alphaZeroOnStart = false; }
    /// Makes the present position the one that it starts at.
    void SetStartPosition();

private:
    struct Faded {
        Ref<Graphic> graphic;
        float shownAlpha;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Sequence StartHidden();
    void PopIn();
    void ShrinkAway();
    void FadeIn();
    void FadeOut();

    void FadeOwnGraphics(float alpha, float seconds);
    void FadeTracked(bool in);
    void KillScaleTweens();
    void KillFades();
    void CollapseChildren() const;
    void ResetScroll() const;
    void AllowPresses(bool allow);
    static void Track(std::vector<Faded>& list, Graphic& graphic);
    /// The images, then the texts, that still exist.
    std::vector<Faded> AllFaded() const;

    Ref<Image> _image;
    Ref<Label> _text;
    Ref<ScrollView> _scrollRect;
    std::vector<Ref<AppearingDisappearing>> _childrens;
    std::vector<Faded> _childrenImages, _childrenTexts;
    Tween _sequence, _sequenceText, _sequenceImage;
    std::vector<Tween> _sequenceAlphas;
    SequenceHandle startUp;
    Ref<UiGroup> pressGate;
};

}  // namespace skidline::Code::Helpers

namespace skidline {
using Code::Helpers::AppearingDisappearing;
}
