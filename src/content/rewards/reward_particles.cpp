/*
 * Creates sources of flying reward pictures and gives their bursts a sound. A source holds a
 * `RewardParticlesController` that is given an emitter, and the emitter carries a `LandingChime`
 * that watches the particles beside it.
 */
#include "content/rewards/reward_particles.h"

#include "engine/audio/audio.h"
#include "engine/ui/ui_particles.h"

namespace skidline {
namespace {

/// Chimes while the burst on its object arrives.
class LandingChime : public Component {
private:
    static constexpr float kFirstArrivalSeconds = 1;
    static constexpr float kChimeGapSeconds = 0.13f;

    void OnStart() override { StartSequence(Chime()); }

    // The outer loop waits for the next burst, so one sequence serves them all. A burst of two
    // seconds is silent for the first, then chimes at 1.00, 1.13 and so on up to 1.91, eight
    // times; one that ends within a second makes no sound.
    Sequence Chime() {
        const UiParticles& emitter = Object().Require<UiParticles>();
        while (true) {
            co_await Until([&emitter] { return emitter.IsPlaying(); });
            co_await RealSeconds(kFirstArrivalSeconds);
            while (emitter.IsPlaying()) {
                PlayInterfaceSound("coin", 0.4f);
                co_await RealSeconds(kChimeGapSeconds);
            }
        }
    }
};

Template EmitterTemplate() {
    return Template("Reward burst", [](SceneObject& root) {
        root.Add<UiParticles>();
        root.Add<LandingChime>();
    });
}

}  // namespace

RewardParticlesController& AddRewardParticles(kit::Node parent, std::string name, const std::string& art,
                                              SceneObject* target, const kit::Place& place) {
    SceneObject& source = kit::AddGroup(parent, std::move(name), place);
    source.SetActive(false);  // Until it is wired, in case the parent is already active.
    auto& controller = source.Add<RewardParticlesController>();
    controller._particlesInstance = EmitterTemplate().Prototype().Require<UiParticles>();
    controller._sprite = Sprite(art);
    controller._target = target;
    source.SetActive(true);
    return controller;
}

}  // namespace skidline
