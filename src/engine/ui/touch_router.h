#pragma once

#include <array>
#include <map>

#include "engine/ui/controls.h"

namespace skidline {

/// Hands each frame's touches, keys and wheel to the controls. A finger or key stays with the control that
/// it went down on until it is lifted, the control stops being usable, or a scroll view takes it.
class TouchRouter {
public:
    void Route();

private:
    struct Grip {
        Ref<TouchHandler> handler;
        Ref<SceneObject> touched;  ///< Empty once no scroll view around it may take the finger.
        Vec2 start;
    };

    void Begin(const Touch& touch);
    void Continue(const Touch& touch);
    static void OfferToScrollViews(Grip& grip, const Touch& touch);
    void RouteKey(const Input& input, Key key, bool isTyping);

    std::map<int, Grip> grips;                                          ///< By finger.
    std::array<Ref<Button>, static_cast<size_t>(Key::Count)> keyGrips;  ///< By key.
};

}  // namespace skidline
