/*
 * Renders sound into memory and compares its loudness per ear as mixer, position and time scale
 * change. The fixture's clip loops, so one test can measure it repeatedly. The last two tests need
 * no fixture: they check playing time and the peaks of stored samples.
 */
#include "engine/audio/audio.h"

#include "driver/stage.h"
#include "engine/audio/baked_sounds.h"
#include "engine/audio/sound_output.h"
#include "engine/base/assets.h"

namespace skidline::test {
namespace {

/// A stage with ears at the origin, whose sound goes to memory.
class Audio : public testing::Test {
protected:
    Audio() {
        World::Current().Provide(*output);
        SceneObject::Create("Ears").Add<AudioListener>();
        source.clip = AudioClip("siren");
        source.loop = true;
        source.Play();
    }

    /// Left and right, once a change has settled.
    Vec2 Loudness() {
        stage.Step();
        // This first tenth of a second is thrown away, as it may still hold the change.
        output->Render(0.1f);
        const auto samples = output->Render(0.4f);
        Vec2 sum;
        for (size_t i = 0; i < samples.size(); ++i) sum[static_cast<int>(i % 2)] += samples[i] * samples[i];
        // The count covers both ears, so a steady 0.5 on one side gives sqrt(0.25 / 2), about
        // 0.35. Ratios are unaffected.
        return glm::sqrt(sum / static_cast<float>(samples.size()));
    }

    // Members are built in this order and destroyed in reverse, so the output outlives the stage.
    std::unique_ptr<SoundOutput> output = SoundOutput::OpenInMemory();
    Stage stage;
    AudioSource& source = SceneObject::Create("Speaker").Add<AudioSource>();
};

TEST_F(Audio, FollowsItsMixerInDecibels) {
    const float full = Loudness().x;
    AudioMixer::Effects().decibels = -20;
    // Minus 20 dB is 10^(-20/20), a tenth of the amplitude.
    EXPECT_NEAR(Loudness().x / full, 0.1f, 0.01f);
    AudioMixer::Effects().decibels = -80;
    EXPECT_LT(Loudness().x, 1e-6f);
}

TEST_F(Audio, APositionalSourceIsHeardFromItsSideFadesWithDistanceAndRestsInAPause) {
    source.positional = true;
    source.Object().SetPosition({source.minDistance, 0, 0});
    const Vec2 near = Loudness();
    EXPECT_GT(near.y, 2 * near.x);

    source.Object().SetPosition({4 * source.minDistance, 0, 0});
    // Loudness goes as one over distance: four times as far leaves a quarter.
    EXPECT_NEAR(Loudness().y / near.y, 0.25f, 0.03f);

    Time::SetScale(0);
    EXPECT_LT(Loudness().y, 1e-6f);
}

TEST(SilentAudio, KeepsTimeWithoutASoundCard) {
    Stage stage;
    AudioSource& source = SceneObject::Create("Speaker").Add<AudioSource>();
    source.PlayOneShot(AudioClip("go"));

    stage.Wait(AudioClip("go").Length() - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    stage.Wait(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(BakedSounds, AreAudibleAndNeverClip) {
    for (const std::string& name : Assets::List("sound", ".txt")) {
        const auto [lowest, highest] = std::ranges::minmax(BakedSounds::Samples(name));
        // Unary minus and plus both promote to int, giving `std::max` two arguments of one type.
        EXPECT_THAT(std::max(-lowest, +highest), testing::AllOf(testing::Gt(4000), testing::Lt(32000)))
            << name;
    }
}

}  // namespace
}  // namespace skidline::test
