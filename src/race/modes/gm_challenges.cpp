#include "race/modes/gm_challenges.h"

#include "engine/scene/scene_object.h"

namespace skidline {
namespace {

/// Spreads the cost of waking the obstacles over the countdown.
constexpr float kSecondsBetweenObstacles = 0.1f;

}  // namespace

void GM_Challenges::InitializeGameMode() {
    StartSequence(SpawnObstacles());
}

Sequence GM_Challenges::SpawnObstacles() {
    for (const Ref<SceneObject>& obstacle : obstakles) {
        co_await Seconds(kSecondsBetweenObstacles);
        obstacle->SetActive(true);
    }
}

}  // namespace skidline
