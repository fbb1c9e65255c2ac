#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace skidline {

class AdsAnalyticsController;
class DataController;
class DriversController;
class GameAssets;
class GameoverController;
class LoadingScreen;
class MetaController;
class MusicController;
class PlayerCameraSwitcher;
class RaceController;
class SoundManager;

/// A controller's template and, once the bootstrap has started, the instance in use.
template <class T>
struct ControllerSlot {
    Template source;
    Ref<T> instance;

    T* operator->() const { return instance.operator->(); }
};

/// The bootstrap of a track scene: creates the race's controllers and brings them up in order.
class LoadScene : public Component {
public:
    /// Once for each track scene, when every controller is ready.
    static inline Event<> OnSceneInitialized;

    ControllerSlot<DriversController> driversController;
    ControllerSlot<MetaController> metaController;
    ControllerSlot<RaceController> raceController;
    ControllerSlot<GameoverController> gameoverController;
    ControllerSlot<PlayerCameraSwitcher> gameCamera;
    ControllerSlot<GameAssets> gameAssets;
    ControllerSlot<SoundManager> soundManager;
    // These two survive scene loads, and are created only when there is none yet.
    ControllerSlot<MusicController> musicController;
    ControllerSlot<AdsAnalyticsController> adsAnalyticController;

private:
    void OnStart() override;
    Sequence InitializeControllers();

    Ref<DataController> gameData;
    Ref<LoadingScreen> loadingScreen;
};

}  // namespace skidline
