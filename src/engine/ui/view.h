#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace skidline {

/// A window or a block of one that animates in and out on real time. Its object stays active, so its
/// components run and can be found; nothing below it is drawn while it is hidden, or takes a press while
/// hidden or hiding.
class View : public Component {
public:
    enum class Motion { None, Fade, Pop, FromLeft, FromRight, FromTop, FromBottom };

    Motion motion = Motion::Fade;
    float seconds = 0.25f;
    bool startsShown = false;

    void Show();
    void Hide();
    void ShowAtOnce();
    void HideAtOnce();
    /// True from `Show` until `Hide`.
    bool IsShown() const;
};

}  // namespace skidline
