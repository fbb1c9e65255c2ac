/*
 * Opens each listed scene in a test of its own, lets it run for five seconds and checks that it is
 * still the open one. SceneList compares the same list with the engine's, so a scene added to the
 * build but not listed fails there.
 */
#include "content/test_scenes/test_scenes.h"
#include "content/tracks/track_scene.h"
#include "driver/game.h"
#include "engine/scene/scenes.h"

namespace skidline::test {
namespace {

std::vector<std::string> SceneNames() {
    std::vector<std::string> names = TrackNames();
    names.insert(names.end(), {"Start", "New Meta", "New Meta Vertical"});
    for (const TestScene& scene : TestScenes()) names.emplace_back(scene.name);
    return names;
}

class EveryScene : public testing::TestWithParam<std::string> {};

TEST_P(EveryScene, RunsWithoutAnError) {
    Game game = Game::InScene(GetParam(), {.portrait = GetParam().ends_with("Vertical")});
    game.Wait(5);  // Past the countdown of a race.
    EXPECT_EQ(game.SceneName(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::ValuesIn(SceneNames()), [](const auto& scene) {
    std::string name = scene.param;
    // Test names may not hold spaces: "New Meta Vertical" becomes "NewMetaVertical".
    std::erase(name, ' ');
    return name;
});

TEST(SceneList, LeavesNoSceneOfTheBuildUntested) {
    const Game game;
    EXPECT_THAT(Scenes::Current().Names(), testing::UnorderedElementsAreArray(SceneNames()));
}

}  // namespace
}  // namespace skidline::test
