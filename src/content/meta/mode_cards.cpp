/*
 * Builds the window of game modes, with one card for each entry of a table, and the popup from
 * which a mode is started. Each card is run by a ModeUI, which receives the lock, the tickets with
 * their timer, the notice for used-up attempts and the popup's template. Inside AddModeCard the
 * picture comes first, because the lock copies its sprite. The cards stay active while the window
 * is shut, which is why it opens by scaling and not by activation.
 */
#include "content/meta/mode_cards.h"

#include "content/meta/meta_screen.h"
#include "core/config/config_loader.h"
#include "core/game_modes.h"
#include "meta/level_window/level_window.h"
#include "meta/modes/mode_window.h"
#include "meta/modes/ticket_ui.h"

namespace skidline {

using namespace kit;

namespace {

struct ModeLook {
    // A view and not a copy, so it must point to text that outlives the table.
    std::string_view mode;
    std::string title;  ///< A localisation key, and the card's name.
    std::string pitch;  ///< A localisation key.
    std::string art;    ///< Follows "mode_" and "ticket_".
    Color color;
};

/// In the order in which the league unlocks them.
const std::array<ModeLook, 4> kLooks{{
    {GameModes::kPolice, "Police Chase", "Race with the law on your tail", "police", Color::Hex(0x58a6ff)},
    {GameModes::kChallenges, "Challenges", "Dodge the traps on the road", "blades", Color::Hex(0xff8a5c)},
    {GameModes::kNitro, "Nitro Madness", "Boost after boost after boost", "nitro", Color::Hex(0xb784ff)},
    {GameModes::kBigfoots, "Big Wheels", "Giant trucks that crush it all", "big_wheels",
     Color::Hex(0x62cf6a)},
}};

// Four columns with gaps of 20 need 1740 of the 1830 wide window. In portrait, two columns with
// gaps of 30 need 870 of 970.
constexpr Vec2 kCardSize{420, 600};

/// A button that ends in a ticket and what pressing it does to their number.
Image& AddTicketTag(const ButtonParts& button, const std::string& change) {
    SceneObject& caption = button.label->Object();
    auto& rect = caption.Require<UiRect>();
    // Frees 180 at the right end of the caption. With the pivot in the middle, the narrowing pulls
    // both edges in by 90, and the shift of 90 puts the left edge back where it was.
    rect.SetSizeDelta(rect.SizeDelta() - Vec2(180, 0));
    rect.SetAnchoredPosition(rect.AnchoredPosition() - Vec2(90, 0));
    AddText(button, "Change", Right(124, 6, 80, 80), change, kHeading.Right());
    return AddIcon(button, Right(24, 6, 96, 96), "");
}

void BuildModePopup(SceneObject& root) {
    const Popup popup = MakePopup(root, {.title = "", .size = {800, 840}});
    // A closed popup is not kept for reuse, so the card holds the template and not an instance.
    popup.appearing._destroyOnDisappearing = true;
    popup.HideOnClose();

    // Start and the ad button share this place, so only one of them should show at a time: one
    // spends a ticket, the other earns one.
    const Place action = Bottom(0, 0, 660, 150);
    const ButtonParts race = AddButton(popup.body, "Start", action, "Race", palette::kYellow, "flag");
    const ButtonParts ad = AddButton(popup.body, "Earn ticket", action, "Watch", palette::kPurple, "ad");
    Pulse(race);

    auto& window = root.Add<ModeWindow>();
    window.modeText = popup.title;
    window.modeImage = AddIcon(popup.body, Top(0, 10, 680, 510), "");
    window.raceButton = race;
    window.adsButton = ad;
    window.ticketIcon = AddTicketTag(race, "-1");
    window.ticketIconAds = AddTicketTag(ad, "+1");
    window.appearingDisappearing = popup.appearing;
}

void AddLock(ModeUI& card, const Place& picture) {
    SceneObject& lock = AddGroup(card, "Locked");
    // Draws the card's own sprite again in the same place and darkens it, so the shade follows the
    // outline of the picture. `_modeImage` has to be set before this runs.
    Image& shade = AddIcon(lock, picture, card._modeImage->sprite);
    shade.color = palette::kInk.WithAlpha(0.6f);
    AddIcon(shade, Sized(130, 130), "lock");

    Image& well = AddWell(lock, "Goal", BottomStrip(36, 92, 24));
    RowLayout& row = AddRow(well, "Row", Stretch(), 10);
    AddCaption(row, Sized(170, 60), "Reach", kBody.Right());
    AddIcon(row, Sized(64, 64), "cup");
    card._reachCupsCountText =
        AddText(row, "Cups needed", Sized(100, 64), "", kHeading.Tinted(palette::kYellow));
    // Keeps a long number inside the row: 170 + 64 + 110 with two gaps of 10 make 364, and the
    // well is 372 wide.
    card._reachCupsCountText->Object().Add<LabelFitter>().maxWidth = 110;
    card._reachCupsObject = lock;
}

void AddTickets(ModeUI& card, const ModeLook& look) {
    // The two counters and the gap take 136 + 14 + 212 = 362 of the 380.
    RowLayout& row = AddRow(card, "Attempts", Bottom(4, 36, 380, 92), 14);
    const Counter tickets = AddCounter(row, "Tickets", Sized(136, 64), "ticket_" + look.art);
    const Counter timer = AddCounter(row, "Refill", Sized(212, 64), "clock");
    card._ticketsObject = tickets.Object();
    card._timerObject = timer.Object();
    card._timerText = timer.value;

    // Not on the block itself, which is off while the mode is locked.
    auto& label = row.Object().Add<TicketUI>();
    label._modeName = look.mode;
    label._image = tickets.icon;
    label._text = tickets.value;
}

AppearingDisappearing& AddExhaustedNotice(Node card, const Place& picture) {
    // Takes only the place of the picture, so the title and the tickets below stay readable.
    SceneObject& notice = AddGroup(card, "No attempts", picture);
    AddShape(notice, "Plate", Stretch(), Shape::Rounded, palette::kInk.WithAlpha(0.92f));
    AddIcon(notice, Top(0, 22, 90, 90), "clock");
    AddCaption(notice, Stretch(20, 20, 120, 16), "No attempts left. More are on the way!", kBody.Wrapped());
    return MakeAppearing(notice, Appear::Scale);
}

void AddModeCard(Node parent, const ModeLook& look, LevelWindow& levelWindow) {
    const ButtonParts button =
        MakeButton(AddGroup(parent, look.title, Sized(kCardSize.x, kCardSize.y)), look.color);
    button.button.pressedScale = 0.97f;
    button.button.disabledTint = Color::Hex(0xd4d6e4);

    const Place picture = Top(0, 20, 380, 285);
    auto& card = button.Object().Add<ModeUI>();
    card._modeName = look.mode;
    // The address is kept, so the cards share one league table instead of copying it.
    card._cupsConfig = &LeagueTable();
    card._levelWindow = levelWindow;
    card._startButton = button;
    card._modeWindowPrefab = Template("Mode popup", BuildModePopup);
    // The table's `police` becomes `mode_police` here and `ticket_police` in AddTickets, so a new
    // mode needs both pictures.
    card._modeImage = AddIcon(card, picture, "mode_" + look.art);

    SceneObject& title = AddCaption(card, TopStrip(312, 66, 20), look.title, kHeading.Sized(48)).Object();
    title.name = "Mode title";
    card._modeTitleLabel = title.Require<LocalizedText>();
    AddCaption(card, TopStrip(380, 84, 34), look.pitch, kSmall.Sized(32).Dark().Wrapped());

    // The lock, the tickets, the notice and the badge are added in this order because later
    // children lie in front: the notice covers the picture, and the badge stays on top.
    AddLock(card, picture);
    AddTickets(card, look);
    card._theDayAttemptsAreExhausted = AddExhaustedNotice(card, picture);
    card._modeAvailablePin = AddBadge(card, 64);
}

}  // namespace

void AddModeCards(MetaScreen& screen) {
    // A popup that waits at scale 0, so that the cards keep their timers running while it is shut.
    const Popup window = AddPopup(screen.windows, "Modes window",
                                  {.title = "Game modes", .size = Oriented<Vec2>({1830, 750}, {970, 1380})});
    window.appearing._overScale = false;
    window.HideOnClose();
    // Calls Appearing because the window is already active while shut. WinningsCue likewise goes
    // by the collapsed scale to tell that it is closed.
    screen.modesButton.button.onClick.Subscribe(&window.appearing, &AppearingDisappearing::Appearing);

    GridLayout& cards = AddGrid(window.body, "Cards", Stretch(), kCardSize, Oriented(20, 30), Oriented(4, 2));
    for (const ModeLook& look : kLooks) AddModeCard(cards, look, screen.levelWindow);

    // A group without size, so it is a point in the button's corner that the badge is attached to.
    SceneObject& pin = AddGroup(screen.modesButton, "Mode available", TopRight(0, 0, 0, 0));
    AddBadge(pin);
    pin.Add<ModeAvailablePin>();
}

}  // namespace skidline
