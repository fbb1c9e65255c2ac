#pragma once

#include "engine/scene/component.h"

namespace skidline {

class MusicController;

/// The start screen: its button, or Return, sets the loader going.
class StartScreenLoading : public Component {
public:
    Ref<SceneObject> gameLoader;  ///< Inactive until then, like the next.
    Ref<SceneObject> loadingBG;
    Ref<MusicController> musicController;

    void StartGame();

private:
    void OnFrame() override;
};

}  // namespace skidline
