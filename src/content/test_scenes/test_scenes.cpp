#include "content/test_scenes/test_scenes.h"

#include "engine/scene/scenes.h"

namespace skidline {

void AddTestScenes() {
    static constexpr std::pair<const char*, void (*)()> kScenes[] = {
        {"ProvingGround", BuildProvingGround},
        {"Prototypes", BuildPrototypes},
        {"OlderResults", BuildOlderResults},
        {"OlderDailyRewards", BuildOlderDailyRewards},
    };
    for (const auto& [name, build] : kScenes) Scenes::Current().Add(name, build);
}

}  // namespace skidline
