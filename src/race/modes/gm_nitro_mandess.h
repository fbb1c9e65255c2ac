#pragma once

#include <vector>

#include "race/modes/gamemode_initialze.h"

namespace skidline {

class NitroForceRandomizer;

/// Turns a track's boost pads to their strongest option for the nitro mode, one after another.
class GM_NitroMandess : public GamemodeInitialze {
public:
    std::vector<Ref<NitroForceRandomizer>> nitros;

    void InitializeGameMode() override;

private:
    Sequence InitCoorutine();
};

}  // namespace skidline
