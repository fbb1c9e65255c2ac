/*
 * Fills a step's card with prizes and paints it as ready or claimed. Each added item and each
 * enabling of the card starts FitBackground, whose sequence resizes the border after layout. The
 * button's interactable flag doubles as the claimable state that the league screen searches for.
 */
#include "rewards/league/league_reward_button.h"

#include "core/data_controller.h"
#include "engine/base/log.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_rect.h"

namespace skidline {

namespace {

constexpr float kBorder = 10;
constexpr float kRoomUnderMode = 35;

}  // namespace

void LeagueRewardButton::AddItem(const Sprite& sprite, int count, bool toSmallMainImage,
                                 bool enableBlueprintsImage) {
    // The template holds a full-size image and a smaller one inside it. One takes the sprite and
    // the other is painted in the transparent colour, so it does not cover the picture. A count of
    // zero or less leaves the label as the template has it.
    SceneObject& item = Instantiate(_itemPrefab, _itemsParent);
    auto& full = item.Require<Image>();
    auto& small = item.Child(0).Require<Image>();
    _items.emplace_back(toSmallMainImage ? small : full)->sprite = sprite;
    (toSmallMainImage ? full : small).color = _transparentColor;
    if (count > 0) item.GetInChildren<Label>()->text = std::to_string(count);
    if (enableBlueprintsImage) item.Child(1).SetActive(true);
    FitBackground();
}

void LeagueRewardButton::AddModeItem(const Sprite& sprite, const std::string& nameMode) {
    // The row is made to fit its content with extra room below before the border is measured, so
    // the border takes in that room.
    auto& row = _itemsParent->Require<RowLayout>();
    row.fitsContent = true;
    row.padding.bottom = kRoomUnderMode;

    SceneObject& item = Instantiate(_modeItemPrefab, _itemsParent);
    _items.emplace_back(item.Require<Image>());
    item.Child(0).Require<Image>().sprite = sprite;
    if (nameMode.empty()) {
        item.GetInChildren<Label>()->text = "Need name for localize";
    } else {
        item.GetInChildren<LocalizedText>()->SetKey(nameMode);
    }
    FitBackground();
}

void LeagueRewardButton::SetReady() {
    Paint(_backgroundImageColorOnReady, _itemsBackgroundImageColorOnReady);
    _readyObject->SetActive(true);
}

void LeagueRewardButton::SetClaimed() {
    Paint(_backgroundImageOnClaimed, _itemsBackgroundImageColorOnClaimed);
    _readyObject->SetActive(false);
    _claimedMark->SetActive(true);
    Log::Info("interact false");
    // This takes the card out of the screen's search for the next claimable one, so it must happen
    // before that search is repeated.
    button->interactable = false;
}

void LeagueRewardButton::Paint(Color border, Color inside) const {
    // The gradient is switched off so that the flat colour set next shows by itself.
    _itemsBackgroundImage->Object().Require<ImageGradient>().SetEnabled(false);
    _itemsBackgroundImage->color = inside;
    _backgroundImage->color = border;
}

void LeagueRewardButton::FitBackground() {
    StartSequence(
        CopyActualRect(_itemsParent->Require<UiRect>(), _backgroundImage->Object().Require<UiRect>()));
}

Sequence LeagueRewardButton::CopyActualRect(Ref<UiRect> from, Ref<UiRect> to) {
    // Items added in this frame have no final size until it ends, so measuring earlier would give
    // the old row.
    co_await EndOfFrame();
    // The border adds 10 on every side: a row of 200 by 80 gets a background of 220 by 100.
    to->SetSize(from->Size() + Vec2(2 * kBorder));
    to->Object().SetLocalPosition(DataController::instance->IsVertical ? Vec3(-kBorder, 0, 0)
                                                                       : Vec3(0, -kBorder, 0));
    // The toggled image is the card's own background, not `to`, so the two should belong to the
    // same object, as they do in FitBackground.
    _backgroundImage->SetEnabled(false);
    co_await EndOfFrame();
    _backgroundImage->SetEnabled(true);
}

}  // namespace skidline
