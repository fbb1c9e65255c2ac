/*
 * Switches between menu and race music with one sequence at a time, started by the race event or
 * by a direct call. Each switch fades down, changes the clip and fades up again.
 */
#include "support/audio/music_controller.h"

#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "race/boot/meta_controller.h"

namespace skidline {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kDippedVolume = 0.2f;

}  // namespace

void MusicController::OnCreate() {
    // The search counts this controller too, so more than one means that another already exists
    // and this one gives way.
    if (FindAll<MusicController>().size() > 1) {
        Destroy(Object());
    } else {
        KeepAcrossScenes(Object());
    }
}

bool MusicController::Initialize() {
    MetaController::OnStartRace.Subscribe(this, &MusicController::RaceMusic);
    initialized = true;
    return true;
}

void MusicController::OnDisable() {
    MetaController::OnStartRace.Unsubscribe(this, &MusicController::RaceMusic);
}

void MusicController::RaceMusic() {
    SwitchMusic(true);
}

void MusicController::MainMenuMusic() {
    SwitchMusic(false);
}

void MusicController::SwitchMusic(bool isRace) {
    // A switch still waiting in its dip would otherwise set its own clip after the newer one.
    musicCorutine.Stop();
    musicCorutine = StartSequence(MusicChanger(isRace));
}

Sequence MusicController::MusicChanger(bool isRace) {
    ReleaseUnusedClips();
    TweenField(*audioSource, audioSource->volume, kDippedVolume, kFadeSeconds);
    // The tween runs alongside, so this equal wait puts the clip change at the quietest point.
    co_await Seconds(kFadeSeconds);

    audioSource->clip = isRace ? DrawRaceTrack() : gameMusics->menuMusic;
    TweenField(*audioSource, audioSource->volume, 1, kFadeSeconds);
    audioSource->Play();
}

const AudioClip& MusicController::DrawRaceTrack() {
    const int count = static_cast<int>(gameMusics->gameMusicList.size());
    const int drawn = Random().Range(0, count);
    // A repeat moves on to the next piece, or from the last to the first: of 4 pieces, 2 drawn
    // after 2 gives 3, and 3 after 3 gives 0. A single piece does repeat.
    currentTrack = drawn != currentTrack ? drawn : drawn + 1 < count ? drawn + 1 : 0;
    return gameMusics->gameMusicList.at(currentTrack);
}

}  // namespace skidline
