#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace skidline {

/// A window or a block of one that animates in and out on real time. Its object stays active, so its
/// components run and can be found; nothing below it is drawn while it is hidden, or takes a press while
/// hidden or hiding.
class View final : public Component {
public:
    enum class Motion { None, Fade, Pop, FromLeft, FromRight, FromTop, FromBottom };

    Motion motion = Motion::Fade;
    float seconds = 0.25f;
    bool startsShown = false;
    /// The object below that pops or slides while the rest, such as a dimmer, only fades. Empty: all of it.
    /// The motion is only painted: positions, scales and touch areas stay where they come to rest.
    Ref<SceneObject> mover;

    void Show();
    void Hide();
    void ShowAtOnce();
    void HideAtOnce();
    /// True from `Show` until `Hide`.
    bool IsShown() const { return shown.value_or(startsShown); }
    /// 0 when hidden, 1 when fully in.
    float Progress() const;
    /// Shown, or still on its way out.
    bool IsOnScreen() const { return IsShown() || Progress() > 0; }

private:
    void Turn(bool show, float fromProgress);

    std::optional<bool> shown;  ///< Empty until the first request.
    float progressAtTurn = 0;
    double timeOfTurn = 0;
};

}  // namespace skidline
