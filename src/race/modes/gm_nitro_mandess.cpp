/*
 * Raises the chance of each pad's last option to a huge value, then rolls the pads one by one, a
 * tenth of a second apart.
 */
#include "race/modes/gm_nitro_mandess.h"

#include "race/track/nitro_randomizers.h"

namespace skidline {
namespace {

constexpr float kOverwhelmingChance = 1e12f;
constexpr float kSecondsBetweenPads = 0.1f;

}  // namespace

void GM_NitroMandess::InitializeGameMode() {
    StartSequence(InitCoorutine());
}

Sequence GM_NitroMandess::InitCoorutine() {
    for (const Ref<NitroForceRandomizer>& pad : nitros) {
        // A pad without options has nothing to raise but is still rolled.
        if (!pad->nitros.empty()) pad->nitros.back().chance = kOverwhelmingChance;
        pad->Roll();
        co_await Seconds(kSecondsBetweenPads);
    }
}

}  // namespace skidline
