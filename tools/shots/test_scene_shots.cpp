/*
 * Opens two test scenes by name and takes a picture of each after the up key is held for 1.2
 * seconds.
 */
#include "content/physics_setup.h"
#include "content/test_scenes/test_scenes.h"
#include "engine/scene/scenes.h"
#include "shots.h"

namespace skidline::test {

TEST_P(Shots, TestScenes) {
    for (const auto& [scene, picture] :
         {std::pair{"ProvingGround", "proving_ground"}, {"Prototypes", "prototypes"}}) {
        // Physics and scenes are set up again for each new stage.
        Stage stage;
        SizeScreen();
        SetUpPhysics();
        AddTestScenes();
        Scenes::Current().LoadNow(scene);
        stage.Hold(Key::Up);
        stage.Wait(1.2f);
        Snap(stage, picture);
    }
}

}  // namespace skidline::test
