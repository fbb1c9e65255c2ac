/*
 * Holds the recipes for the objects that play music and crash sounds. Each function returns a
 * template, a name with a builder that adds components to the root it is given and joins them to
 * each other. The crash source stays private here, because only the sound manager's recipe refers
 * to it.
 */
#include "content/audio/audio_templates.h"

#include "engine/scene/scene_object.h"
#include "support/audio/audio_control.h"
#include "support/audio/music_controller.h"
#include "support/audio/poolable_audio_source.h"
#include "support/audio/sound_manager.h"

namespace skidline {
namespace {

Template CrashSourceTemplate() {
    return {"Crash sound", [](SceneObject& root) {
                auto& source = root.Add<AudioSource>();
                // Crashes happen at a place in the world, unlike the music, whose source is not
                // made positional here.
                source.positional = true;
                source.minDistance = 16;
                root.Add<PoolableAudioSource>().Reset();
            }};
}

}  // namespace

Template MusicPlayerTemplate() {
    return {"Music player", [](SceneObject& root) {
                auto& pieces = root.Add<GameMusics>();
                pieces.menuMusic = AudioClip("music_menu");
                pieces.gameMusicList = {AudioClip("music_race_1"), AudioClip("music_race_2"),
                                        AudioClip("music_race_3")};

                auto& source = root.Add<AudioSource>();
                source.mixer = AudioMixer::Music();
                source.loop = true;

                auto& player = root.Add<MusicController>();
                // The controller is handed the source and the pieces from its own root, so both
                // must be added before it.
                player.audioSource = source;
                player.gameMusics = pieces;
            }};
}

Template AudioControlTemplate() {
    return {"Audio control", [](SceneObject& root) {
                // The effects mixer comes first and the music mixer second.
                root.Add<AudioControl>()._audioMixer = {AudioMixer::Effects(), AudioMixer::Music()};
            }};
}

Template GameAssetsTemplate() {
    return {"Game assets", [](SceneObject& root) {
                using enum SoundManager::SoundType;
                // Pairs each crash type with its clip; a type left out of this table gets no clip
                // from it.
                root.Add<GameAssets>().soundAudioClipsArray = {
                    {SmallHouseCrash, AudioClip("crash_small_house")},
                    {SmallWoodHouse, AudioClip("crash_wood_house")},
                    {BigHouseCrash, AudioClip("crash_big_house")},
                    {Tree, AudioClip("crash_tree")},
                    {SmallWoodObj, AudioClip("crash_wood")},
                    {CarCrash, AudioClip("crash_car")},
                    {SoftObject, AudioClip("crash_soft")},
                    {LooseObject, AudioClip("crash_loose")},
                    {Explosion, AudioClip("crash_explosion")},
                    {Ice, AudioClip("crash_ice")},
                };
            }};
}

Template SoundManagerTemplate() {
    return {"Sound manager", [](SceneObject& root) {
                // Takes the component from the template's prototype; nothing here places a crash
                // source in the scene itself.
                root.Add<SoundManager>().poolableAudioSource =
                    CrashSourceTemplate().Prototype().Get<PoolableAudioSource>();
            }};
}

}  // namespace skidline
