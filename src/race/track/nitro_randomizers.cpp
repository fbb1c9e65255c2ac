/*
 * Settles a race's nitro by chance, in two ways. `NitroForceRandomizer` picks one weighted option
 * and copies it into its booster, which has to be linked by then. `NitroRandomizer` rolls for each
 * object separately, so anything from none to all of them may appear.
 */
#include "race/track/nitro_randomizers.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "race/track/booster.h"

namespace skidline {

void NitroForceRandomizer::Roll() {
    float total = 0;
    for (const NitroType& option : nitros) {
        if (option.nitroVisualize) option.nitroVisualize->SetActive(false);
        total += std::max(option.chance, 0.0f);
    }

    const float draw = Random().Range(0.0f, total);
    float reached = 0;
    for (const NitroType& option : nitros) {
        reached += option.chance;
        // With weights 50, 30 and 20, a draw of 65 passes 50 and stops at 80, the second option.
        if (draw > reached) continue;
        if (option.nitroVisualize) option.nitroVisualize->SetActive(true);
        Apply(option);
        return;
    }
}

void NitroForceRandomizer::Apply(const NitroType& option) {
    boosterObject->boosterPickupEffect = option.nitroBeams;
    boosterObject->topSpeedMultiplyer = option.topSpeedMultiplyer;
    boosterObject->boostAccel = option.boostAccel;
}

void NitroRandomizer::RollMultiple() {
    for (const Ref<SceneObject>& nitro : nitros) {
        if (nitro) nitro->SetActive(Random().Value() * 100 < chance);
    }
}

void NitroRandomizer::Apply(SceneObject& nitro) {
    nitro.SetActive(true);
}

}  // namespace skidline
