/*
 * Keeps one fixed table that pairs each test scene's name with the function that builds it, and on
 * request registers every pair with the current scenes. Registering only hands over the builders,
 * and calls none of them here.
 */
#include "content/test_scenes/test_scenes.h"

#include "engine/scene/scenes.h"

namespace skidline {

std::span<const TestScene> TestScenes() {
    // Static, because the returned span points into the table and must outlive the call.
    static constexpr TestScene kScenes[] = {
        {"ProvingGround", BuildProvingGround},     {"Prototypes", BuildPrototypes},
        {"OlderResults", BuildOlderResults},       {"PoolTest", BuildPoolTest},
        {"DebrisTest", BuildDebrisTest},           {"DentTest", BuildDentTest},
        {"CameraTest", BuildCameraTest},           {"Diagnostics", BuildDiagnostics},
        {"OlderViewer", BuildOlderViewer},         {"OlderRacePanel", BuildOlderRacePanel},
        {"SpareComponents", BuildSpareComponents}, {"OlderDailyRewards", BuildOlderDailyRewards},
    };
    return kScenes;
}

void AddTestScenes() {
    for (const auto& [name, build] : TestScenes()) Scenes::Current().Add(name, build);
}

}  // namespace skidline
