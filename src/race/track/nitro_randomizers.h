#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skidline {

class Booster;
class ParticleSystem;

/// Draws, as it starts, how strong its boost pad is in this race.
class NitroForceRandomizer : public Component {
public:
    struct NitroType {
        Ref<SceneObject> nitroVisualize;  ///< Shown when chosen.
        float chance = 50;                ///< Weight against the other options.
        Ref<ParticleSystem> nitroBeams;   ///< Becomes the pad's pick-up effect.
        float topSpeedMultiplyer = 1;
        float boostAccel = 1;
    };

    Ref<Booster> boosterObject;
    std::vector<NitroType> nitros;  ///< The strongest last.

    void Roll();
    void Apply(const NitroType& option);

private:
    void OnStart() override { Roll(); }
};

/// Decides, as it starts, for each of its objects whether this race has it.
class NitroRandomizer : public Component {
public:
    std::vector<Ref<SceneObject>> nitros;
    float chance = 50;  ///< Per cent.

    void RollMultiple();
    /// Shows the object.
    void Apply(SceneObject& nitro);

private:
    void OnStart() override { RollMultiple(); }
};

}  // namespace skidline
