/*
 * Builds the popup with the chain of daily gifts and ties it to the meta scene. The config is read
 * into `DailyRewards1` first, because the number of rewards decides how many day cards are made
 * and which of them is the large last one. Each card hands its pictures, labels and colours to a
 * `DailyRewardButton1`. Claimed money, diamonds and blueprints have targets in the scene, while an
 * item reported by `itemGranted` is shown in a second window, which also brings the car stand up
 * to date. Locks and the badge on the daily button are not told of changes: `ShowWhile` checks
 * their conditions in every frame.
 */
#include "content/rewards/daily_gifts.h"

#include "content/meta/meta_screen.h"
#include "content/rewards/reward_particles.h"
#include "core/data_controller.h"
#include "engine/audio/audio.h"
#include "engine/base/json_asset.h"
#include "meta/level_window/level_window.h"
#include "rewards/daily/daily_reward_button1.h"
#include "rewards/daily/daily_rewards1.h"

namespace skidline {

using namespace kit;

namespace {

constexpr int kDaysInRow = 3;
constexpr float kGap = 20;

/// Keeps an object on while a condition holds.
class ShowWhile : public Component {
public:
    // Add this to an object other than `object`, one that stays active: a component on the hidden
    // object itself would get no frames, and could not bring it back. Whatever the test refers to
    // must live as long as this component.
    ShowWhile(SceneObject& object, std::function<bool()> test) : target(object), condition(std::move(test)) {}

private:
    // Late in the frame, so that the test sees what other components have changed in their
    // `OnFrame`.
    void OnLateFrame() override { target->SetActive(condition()); }

    Ref<SceneObject> target;
    std::function<bool()> condition;
};

/// Two rows of three, and the last day beside or below them.
Place PlaceOfDay(int index, bool isLast) {
    const Vec2 size = Oriented<Vec2>({320, 350}, {290, 380});
    const Vec2 pitch = size + kGap;
    // Beside the two rows in landscape, as high as both with their gap: 370 + 350 = 720. Below
    // them in portrait, from 2 * 400 = 800 down.
    if (isLast) return Oriented(TopRight(0, 0, 440, pitch.y + size.y), TopStrip(2 * pitch.y, 440));
    // Whole-number division gives the row. Index 4 is column 1 of row 1, so in landscape, where
    // the pitch is 340 x 370, its corner is (340, 370). Six ordinary days fill both rows; one more
    // would begin a third.
    const Vec2 corner = pitch * Vec2(index % kDaysInRow, index / kDaysInRow);
    return TopLeft(corner.x, corner.y, size.x, size.y);
}

void AddPrize(DailyRewardButton1& day, Node card, bool isLast) {
    Image& well = AddShape(card, "Prize", Stretch(18, 18, 66, 100), Shape::Rounded,
                           isLast ? palette::kPurple : palette::kPanel);
    day.backgroundMainImage = well;
    day.backgroundMainImageGradient = well.Object().Add<ImageGradient>();
    day.backgroundMainImageGradient->bottom = Color::Hex(0x9aa0d8);
    day.backgroundMainImageGreen = Color::Hex(0x4cc23a);
    day.recievedBackgroundMainImageColor = Color::Hex(0x56628f);
    if (isLast) AddRays(well, Stretch(), palette::kSunbeam.WithAlpha(0.7f));

    const Place picture = isLast ? Stretch() : Stretch(10, 10, 10, 16);
    day.mainImage = AddIcon(well, picture, "");
    day.moneyImage = AddIcon(well, isLast ? Sized(220, 220) : picture, "coin");
    // The coin has an image of its own over the same part of the well as the main picture. It
    // starts off, so that the two do not cover each other.
    day.moneyImage->Object().SetActive(false);
    day.carImageBlueprints = AddIcon(well, TopLeft(6, 2, 76, 76), "blueprint");
    day.descriptionText = AddText(well, "Amount", BottomStrip(0, 62, 14), "", kHeading.Right());
    if (isLast) Bob(*day.mainImage, 8);
}

/// What the day says about itself: a countdown, a lock, a call to claim or a tick.
void AddFooter(DailyRewardButton1& day, Node card) {
    SceneObject& footer = AddGroup(card, "Footer", BottomStrip(20, 74, 18));
    Label& timer = AddText(footer, "Timer", Stretch(6), "", kBody.Sized(44));
    day.timerText = timer;
    // A timer that is on but has no text stands for a day without a countdown, and the lock takes
    // its place. The test may hold the label by reference, since both belong to this footer.
    footer.Add<ShowWhile>(AddIcon(footer, Sized(58, 58), "lock").Object(),
                          [&timer] { return timer.Object().IsActive() && timer.text.empty(); });

    Image& claim = AddShape(footer, "Ready", Sized(240, 76), Shape::Button, palette::kGreen);
    AddCaption(claim, Stretch(14, 14, 2, 14), "Claim");
    day.readyRewardText = Pulse(claim, 0.06f);
    day.receivedRewardText = AddIcon(footer, Sized(84, 84), "tick").Object();
}

DailyRewardButton1& AddDay(Node parent, int index, bool isLast) {
    const std::string number = std::to_string(index + 1);
    auto& day = AddGroup(parent, "Day " + number, PlaceOfDay(index, isLast)).Add<DailyRewardButton1>();
    day.button = day.Object().Add<Button>();
    day.button->disabledTint = kWhite;
    day.button->keys = {Key::Return};  // Only the day that is ready takes it.
    day.lockBackGOfor7DayButton = isLast;
    if (isLast) {
        // Made before the card and 10 larger on every side, so that it shows as a rim around it.
        day.ImageBackForD7Button = AddShape(day, "Halo", Stretch(-10), Shape::Rounded, palette::kSunbeam);
        Pulse(*day.ImageBackForD7Button, 0.015f);
    }

    Image& card = AddCard(day, "Card", Stretch());
    day.buttonImage = card;
    day.recievedColor = Color::Hex(0x7d89b3);
    day.gradient = card.Object().Add<ImageGradient>();
    day.gradient->top = Color::Hex(0xffe45c);
    day.gradient->bottom = palette::kOrange;

    RowLayout& title = AddRow(card, "Title", TopStrip(10, 52), 12);
    AddCaption(title, Sized(100, 52), "Day").Object().Add<LabelFitter>();
    // Days are counted from 1 for the player, but from 0 in the code.
    AddText(title, "Number", Sized(30, 52), number);
    AddPrize(day, card, isLast);
    AddFooter(day, card);
    return day;
}

/// A gift car becomes the player's current one, so the stand must show it.
void ShowCurrentCar(LevelWindow& window) {
    const auto car = DataController::instance->GetCurrentCar();
    // Nothing to do before the level window is set up, or when it already shows the current car,
    // as after the gift of a part.
    if (!window.IsInitialized() || window.CurrentCarIdInShop() == car->id) return;
    window.SetCurrentCarInShop(car);
    window.InitUICar();
    window.UpdateUI();
}

/// Shows off a car or a part, which have no counter to fly to.
void AddUnveiling(MetaScreen& screen, DailyRewards1& chain) {
    const Window window = AddWindow(screen.popups, "Gift",
                                    {.title = "It's yours!", .size = {860, 800}, .color = palette::kPurple});
    window.HideOnClose();
    AddRays(window.body, Top(0, -20, 560, 560));
    UiParticles& stars = AddParticles(window.body, "Stars", Top(0, 260, 0, 0), "star", 18);
    Image& picture = AddIcon(window.body, Top(0, 20, 620, 480), "");
    Bob(picture);
    Button& great = AddButton(window.body, "Great", Bottom(0, 0, 440, 140), "Great!").button;
    great.keys = {Key::Return};
    great.onClick.Subscribe(&window.view, &View::Hide);

    // One window serves every gift: closing only hides it, and each new item replaces the picture
    // before the window is shown again.
    chain.itemGranted.Subscribe(
        [&view = window.view, &picture, &stars, &stand = screen.levelWindow](const Sprite& icon) {
            picture.sprite = icon;
            view.Show();
            stars.Play();
            PlayInterfaceSound("level_up");
            ShowCurrentCar(stand);
        });
}

}  // namespace

DailyRewards1& AddDailyGifts(MetaScreen& screen) {
    const Popup popup = AddPopup(screen.windows, "Daily gifts",
                                 {.title = "Daily gifts", .size = Oriented<Vec2>({1540, 856}, {990, 1376})});
    popup.HideOnClose();
    popup.appearing._overScale = false;  // It nearly fills the screen as it is.

    auto& chain = popup.root.Add<DailyRewards1>();
    // Must come before the cards are made, as `days` is taken from the rewards it reads.
    ReadDailyGifts(JsonAsset::Load("config/daily_rewards.json"), chain);
    const int days = static_cast<int>(chain.rewards.size());
    // A button has the same index as its reward. With seven rewards, index 6 gets the large card;
    // a chain of one day would have just that card.
    for (int i = 0; i < days; ++i) chain.buttons.emplace_back(AddDay(popup.body, i, i == days - 1));

    chain.registerNotificationOnClaimReward = true;
    chain.moneyIcon = Sprite("coin");
    chain.blueprintSprite = Sprite("blueprint");
    chain._particles = AddRewardParticles(popup.root, "Gift particles");
    chain._moneyTarget = screen.money.icon.Object();
    chain._diamondsTarget = screen.diamonds.icon.Object();
    chain._blueprintsTarget = screen.carArea;
    chain.OnRewardClaimed.Subscribe([](int, const auto&) { PlayInterfaceSound("reward"); });
    AddUnveiling(screen, chain);

    screen.dailyButton.button.onClick.Subscribe(&popup.appearing, &AppearingDisappearing::Appearing);
    // The check sits on the daily button and not in the popup, so that the badge is kept up to
    // date while the popup is closed.
    screen.dailyButton.Object().Add<ShowWhile>(AddBadge(screen.dailyButton), [&chain] {
        return std::ranges::any_of(chain.rewards, &DailyRewards1::Reward::IsClaimable);
    });
    return chain;
}

}  // namespace skidline
