#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skidline {

/// Diagnostics: logs the scene's spline users after its first frame, and on request its odd fonts.
class Test123 : public Component {
public:
    std::string font;  ///< The one that every label should have.

    void CheckFonts();

private:
    void OnStart() override { StartSequence(ListSplineUsers()); }
    static Sequence ListSplineUsers();
};

}  // namespace skidline
