/*
 * Builds the league's reward track as one bar whose children are the step numbers, the reward
 * cards and the marker for the player's cups. Init creates and sizes the bar first, because
 * AddToBar parents each part to it. CreateButtons then makes one card per step and InitButtons
 * fills the cards in, so both must walk the steps in the same order. Cups and claims come from the
 * shared save data, and the orientation picks the templates.
 */
#include "core/config/cups_config.h"
#include "core/data_controller.h"
#include "core/game_modes.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_rect.h"
#include "meta/modes/mode_ui.h"
#include "rewards/league/league_bar_parts.h"
#include "rewards/league/league_reward_button.h"
#include "rewards/league/league_steps.h"
#include "rewards/league/league_view.h"
#include "support/lists.h"

namespace skidline {

namespace {

// Counted in cups, not layout units: Init adds it to the last step's cups before scaling.
constexpr float kCupsPastLastStep = 30;
constexpr float kLandscapeBarHeight = 315;

struct ModeCaption {
    std::string_view mode;
    const char* key;
};

// A step whose game_mode matches no row here gets no mode item on its card.
constexpr std::array<ModeCaption, 4> kModeCaptions{{
    {GameModes::kPolice, "Racing with the police"},
    {GameModes::kChallenges, "Challenges"},
    {GameModes::kNitro, "Nitro Madness"},
    {GameModes::kBigfoots, "Bigfoots"},
}};

bool IsVertical() {
    return DataController::instance->IsVertical;
}

int PlayerCups() {
    return DataController::instance->savingsData.cupsCount;
}

void SetWidth(SceneObject& object, float width) {
    auto& rect = object.Require<UiRect>();
    rect.SetSize({width, rect.Size().y});
}

/// Empty in a scene that has no card for the mode.
Sprite PictureOfMode(const std::string& mode) {
    const auto& pictures = ModeUI::modeNamesSprites();
    const auto picture = pictures.find(mode);
    return picture == pictures.end() ? Sprite() : picture->second;
}

}  // namespace

void LeagueView::Init() {
    const float unitsPerCup = _progressBarMultiplier * _spaceMultiplier;
    // Reading only the last entry relies on the steps being sorted by rising cups. With no steps
    // the bar is still 30 cups long.
    const int lastCups = _cupsConfig->cups.empty() ? 0 : _cupsConfig->cups.back().cups;
    const float length = unitsPerCup * (static_cast<float>(lastCups) + kCupsPastLastStep);
    auto& grid = _progressBarSlotParent->Require<GridLayout>();
    grid.cellSize = Vec2(length);

    if (_progressBar) Destroy(_progressBar->Object());
    SceneObject& bar = Instantiate(_progressBarEntity, _progressBarSlotParent);
    _progressBar = bar.Require<ProgressBarEntity>();
    // Capped at the bar's length. With 2 units per cup and a last step of 100 cups, the length is
    // 2 * 130 = 260, so 90 cups fill 180 units and 500 cups fill 260 instead of 1000.
    const float filled = std::min(unitsPerCup * static_cast<float>(PlayerCups()), length);
    SetWidth(bar.Child(0), length);
    SetWidth(bar.Child(1), filled);
    SetWidth(bar.Child(1).Child(0), filled);

    CreateNumbers();
    CreateButtons();
    InitButtons();
    CreateCupPointer();
    // A player far beyond the last step still finds the marker, at the end of the bar.
    _cupPointerOnScene->SetLocalPosition({filled, _offsetYForCupPointer, 0});

    if (IsVertical()) {
        _scrollRect->horizontal = false;
        _scrollRect->vertical = true;
        // Comes after the parts are attached and placed, since the code above lays them out along
        // x.
        SwapAxes(bar);
    } else {
        grid.padding.bottom = kLandscapeBarHeight;
    }
}

SceneObject& LeagueView::AddToBar(const Template& part, int cups, float height) const {
    SceneObject& object = Instantiate(part, &_progressBar->Object());
    object.SetLocalPosition({_spaceMultiplier * static_cast<float>(cups), height, 0});
    return object;
}

void LeagueView::CreateNumbers() {
    const auto addNumber = [this](int cups) -> LeagueNumber& {
        auto& number = AddToBar(_numberPrefab, cups, _offsetYForNumber).Require<LeagueNumber>();
        number.text->text = std::to_string(cups);
        return number;
    };
    addNumber(0);
    for (const CupReward& step : _cupsConfig->cups) {
        LeagueNumber& number = addNumber(step.cups);
        // Having exactly the step's cups counts as achieved.
        if (PlayerCups() < step.cups) number.SetNotAchievedState();
    }
}

void LeagueView::CreateButtons() {
    // The list is emptied before it is filled again, so that card i keeps matching step i.
    for (LeagueRewardButton* card : std::exchange(_getRewardButtons, {})) {
        if (card) Destroy(card->Object());
    }
    for (int index = 0; const CupReward& step : _cupsConfig->cups) {
        SceneObject& object =
            AddToBar(IsVertical() ? _buttonPrefabVertical : _buttonPrefab, step.cups, _offsetYForButtons);
        object.name = "Step " + std::to_string(step.cups);
        auto& card = object.Require<LeagueRewardButton>();
        // The index is captured by value, so each card keeps the number of its own step.
        card.button->onClick.Subscribe(this, [this, index] { OnClick(index); });
        _getRewardButtons.emplace_back(card);
        ++index;
    }
}

void LeagueView::InitButtons() {
    const SavingsForSDKs& record = DataController::instance->savingsData;
    for (size_t i = 0; i < _getRewardButtons.size(); ++i) {
        const CupReward& step = _cupsConfig->cups[i];
        LeagueRewardButton& card = *_getRewardButtons[i];
        const bool isClaimed = IsClaimed(step, record);
        // A step of 50 cups can be claimed at 50 or 60 cups but not at 49, and an earlier claim
        // switches the button off whatever the cup count.
        card.button->interactable = record.cupsCount >= step.cups && !isClaimed;
        if (card.button->interactable) card.SetReady();
        if (isClaimed) card.SetClaimed();

        for (const LeaguePrize& prize : PrizesOf(step, *_cupsConfig, record)) {
            const bool isBlueprints = prize.kind == LeaguePrize::Kind::Blueprints;
            card.AddItem(IconOf(prize, step), prize.amount, !isBlueprints, isBlueprints);
        }
        if (const ModeCaption* caption = FindBy(kModeCaptions, &ModeCaption::mode, step.game_mode)) {
            card.AddModeItem(PictureOfMode(step.game_mode), caption->key);
        }
    }
}

void LeagueView::CreateCupPointer() {
    // The position given here is provisional: Init overwrites it with the capped one.
    _cupPointerOnScene =
        AddToBar(IsVertical() ? _cupPointerVertical : _cupPointer, PlayerCups(), _offsetYForCupPointer);
    if (IsVertical()) {
        _cupPointerOnScene->SetLocalEuler({0, 0, -90});
        _cupPointerOnScene->SetLocalScale({-1, 1, -1});
    }
    _cupPointerOnScene->GetInChildren<Label>()->text = std::to_string(PlayerCups());
}

Sprite LeagueView::IconOf(const LeaguePrize& prize, const CupReward& step) const {
    // The step must name a car that the database holds, as the entry is dereferenced directly. A
    // kind other than blueprints or money gets the diamond.
    if (prize.kind == LeaguePrize::Kind::Blueprints) {
        return DataController::instance->carsDatabase.Find(step.blueprints_for_car)->carIcon;
    }
    return prize.kind == LeaguePrize::Kind::Money ? _money : _diamond;
}

}  // namespace skidline
