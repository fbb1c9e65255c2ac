/*
 * Connects the money and diamond labels to the components that update them, and prepares the
 * particles for cups and blueprints won. The particles do not start at once: a sequence watches
 * the window and popup layers and calls the check when neither has an open popup.
 */
#include "content/meta/counters.h"

#include "content/meta/meta_screen.h"
#include "content/rewards/reward_particles.h"
#include "meta/widgets/after_race.h"
#include "meta/widgets/currency_counters.h"

namespace skidline {

using namespace kit;

namespace {

/// Holds the winnings back until the popups that greet the player are gone, so that they are seen.
class WinningsCue : public Component {
public:
    Ref<SceneObject> windows, popups;

private:
    static constexpr float kOverlayLiftSeconds = 0.4f;

    void OnStart() override { StartSequence(Cue()); }

    Sequence Cue() {
        // The layers are first looked at after this wait, so a popup that opens within the first
        // 0.4 seconds still holds the winnings back.
        co_await RealSeconds(kOverlayLiftSeconds);
        co_await While([this] { return HasOpenPopup(*windows) || HasOpenPopup(*popups); });
        Object().Require<CupsBlueprintsParticleCheck>().Check();
    }

    // Looks at direct children only. Being active is not enough, because a popup such as the game
    // modes window stays active at scale 0 while shut and would block the winnings for good.
    static bool HasOpenPopup(const SceneObject& layer) {
        return std::ranges::any_of(layer.Children(), [](const std::unique_ptr<SceneObject>& child) {
            return child->IsActive() && child->Get<AppearingDisappearing>() && !IsCollapsed(*child);
        });
    }
};

}  // namespace

void AddCounters(MetaScreen& screen) {
    screen.money.Object().Add<UIMoney>().text = screen.money.value;
    auto& diamonds = screen.diamonds.Object().Add<UIDiamonds>();
    diamonds.text = screen.diamonds.value;
    diamonds.image = screen.diamonds.icon;
    for (const Counter& counter : {screen.money, screen.diamonds}) PopOnChange(counter.value, 0.2f);

    SceneObject& winnings = AddGroup(screen.particles, "Race winnings");
    auto& check = winnings.Add<CupsBlueprintsParticleCheck>();
    check._cups = AddRewardParticles(winnings, "Won cups", "cup", &screen.cups.icon.Object());
    check._blueprints =
        AddRewardParticles(winnings, "Won blueprints", "blueprint", &screen.carArea, Center(0, -300, 0, 0));
    // Shares its object with the check added above, which the sequence looks up there.
    auto& cue = winnings.Add<WinningsCue>();
    cue.windows = screen.windows;
    cue.popups = screen.popups;
}

}  // namespace skidline
