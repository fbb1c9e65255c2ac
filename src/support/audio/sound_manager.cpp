/*
 * Finds the clip for a sound type and plays it either at a place, from a pooled source, or without
 * one, from a source made on first use. The clips come through the static GameAssets instance,
 * which must be set before a lookup.
 */
#include "support/audio/sound_manager.h"

#include <array>

#include "engine/base/log.h"
#include "engine/scene/find.h"
#include "support/audio/poolable_audio_source.h"
#include "support/single_instance.h"

namespace skidline {
namespace {

// The order must follow SoundType, whose value is the index: CarCrash is 5 and takes the sixth
// name. A type without a name here makes at() throw when its clip is missing.
constexpr std::array kSoundTypeNames{
    "SmallHouseCrash", "SmallWoodHouse", "BigHouseCrash", "Tree",      "SmallWoodObj",
    "CarCrash",        "SoftObject",     "LooseObject",   "Explosion", "Ice"};
constexpr int kWarmUpPasses = 5;

}  // namespace

bool SoundManager::Initialize() {
    gameAssets = Find<GameAssets>();
    for (int pass = 0; pass < kWarmUpPasses; ++pass) {
        PoolableAudioSource& source = MonoPoolExtension::Get(*poolableAudioSource);
        source.Object().SetParent(&Object());
        source.Return();
    }
    initialized = true;
    return true;
}

void SoundManager::PlaySoundAtPosition(SoundType soundType, Vec3 soundPosition) {
    PoolableAudioSource& source = MonoPoolExtension::Get(*poolableAudioSource);
    source.Object().SetPosition(soundPosition);
    // Nothing is returned to the pool here, since the source's own sequence does that.
    source.PlayAudioclip(GetAudioClip(soundType));
}

AudioClip SoundManager::GetAudioClip(SoundType soundType) {
    for (const auto& row : GameAssets::instance->soundAudioClipsArray) {
        if (row.soundType == soundType) return row.audioClip;
    }
    Log::Error("Sound {} not found", kSoundTypeNames.at(static_cast<size_t>(soundType)));
    // Both play methods pass this empty clip on to their source without checking it.
    return {};
}

void SoundManager::PlaySound(SoundType soundType) {
    if (!oneShotSource) oneShotSource = SceneObject::Create("One shot sound").Add<AudioSource>();
    oneShotSource->PlayOneShot(GetAudioClip(soundType));
}

void GameAssets::OnCreate() {
    ClaimInstance(instance, *this);
}

}  // namespace skidline
