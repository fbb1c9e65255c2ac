/*
 * Checks crash sounds, music and volume by stepping a bare Stage and reading the playing clips,
 * the mixer levels and the stored preference. The templates are instantiated directly, without a
 * running game. The expected timings depend on simulated time, and one test pauses it to show that
 * a busy sound source waits as well.
 */
#include "content/audio/audio_templates.h"
#include "driver/stage.h"
#include "engine/scene/time.h"
#include "engine/ui/controls.h"
#include "platform/preferences.h"
#include "race/boot/meta_controller.h"
#include "support/audio/audio_control.h"
#include "support/audio/music_controller.h"
#include "support/audio/poolable_audio_source.h"
#include "support/audio/sound_manager.h"
#include "support/audio/volume_control.h"

namespace skidline::test {
namespace {

using testing::ElementsAre;

TEST(CrashSounds, EachGetsASourceThatIsReusedAfterThreeSeconds) {
    Stage stage;
    stage.ExpectError("Sound Ice not found");
    // Removes the last clip, which leaves the Ice sound without one. Playing it logs the expected
    // error but still takes a source, so two are busy with one clip playing.
    Instantiate(GameAssetsTemplate()).Require<GameAssets>().soundAudioClipsArray.pop_back();
    auto& sounds = Instantiate(SoundManagerTemplate()).Require<SoundManager>();
    sounds.Initialize();

    sounds.PlaySoundAtPosition(SoundManager::SoundType::Tree, {1, 2, 3});
    sounds.PlaySoundAtPosition(SoundManager::SoundType::Ice, {});
    const auto busy = FindAll<PoolableAudioSource>();
    EXPECT_EQ(busy.size(), 2u);
    EXPECT_TRUE(std::ranges::any_of(busy, [](const PoolableAudioSource* source) {
        return source->Object().Position() == Vec3(1, 2, 3);
    })) << "where the crash is";
    EXPECT_THAT(PlayingClips(), ElementsAre("crash_tree"));

    stage.Wait(2.9f);
    EXPECT_EQ(FindAll<PoolableAudioSource>().size(), 2u) << "busy for three seconds";
    Time::SetScale(0);
    stage.Wait(1);
    EXPECT_EQ(FindAll<PoolableAudioSource>().size(), 2u) << "and not while the game is paused";
    Time::SetScale(1);
    // 2.9 s and this 0.1 s make the three seconds, as the paused second does not count. The next
    // sound must then use one of the two earlier sources, and no other may be active.
    stage.Wait(0.1f);
    sounds.PlaySoundAtPosition(SoundManager::SoundType::CarCrash, {});
    EXPECT_THAT(FindAll<PoolableAudioSource>(), ElementsAre(testing::AnyOfArray(busy)));
}

TEST(Music, TheLastRequestWinsAndNoRacePieceComesTwiceRunning) {
    Stage stage;
    auto& music = Instantiate(MusicPlayerTemplate()).Require<MusicController>();
    // A second player must give way, leaving the first as the only one.
    Instantiate(MusicPlayerTemplate());
    EXPECT_THAT(FindAll<MusicController>(), ElementsAre(&music));
    music.Initialize();

    std::string previous;
    for (int race = 0; race < 12; ++race) {
        music.MainMenuMusic();
        // The race starts only 0.3 s after the menu music was requested, so the second request has
        // to override the first one midway.
        stage.Wait(0.3f);
        MetaController::OnStartRace.Raise();
        stage.Wait(0.4f);
        EXPECT_THAT(PlayingClips(), testing::Not(testing::Contains("music_menu")));
        stage.Wait(0.7f);
        // Exactly one clip may play by now, and not the piece of the race before. In the first
        // round previous is empty, so any race piece passes.
        ASSERT_THAT(PlayingClips(),
                    ElementsAre(testing::AllOf(testing::StartsWith("music_race"), testing::Ne(previous))));
        EXPECT_EQ(music.audioSource->volume, 1);
        previous = PlayingClips()[0];
    }

    // A fade down to a fifth, and never the same piece again, also when the last piece was the last one.
    const int last = static_cast<int>(Find<GameMusics>()->gameMusicList.size()) - 1;
    for (int race = 0; race < 40; ++race) {
        // Puts the player on the last index, where choosing a different piece has to cope with the
        // end of the list. Many rounds are run because a single choice could differ by chance.
        music.currentTrack = last;
        MetaController::OnStartRace.Raise();
        stage.Wait(0.45f);
        // The fade is near its low point of 0.2 at 0.45 s, and the piece has changed 0.1 s later.
        EXPECT_NEAR(music.audioSource->volume, 0.2f, 0.1f);
        stage.Wait(0.1f);
        EXPECT_NE(music.currentTrack, last);
    }
}

TEST(MasterVolume, LiftsTheEffectsExceptInSilenceAtTheTopAndAfterRegainingFocus) {
    Stage stage;
    const auto levels = [] {
        return std::tuple(AudioMixer::Effects().decibels, AudioMixer::Music().decibels,
                          Provided<Preferences>().GetFloat("MasterVolume"));
    };
    auto& control = Instantiate(AudioControlTemplate()).Require<AudioControl>();
    stage.Step();
    // Below 10 the effects play 10 dB above the master volume: -10 gives 0, and 9 gives 19. From
    // 10 upwards they equal it, so 10 gives 10 and 12 gives 12.
    EXPECT_EQ(levels(), std::tuple(0, -10, -10));
    control.SetMasterVolume(12);
    EXPECT_EQ(levels(), std::tuple(12, 12, 12));
    control.SetMasterVolume(10);
    EXPECT_EQ(levels(), std::tuple(10, 10, 10));
    control.SetMasterVolume(9);
    EXPECT_EQ(levels(), std::tuple(19, 9, 9));
    control.SoundEnable(false);
    EXPECT_EQ(levels(), std::tuple(-80, -80, -80));
    // A volume set while the sound is off does not last: switching it on again gives the default
    // of -10.
    control.SetMasterVolume(-30);
    control.SoundEnable(true);
    EXPECT_EQ(levels(), std::tuple(0, -10, -10)) << "back to the default, not to the volume before";

    control.SetMasterVolume(-20);
    stage.SetFocus(false);
    // Losing focus silences both mixers but leaves the stored -20 alone, unlike
    // SoundEnable(false), which stores -80.
    EXPECT_EQ(levels(), std::tuple(-80, -80, -20));
    stage.SetFocus(true);
    // On regaining focus the effects return without their lift. It is back after the restart,
    // where the stored -20 gives effects at -10.
    EXPECT_EQ(levels(), std::tuple(-20, -20, -20));

    stage.Restart();
    Instantiate(AudioControlTemplate());
    stage.Step();
    EXPECT_EQ(levels(), std::tuple(-10, -20, -20));
}

TEST(VolumeWidget, ShowsDecibelsAsAPercentAndStaysInertBesideTheMasterVolume) {
    Stage stage;
    const auto widget = [](float least = AudioControl::kSilent, float most = AudioControl::kDefaultVolume) {
        SceneObject& row = SceneObject::Create("Volume control");
        // The test never assigns the slider, label or icon to the component, which has to find
        // them among the row's children.
        auto& slider = row.AddChild("Slider").Add<Slider>();
        slider.minValue = least;
        slider.maxValue = most;
        row.AddChild("Percent").Add<Label>();
        row.AddChild("Icon").Add<Image>();
        auto& volume = row.Add<VolumeControl>();
        volume._volumeOnIcon = Sprite("sound_on");
        volume._volumeOffIcon = Sprite("sound_off");
        return Ref(&volume);
    };
    const auto shown = [](const VolumeControl& volume) {
        return std::tuple(volume._volumeText->text, volume._volumeIcon->sprite.name,
                          volume._volumeIcon->color.a);
    };
    // A slider from 0 to 1, with nothing stored: its default. Muting and unmuting comes back to the volume
    // that was muted.
    const Ref<VolumeControl> unit = widget(0, 1);
    stage.Step();
    EXPECT_EQ(unit->_volumeSlider->Value(), 1);
    unit->_volumeSlider->SetValue(0.6f);
    unit->ToggleMute();
    EXPECT_EQ(unit->_volumeSlider->Value(), 0);
    unit->ToggleMute();
    EXPECT_FLOAT_EQ(unit->_volumeSlider->Value(), 0.6f);

    Provided<Preferences>().SetFloat("MasterVolume", -45);
    // Without an AudioControl the widget follows the stored volume. Its range runs from -80 to
    // -10, so -45 is 35 of 70 steps, or 50%, and -44.6 is 50.57%, shown as 51%.
    const Ref<VolumeControl> alone = widget();
    stage.Step();
    EXPECT_EQ(alone->_volumeSlider->Value(), -45);
    EXPECT_EQ(shown(*alone), std::tuple("50%", "sound_on", 1.0f));
    alone->_volumeSlider->SetValue(-44.6f);
    EXPECT_EQ(alone->_volumeText->text, "51%") << "rounded";
    alone->_volumeSlider->SetValue(-80);
    // The bottom of the range counts as muted, with the other icon at half alpha, and the value is
    // stored at once.
    EXPECT_EQ(shown(*alone), std::tuple("0%", "sound_off", 0.5f));
    EXPECT_EQ(Provided<Preferences>().GetFloat("MasterVolume"), -80);

    Instantiate(AudioControlTemplate());
    const Ref<VolumeControl> beside = widget();
    stage.Step();
    // With an AudioControl present the widget neither loads the stored -80 into its slider nor
    // writes a percentage.
    EXPECT_EQ(beside->_volumeSlider->Value(), 0);
    EXPECT_EQ(beside->_volumeText->text, "");
}

}  // namespace
}  // namespace skidline::test
