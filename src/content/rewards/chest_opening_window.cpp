/*
 * Builds the window in which a chest opens, and runs the show. The template makes five inactive
 * reward slots and lists their pictures and labels in an `OpenChestWindow`; the slots that hold a
 * reward have to be filled and active before `ChestCeremony` starts. The ceremony then runs as one
 * sequence: it collects the cards of the active slots, shakes the chest, bursts it open, deals the
 * cards one after another, and at the end lets the player collect. Either way of collecting makes
 * the window disappear, which also destroys it.
 */
#include "content/rewards/chest_window_templates.h"
#include "content/ui/kit.h"
#include "engine/audio/audio.h"
#include "engine/locale/localization.h"
#include "rewards/chests/chest_windows.h"

namespace skidline {
namespace {

using namespace kit;

constexpr int kSlots = 5;
constexpr Vec2 kCardSize{270, 310};
constexpr float kCardGap = 24;

/// Grows an object from nothing, with a bounce.
void PopUp(SceneObject& object, float seconds) {
    object.SetActive(true);
    object.SetLocalScale(Vec3(0));
    TweenScale(object, Vec3(1), seconds).SetEase(Ease::OutBack).OnRealTime();
}

/// Stages the opening. The rewards are in their slots, and granted, before it starts.
class ChestCeremony : public Component {
public:
    Ref<Image> chest;
    Ref<SceneObject> light;  ///< Inactive until the lid flies open.
    Ref<Image> shockwave;
    Ref<SceneObject> row;
    Ref<SceneObject> collect;  ///< Inactive until all is shown, so that a double tap cannot skip the show.

private:
    static constexpr float kShakeSeconds = 0.7f;
    static constexpr float kLidSoundLead = 0.27f;  ///< The creak before the thump in "chest_open".
    static constexpr float kSecondsPerCard = 0.22f;

    // The waits and tweens of the show run on real time, so a paused or slowed game clock does not
    // hold it up.
    void OnStart() override { StartSequence(Perform()); }

    Sequence Perform() {
        // Read once, at the start: a slot activated later would get no card.
        const std::vector<Ref<SceneObject>> cards = FitCards();
        Shake();
        // The sound starts at 0.7 - 0.27 = 0.43 seconds, so its thump falls at 0.7, just as the
        // shaking ends and the lid flies open.
        co_await RealSeconds(kShakeSeconds - kLidSoundLead);
        PlayInterfaceSound("chest_open");
        co_await RealSeconds(kLidSoundLead);
        Burst();
        for (SceneObject* card : cards) {
            co_await RealSeconds(kSecondsPerCard);
            Deal(*card);
        }
        // One more beat after the last card. With three cards the player can collect after 0.7 + 3
        // * 0.22 + 0.22 = 1.58 seconds.
        co_await RealSeconds(kSecondsPerCard);
        PlayInterfaceSound("reward");
        Object().Require<OpenChestWindow>().collect1->interactable = true;
        PopUp(*collect, 0.25f);
    }

    /// The cards of the filled slots, after shrinking the row until they fit the screen.
    std::vector<Ref<SceneObject>> FitCards() const {
        std::vector<Ref<SceneObject>> cards;
        for (const auto& slot : row->Children()) {
            // The card is the slot's only child. It is the card that flies, while the slot stays
            // where the row has put it.
            if (slot->IsActive()) cards.emplace_back(slot->Child(0));
        }
        // Counts a gap on both outer sides too: five cards need 5 * 294 + 24 = 1494, so a window
        // 1200 wide scales the row to about 0.8. The scale is never above 1, and without cards the
        // width is still 24, so nothing is divided by zero.
        const float width = static_cast<float>(cards.size()) * (kCardSize.x + kCardGap) + kCardGap;
        row->SetLocalScale(Vec3(std::min(1.0f, LocalRectOf(Object()).Size().x / width)));
        return cards;
    }

    void Shake() const {
        SceneObject& object = chest->Object();
        TweenValue(object, 0, 1, kShakeSeconds,
                   [&object](float t) {
                       // The swing grows to 11 degrees and, through the square of `t`, quickens:
                       // seven full swings in all. At the end the sine is back at zero, so the
                       // chest stands upright for the burst.
                       object.SetLocalEuler({0, 0, 11 * t * std::sin(t * t * 14 * kPi)});
                       object.SetLocalScale({1 + 0.16f * t, 1 - 0.14f * t, 1});
                   })
            .SetEase(Ease::Linear)
            .OnRealTime();
    }

    void Burst() const {
        SceneObject& object = chest->Object();
        chest->sprite = Sprite("chest_simple_open");
        // The shake ends at about this moment. Its tween has to go first, or its last step could
        // overwrite the pose set below.
        KillTweens(object);
        object.SetLocalEuler(Vec3(0));
        object.SetLocalScale({0.8f, 1.4f, 1});
        TweenScale(object, Vec3(1), 0.7f).SetEase(Ease::OutElastic).OnRealTime();

        PopUp(*light, 0.35f);
        shockwave->Object().SetActive(true);
        TweenScale(shockwave->Object(), Vec3(4), 0.45f).OnRealTime();
        // The ring grows from 300 to 1200 across as it fades, and is then switched off, so that an
        // invisible image of that size is not kept in play.
        TweenAlpha(*shockwave, 0, 0.45f).OnRealTime().OnComplete([this] { shockwave->SetEnabled(false); });
        for (UiParticles* sparks : Object().GetAllInChildren<UiParticles>()) sparks->Play();
    }

    /// Out of the chest, into its slot.
    void Deal(SceneObject& card) const {
        constexpr float kFlightSeconds = 0.35f;
        PlayInterfaceSound("popup");
        PopUp(card, kFlightSeconds);
        // The card's place in its slot must be read before the card is moved onto the chest, as
        // the flight ends there.
        const Vec3 home = card.LocalPosition();
        card.SetPosition(Vec3(ScreenRectOf(chest->Object()).Center(), 0));
        TweenLocalPosition(card, home, kFlightSeconds).SetEase(Ease::OutCubic).OnRealTime();
    }
};

void AddChest(ChestCeremony& ceremony, SceneObject& stage) {
    // The light and the ring are made before the chest, and so lie behind it.
    ceremony.light = AddGroup(stage, "Light");
    AddRays(*ceremony.light, Sized(1000, 1000));
    AddIcon(*ceremony.light, Sized(640, 640), "glow", palette::kYellow);
    ceremony.light->SetActive(false);
    ceremony.shockwave = AddIcon(stage, Sized(300, 300), "ring", palette::kSunbeam);
    ceremony.shockwave->Object().SetActive(false);
    ceremony.chest = AddIcon(stage, Stretch(), "chest_simple");

    for (const auto& [art, x] : {std::pair{"star", -130.0f}, {"star", 130.0f}, {"sparkle", 0.0f}}) {
        UiParticles& sparks = AddParticles(stage, "Sparks", Center(x, 60, 0, 0), art, 12);
        sparks.duration = 0.15f;
        sparks.startSize = 64;
    }
}

void AddSlot(OpenChestWindow& window, SceneObject& row, int number) {
    SceneObject& slot = AddGroup(row, "Reward " + std::to_string(number), Sized(kCardSize.x, kCardSize.y));
    slot.SetActive(false);
    Image& card = AddCard(slot, "Card", Stretch(), palette::kPanel);
    // Slot and card are switched separately. An active slot means that there is a reward, and
    // keeps its room in the row; the card stays off until it is dealt, so the others do not shift
    // when it comes.
    card.Object().SetActive(false);
    AddIcon(card, Top(0, 0, 250, 250), "glow");

    Image& picture = AddIcon(card, Top(0, 22, 230, 190), "ticket");
    Image& blueprint = AddIcon(card, TopLeft(-16, -22, 110, 110), "blueprint");
    blueprint.Object().SetActive(false);
    // A part has no amount, and keeps this text.
    Label& amount = AddText(card, "Amount", BottomStrip(24, 76, 16), "", kTitle.Sized(64));
    amount.text = Localization::Current().Text("New part!");

    // The four lists grow in step: the same index must mean the same slot in all of them.
    window.itemRewards.emplace_back(slot);
    window.lootImages.emplace_back(picture);
    window.blueprintImages.emplace_back(blueprint);
    window.lootAmounts.emplace_back(amount);
}

}  // namespace

Template OpenChestWindowTemplate() {
    return Template("Chest opening", [](SceneObject& root) {
        SetPlace(root, Stretch());
        AddDimmer(root).color.a = 0.9f;
        AppearingDisappearing& appearing = MakeAppearing(root, Appear::Scale);
        appearing._overScale = false;
        // Each opening gets a fresh window, so the ceremony, which runs from `OnStart`, plays once
        // and never has to be reset.
        appearing._destroyOnDisappearing = true;
        // Both components sit on the root, because the ceremony looks for the `OpenChestWindow` on
        // its own object.
        auto& window = root.Add<OpenChestWindow>();
        auto& ceremony = root.Add<ChestCeremony>();

        window.collect1 = AddTapArea(root, "Collect anywhere");
        window.collect1->interactable = false;
        AddChest(ceremony,
                 AddGroup(root, "Stage", Oriented(Center(0, 245, 400, 400), Center(0, 340, 520, 520))));
        ceremony.row = AddRow(root, "Rewards", Center(0, -150, 0, kCardSize.y), kCardGap).Object();
        for (int number = 1; number <= kSlots; ++number) AddSlot(window, *ceremony.row, number);

        ceremony.collect = AddGroup(root, "Footer", Center(0, Oriented(-420.0f, -480.0f), 460, 140));
        ceremony.collect->SetActive(false);
        window.collect = AddButton(*ceremony.collect, "Collect", Sized(460, 140), "Collect");
        window.collect->keys = {Key::Escape, Key::Return};
        Pulse(*window.collect);
        for (Button* button : {window.collect.Get(), window.collect1.Get()}) {
            button->onClick.Subscribe(&appearing, &AppearingDisappearing::Disappearing);
        }
    });
}

}  // namespace skidline
