#pragma once

#include <vector>

#include "engine/scene/component.h"

// Components that stand ready for services which the game does not use. Nothing calls into them.

namespace skidline {

class Button;
class DataController;

/// Can lift a scene's panels above a banner. One to a scene.
class SceneDependency : public Component {
public:
    static inline Ref<SceneDependency> instance;

    std::vector<Ref<SceneObject>> _uiContainers;
    float _multiplier = 3;

    /// The panels move one frame later.
    void AccountAdsBanner(float heightBanner);

private:
    void OnCreate() override;
    Sequence Lift(float lift);
};

/// The place of a games-services sign-in. It survives scene loads.
class GPServices : public Component {
public:
    static inline Ref<GPServices> Instance;

    bool ready = false;
    bool cloudSaveLoaded = false;

private:
    void OnCreate() override;
};

class SaveInCloudButton : public Component {
public:
    Ref<Button> _button;

    void SaveInCloud() {}

private:
    void OnStart() override;

    Ref<DataController> _dataController;
};

class FacebookManager : public Component {};

/// The place of a second ad network. It survives scene loads and keeps the screen awake.
class AppodealAdsControl : public Component {
public:
    static inline Ref<AppodealAdsControl> Instance;

private:
    void OnCreate() override;
};

}  // namespace skidline
