#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "race/hud/ui_coin.h"
#include "support/audio/sound_manager.h"

namespace skidline {

class MeshRenderer;
class RaceController;
class RigidBody;

/// The debris of a broken prop.
class AddMassToObjParts : public Component {
public:
    std::vector<Ref<RigidBody>> parts;  ///< Collected by `InitCrash`.

    /// Gives every body the mass, and destroys the debris 3.5 s later.
    void InitCrash(int massOfPart);
    void AddScale(Vec3 mainObjectScale, bool scaleByMainObject);
};

/// A prop that bursts into debris when a car's shove collider enters its trigger. It brakes the car, and pays
/// the player.
class CrashObstacles : public Component {
public:
    enum class ObjectType { SMALL, MEDIUM, BIG };  ///< They pay 5, 25 and 5.

    ObjectType objectTypeForCrash = ObjectType::MEDIUM;
    UICoinType objectType = UICoinType::SMALL_OBJ;
    Template objParts;              ///< Carries an `AddMassToObjParts`.
    bool scaleByMainObject = true;  ///< The debris takes the prop's scale.
    int massOfParts = 10;
    SoundManager::SoundType soundType{};
    std::vector<Ref<MeshRenderer>> render;  ///< Switched off when it breaks,
    std::vector<Ref<Collider>> colliders;   ///< as are these.
    float pushForce = 0;  ///< Braking force, for one step, for each unit/s of the car's speed.

    bool crashed = false;
    Ref<AddMassToObjParts> partLocal;  ///< Its debris, while that lasts.

    /// Finds the race controller and the sound manager.
    void Initialize();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void Burst();
    void PayPlayer();

    Ref<RaceController> raceController;
    Ref<SoundManager> soundManager;
};

}  // namespace skidline
