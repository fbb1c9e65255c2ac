#pragma once

#include "engine/scene/component.h"

namespace skidline {

class View;

/// The overlay that covers a change of scene. The first one survives scene loads; later ones remove
/// themselves.
class LoadingScreen : public Component {
public:
    static inline Ref<LoadingScreen> instance;

    Ref<View> loadingWindow;

    void ShowLoadingWindow(bool isShow);

private:
    void OnCreate() override;
};

}  // namespace skidline
