/*
 * Sets up the row of chests in the meta scene. `AddChests` reads and checks the config, then gives
 * a `ChestView` the amounts, the templates for a card and an empty slot, and the places that
 * rewards fly to. A card is built when its template is used: it gets a `ChestUI` with the looks of
 * its states, the templates of its two windows, and its own flying rewards. Two small components
 * help it, one rattling a chest that is ready, the other keeping the flying rewards in a layer
 * outside the card.
 */
#include "content/rewards/chest_row.h"

#include "content/meta/meta_screen.h"
#include "content/rewards/chest_window_templates.h"
#include "content/rewards/reward_particles.h"
#include "engine/base/json_asset.h"
#include "engine/scene/time.h"
#include "rewards/chests/chest_ui.h"
#include "support/record_json.h"

namespace skidline {
namespace {

using namespace kit;

constexpr Vec2 kCardSize{230, 200};

/// Rattles its object now and then while the marker is active, as if something wanted to get out.
class Rattle : public Component {
public:
    Ref<SceneObject> marker;

private:
    static constexpr double kPeriod = 1.6;
    static constexpr float kSeconds = 0.5f;

    void OnFrame() override {
        // The remainder is taken in double precision, as a large clock value would be too coarse
        // in a float. All the cards read the same clock, so ready chests rattle in step.
        const auto time = static_cast<float>(std::fmod(Time::RealNow(), kPeriod));
        // A single hump: 0 at the start, 1 after 0.25 seconds, and 0 again from 0.5 until the
        // period of 1.6 ends.
        const float strength = marker->IsActive() ? std::sin(kPi * Clamp01(time / kSeconds)) : 0;
        // Written in every frame, also at strength 0, which brings the object back to rest when
        // the marker goes off. Any other animation of this object's rotation or scale would be
        // overwritten.
        Object().SetLocalEuler({0, 0, 9 * strength * std::sin(time * 42)});
        Object().SetLocalScale(Vec3(1 + 0.1f * strength));
    }
};

/// Keeps one of its object's children in another layer, and takes it along when it goes.
class Outpost : public Component {
public:
    Ref<SceneObject> child;
    Ref<SceneObject> layer;

private:
    // With the local pose kept, the child has the same offsets in the layer as it had under the
    // card, wherever in the row the card stands.
    void OnStart() override { child->SetParent(layer, Keep::LocalPose); }
    void OnDestroy() override {
        // After the move the child no longer goes down with the card, so it is destroyed here. It
        // may be gone already, if its layer went first.
        if (child) Destroy(*child);
    }
};

/// They start where the opening window shows the rewards, in front of everything.
void AddFlyingRewards(ChestUI& card, SceneObject* layer) {
    SceneObject& sources = AddGroup(card, "Chest rewards", Sized(0, 0));
    auto& outpost = card.Object().Add<Outpost>();
    outpost.child = sources;
    outpost.layer = layer;
    const auto add = [&](std::string name, const std::string& art, float x) -> RewardParticlesController& {
        // -150 is also the height of the reward row in the opening window; the two have to change
        // together.
        return AddRewardParticles(sources, std::move(name), art, nullptr, Center(x, -150, 0, 0));
    };
    card._moneyParticles = add("Flying money", "coin", -220);
    card._diamondsParticles = add("Flying diamonds", "diamond", -40);
    card._blueprintsParticles = add("Flying blueprints", "blueprint", 140);
    card._ticketsParticles = add("Flying tickets", "ticket", 260);
}

// Shared by the call to open, the start hint and the timer's backdrop, so no two of them should be
// on at once.
Place CardFooter() {
    return BottomStrip(18, 46, 14);
}

void AddCardStates(ChestUI& card) {
    SceneObject& root = card.Object();
    // Made before the chest's picture, so that the glow lies behind it.
    card.ready = AddGroup(root, "Ready");
    AddIcon(*card.ready, Center(0, 24, 220, 220), "glow");
    Pulse(AddCaption(*card.ready, CardFooter(), "Open!", kBody), 0.07f);
    card.ready->SetActive(false);

    card._mainImage = AddIcon(root, Top(0, -2, 142, 142), "chest_simple");
    card._mainImage->Object().Add<Rattle>().marker = card.ready;
    card._openChestSprite = Sprite("chest_simple_open");

    // The one state that starts switched on: a new card shows the hint, while `ready` and the
    // timer's backdrop are off.
    card.tapToOpen = AddGroup(root, "Hint");
    AddCaption(AddShape(*card.tapToOpen, "Start", CardFooter(), Shape::Pill, palette::kGreen.Shaded(0.85f)),
               Stretch(14, 14, 2, 2), "Start timer", kSmall);

    card.timerBackground = AddShape(root, "Timer backdrop", CardFooter(), Shape::Pill, palette::kInk);
    Wobble(AddIcon(*card.timerBackground, Left(-8, 2, 54, 54), "clock"), 10, 2);
    card.timerBackground->Object().SetActive(false);

    // A waiting chest wears its time like a price tag; a running one counts down in the footer.
    card.TimerText = AddText(root, "Timer", Center(0, -16, 150, 44), "", kBody.Sized(34));
    // The middle of the footer, measured from the middle of the card: -100 + 18 + 46 / 2 = -59.
    // The 18 to the right make room for the clock.
    card._runningTimerPosition = {18, -59, 0};
}

Template CardTemplate(int skipPrice, const Ref<SceneObject>& particleLayer) {
    // The builder runs later, when `AddChests` may have returned, so it keeps copies of the price
    // and the reference.
    return Template("Chest card", [skipPrice, particleLayer](SceneObject& root) {
        SetPlace(root, Sized(kCardSize.x, kCardSize.y));
        root.Add<AppearingDisappearing>();
        const ButtonParts button = MakeButton(root, palette::kCard);
        // White changes no colours, so a card that cannot be pressed does not look greyed out.
        button.button.disabledTint = kWhite;

        auto& card = root.Add<ChestUI>();
        card.ChestButton = button;
        card.background = button.face;
        card.backgroundColorOnRunning = palette::kPanel;
        card.backgroundColorOnReady = palette::kYellow;
        AddCardStates(card);

        card.openWindowPrefab = OpenChestWindowTemplate();
        card.skipWindowPrefab = SkipChestWindowTemplate(skipPrice);
        card.money = Sprite("coin_pile");
        card.diamonds = Sprite("diamond");
        AddFlyingRewards(card, particleLayer);
    });
}

Template EmptySlotTemplate() {
    return Template("Empty chest slot", [](SceneObject& root) {
        SetPlace(root, Sized(kCardSize.x, kCardSize.y));
        SetShape(root, Shape::Rounded, palette::kWell);
        AddIcon(root, Top(0, 10, 116, 116), "chest_simple", palette::kCard.WithAlpha(0.4f));
        AddCaption(root, BottomStrip(8, 66, 12), "Finish in the top 3",
                   kSmall.Sized(26).Tinted(palette::kSoftText).Wrapped());
    });
}

void CheckRewardTable(const ChestRewardTable& table, const JsonAsset& source) {
    const std::pair<int, int> ranges[] = {{table.MoneyMin, table.MoneyMax},
                                          {table.DiamondsMin, table.DiamondsMax},
                                          {table.BlueprintsMin, table.BlueprintsMax},
                                          {table.TicketsMin, table.TicketsMax}};
    for (const auto& [min, max] : ranges) {
        // Equal ends are allowed: 5 to 5 is a fixed amount and 0 to 0 means none, but 5 to 4 is
        // refused. A negative `max` needs no test of its own, since it is either below `min` or
        // comes with a negative one.
        if (min < 0 || max < min) source.Fail("a range of amounts is negative or empty");
    }
}

}  // namespace

void AddChests(MetaScreen& screen) {
    const JsonAsset config = JsonAsset::Load("config/chests.json");
    config.AllowOnly({"baseDuration", "skipPrice", "rewards"});

    auto& view = screen.chestRow.Add<ChestView>();
    // The view is itself a reward table. The cast assigns that base part alone and leaves the
    // view's other fields as they are.
    static_cast<ChestRewardTable&>(view) = FromAsset<ChestRewardTable>(config["rewards"]);
    CheckRewardTable(view, config["rewards"]);
    view.baseDuration = config["baseDuration"].As<float>();
    if (view.baseDuration <= 0) config["baseDuration"].Fail("expected a number above 0");

    view.chestPrefab = CardTemplate(config["skipPrice"].As<int>(), screen.particles);
    view.emptySlotPrefab = EmptySlotTemplate();
    view.chestContainer = AddRow(screen.chestRow, "Chests", Stretch()).Object();
    view._windowsParent = screen.windows;
    view.MoneyTarget = screen.money.icon.Object();
    view.DiamondsTarget = screen.diamonds.icon.Object();
    // Blueprints fly to the car and tickets to the modes button, where money and diamonds go to
    // their counters.
    view.BlueprintsTarget = screen.carArea;
    view.TicketsTarget = screen.modesButton.Object();
}

}  // namespace skidline
