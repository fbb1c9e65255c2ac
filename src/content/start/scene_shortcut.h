#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skidline {

/// For developers: runs the usual start-up without a press, then opens one scene in place of the usual one.
class SceneShortcut : public Component {
public:
    std::string sceneName;

private:
    void OnStart() override;
    Sequence Jump();
};

}  // namespace skidline
