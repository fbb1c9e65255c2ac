/*
 * Acts out an ad service inside the game. A full-screen ad goes from empty through loading to
 * ready, and `Show` uses it up; the banner is a sheet that `Show` opens and `Hide` destroys.
 * Events are raised from functions posted to the world, not within the call that causes them.
 */
#include "platform/desktop/stand_ins/local_ad_network.h"

#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "platform/desktop/stand_ins/ad_card.h"
#include "platform/desktop/stand_ins/system_sheet.h"

namespace skidline {

void LocalAdNetwork::InitializeSdk() {
    World::Current().Post([this] { sdkInitialized.Raise(); });
}

void LocalAdNetwork::FullScreen::Load(const std::string& unit) {
    // A call while an ad is loading or ready raises no event.
    if (state != State::Empty) return;
    state = State::Loading;
    World::Current().Post([this, unit] {
        // The switch is read when the posted function runs. A failed load leaves the state empty,
        // so `Load` can be tried again.
        state = failLoads ? State::Empty : State::Ready;
        (failLoads ? loadFailed : loaded).Raise(unit);
    });
}

void LocalAdNetwork::FullScreen::Show(const std::string& unit, const std::string& placement,
                                      const std::string&) {
    World& world = World::Current();
    const bool wasReady = IsReady(unit);
    // Done before the failure check, so a display that `failDisplays` stops also costs the ad.
    if (wasReady) state = State::Empty;
    if (!wasReady || failDisplays) return world.Post([this, unit] { displayFailed.Raise(unit); });

    const AdImpression impression{unit, isRewarded ? "REWARDED" : "INTER", "Test network", placement, 0};
    world.Post([this, unit, impression] { revenuePaid.Raise(unit, impression); });
    ShowAdCard(isRewarded, [this, unit](bool watched) {
        World::Current().Post([this, unit, watched] {
            // The reward comes before `hidden`; an ad closed early raises only `hidden`.
            if (isRewarded && watched) receivedReward.Raise(unit);
            hidden.Raise(unit);
        });
    });
}

void LocalAdNetwork::Strip::Create(const std::string& unit, Position where) {
    position = where;
    World::Current().Post([this, unit] { loaded.Raise(unit); });
}

void LocalAdNetwork::Strip::Show(const std::string&) {
    if (sheet) return;
    const bool atTop = position == Position::TopCenter;
    sheet = SystemSheet::Open(atTop ? "BannerTop" : "BannerBottom", 0);

    // At the top, the anchor is 1 and the offset -36, half of the height 72, which moves the strip
    // inwards from the edge.
    const Vec2 offset(0, (atTop ? -0.5f : 0.5f) * kBannerSize.y), edge(0.5f, atTop ? 1 : 0);
    SceneObject& strip = SystemSheet::AddBox(*sheet, "Banner", offset, kBannerSize, background).Object();
    strip.Require<UiRect>().SetAnchors(edge, edge);
    Label& caption = SystemSheet::AddText(strip, "", {}, kBannerSize - 20.0f, 28, Color::Hex(0xaab2c5));
    caption.Object().Add<LocalizedText>().SetKey("Test ad");
}

void LocalAdNetwork::Strip::Hide(const std::string&) {
    if (sheet) Destroy(*sheet);
    sheet = nullptr;
}

}  // namespace skidline
