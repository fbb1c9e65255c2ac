/*
 * Builds one popup with two groups in the same place: a gift with an "Open" button, then the mode
 * with a "Try it!" button. The builders hand these parts to OpenNewModeWindow, together with the
 * league and the popup's own animation. AddPresent has to run before the stars are wired, because
 * that step subscribes to the open button which AddPresent stores in the component.
 */
#include "content/meta/meta_screen.h"
#include "content/meta/mode_cards.h"
#include "engine/audio/audio.h"
#include "meta/modes/open_new_mode_window.h"
#include "rewards/league/league_view.h"

namespace skidline {

using namespace kit;

namespace {

void AddPresent(OpenNewModeWindow& popup, Node body) {
    SceneObject& group = AddGroup(body, "Present");
    AddRays(group, Center(0, 110, 600, 600));
    Wobble(AddIcon(group, Center(0, 120, 320, 320), "gift"));
    AddCaption(group, BottomStrip(165, 120), "Your cups have unlocked a new way to race!", kBody.Wrapped());
    const ButtonParts open = AddButton(group, "Reveal", Bottom(0, 0, 520, 140), "Open", palette::kYellow);
    Pulse(open);

    popup._openModeObjects = open;
    popup._raceObjects = MakeAppearing(group, Appear::Scale);
    // The mode group below leaves this flag at its default; the present turns it off, being the
    // first thing to show.
    popup._raceObjects->_scaleZeroOnAwake = false;
}

/// Returns the button that leads on to the cards.
Button& AddMode(OpenNewModeWindow& popup, Node body) {
    SceneObject& group = AddGroup(body, "Mode");
    AddRays(group, Center(0, 110, 760, 760));
    // The picture and the name start out blank, and the component holds references to both.
    popup._modeImage = AddIcon(group, Top(0, 20, 580, 435), "");
    popup._modeName = AddText(group, "Mode name", BottomStrip(165, 100), "", kTitle.Tinted(palette::kYellow));
    popup._modeObjects = MakeAppearing(group, Appear::Scale);
    const ButtonParts go =
        AddButton(group, "Try it", Bottom(0, 0, 520, 140), "Try it!", palette::kYellow, "flag");
    Pulse(go);
    return go.button;
}

}  // namespace

void AddNewModePopup(MetaScreen& screen, LeagueView& league) {
    const Popup frame = AddPopup(screen.popups, "New mode", {.title = "New mode!", .size = {860, 860}});
    frame.HideOnClose();
    auto& popup = frame.root.Add<OpenNewModeWindow>();
    popup._leagueView = league;
    popup._appearingDisappearing = frame.appearing;

    AddPresent(popup, frame.body);
    Button& tryIt = AddMode(popup, frame.body);
    tryIt.onClick.Subscribe(&frame.appearing, &AppearingDisappearing::Disappearing);
    Button& modes = screen.modesButton.button;
    // Raising the "Modes" button's own click opens the cards by the same path as a real press,
    // with whatever is subscribed there at that moment.
    tryIt.onClick.Subscribe(&modes, [&modes] { modes.onClick.Raise(); });

    UiParticles& stars = AddParticles(frame.body, "Stars", Center(0, 110, 0, 0), "star", 24);
    popup._openModeObjects->onClick.Subscribe(&stars, [&stars] {
        stars.Play();
        PlayInterfaceSound("level_up");
    });
}

}  // namespace skidline
