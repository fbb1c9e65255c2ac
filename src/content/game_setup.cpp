#include "content/game_setup.h"

#include "content/physics_setup.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace skidline {

const GameSetup& GameSetup::Current() {
    return World::Current().Local<GameSetup>();
}

void StartGame(const GameSetup& setup) {
    World::Current().Local<GameSetup>() = setup;
    SetUpPhysics();

    Scenes& scenes = Scenes::Current();
    scenes.Add("Start", [] {});
    scenes.LoadNow("Start");
}

}  // namespace skidline
