/*
 * Builds a full-screen card with a progress bar and a countdown, both driven by one tween, and a
 * button that ends it. The button's handler destroys the card and reports whether the tween had
 * run out; the card never closes by itself.
 */
#include "platform/desktop/stand_ins/ad_card.h"

#include "engine/locale/localization.h"
#include "engine/ui/ui_rect.h"
#include "platform/desktop/stand_ins/system_sheet.h"

namespace skidline {
namespace {

constexpr Color kNight = Color::Hex(0x14171f), kSlate = Color::Hex(0x3b4254), kPale = Color::Hex(0xaab2c5);
constexpr Color kGreen = Color::Hex(0x1f9d55);

}  // namespace

void ShowAdCard(bool isRewarded, std::function<void(bool watched)> onClosed) {
    using namespace SystemSheet;
    const Localization& words = Localization::Current();
    SceneObject& card = Open("Test ad", 1);
    AddCover(card, kNight);

    Image& icon = AddBox(card, "Icon", {0, 290}, Vec2(200), kWhite);
    icon.sprite = Sprite("ad");
    icon.sliceBorder = 0;
    AddText(card, words.Text("Test ad"), {0, 120}, {900, 110}, 84, kWhite);
    AddText(card, words.Text("On a phone, a video would play here."), {0, 30}, {900, 60}, 38, kPale);

    // Track and progress share place and size, so the slate shows where the green has not yet
    // come.
    AddBox(card, "Track", {0, -80}, {720, 48}, kSlate);
    Image& progress = AddBox(card, "Progress", {0, -80}, {720, 48}, kGreen);
    progress.fill = Image::Fill::FromLeft;
    progress.fillAmount = 0;
    Label& status = AddText(card, "", {0, -160}, {900, 70}, 44, kWhite);

    Button& close = AddButton(card, "Close ad", {0, -310}, kSlate);
    close.keys = {Key::Escape};

    // Without a reward the label shows the bare number and goes empty at the end.
    const std::string waiting = isRewarded ? words.Text("Reward in") + " " : "";
    const std::string finished = isRewarded ? words.Text("Reward earned") : "";
    const Tween countdown =
        TweenValue(card, 0, kTestAdSeconds, kTestAdSeconds,
                   [&progress, &status, waiting](float seconds) {
                       // With 1.2 of 3 seconds gone, the bar is 0.4 full and the label rounds 1.8
                       // up to 2.
                       progress.fillAmount = seconds / kTestAdSeconds;
                       status.text =
                           waiting + std::to_string(static_cast<int>(std::ceil(kTestAdSeconds - seconds)));
                   })
            .SetEase(Ease::Linear)
            .OnRealTime()
            .OnComplete([&status, &close, finished] {
                status.text = finished;
                close.Object().Require<Image>().color = kGreen;
            });

    close.onClick.Subscribe([&card, countdown, onClosed = std::move(onClosed)] {
        // A further click or Escape while the card is going must not call `onClosed` twice.
        if (card.IsBeingDestroyed()) return;
        Destroy(card);
        onClosed(!countdown.IsPlaying());
    });
}

}  // namespace skidline
