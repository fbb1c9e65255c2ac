#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics.h"

namespace skidline {

class Canvas;
class CupsConfig;
class LeagueRewardButton;
class ProgressBarEntity;
class RewardParticlesController;
class ScrollView;
struct CupReward;
struct LeaguePrize;

/// The league screen: a bar on which the player's cups pass the steps, with a card to claim at each.
///
/// Its object also has an `AppearingDisappearing` in the alpha mode, added after this component so that the
/// screen can stay open at the start. The bar is measured in layout units, so it suits every window.
class LeagueView : public Component {
public:
    const skidline::CupsConfig* _cupsConfig = nullptr;
    Template _leagueAdsRequest;                     ///< Has a `LeagueAdsRequestWindow`.
    Template _progressBarEntity;                    ///< Has a `ProgressBarEntity`.
    Template _buttonPrefab, _buttonPrefabVertical;  ///< Have a `LeagueRewardButton`.
    Template _numberPrefab;                         ///< Has a `LeagueNumber`.
    Template _cupPointer, _cupPointerVertical;      ///< Hold a label for the player's cups.
    Ref<RewardParticlesController> _moneyParticles, _diamondsParticles, _blueprintsParticles;
    Sprite _money, _diamond;
    Ref<ScrollView> _scrollRect;
    /// The scrolled content: has a `GridLayout`, and its pivot rests at the screen's bottom left corner.
    Ref<SceneObject> _progressBarSlotParent;
    float _spaceMultiplier = 10;  ///< Layout units for each cup.
    float _speedToPosition = 10;  ///< Of scrolling by itself, pixels/s.
    int _ticketCountOnOpen = 2;   ///< Tickets that a mode starts with.
    bool _notAppearing = false;   ///< Stays shut at the start; may be set until the first frame ends.

    Event<> ViewUpdated;  ///< A step was claimed.

    /// Unlocks the step's mode, or opens its claim window. A step pays once; the screen may be shut.
    void OnClick(int index);
    /// Whether a step was claimable at the start, or after the last claim.
    bool HasRewards() const;
    const skidline::CupsConfig& CupsConfig() const { return *_cupsConfig; }
    void NotAppearing() { _notAppearing = true; }

    /// Scrolls to the first claimable card, or else to the player's cups.
    void StartDelayedSetPositionToReward() { StartSequence(DelayedSetPositionToReward()); }
    Sequence DelayedSetPositionToReward();
    /// Switches the screen off three frames from now.
    Sequence DelayedDisableObject();

private:
    static constexpr float _offsetYForButtons = 125;
    static constexpr float _offsetYForNumber = -7;
    static constexpr float _offsetYForCupPointer = -12;

    void OnStart() override { StartSequence(Start()); }
    Sequence Start();

    // Building the bar (league_view_bar.cpp)
    void Init();
    void CreateNumbers();
    void CreateButtons();
    void InitButtons();
    void CreateCupPointer();
    SceneObject& AddToBar(const Template& part, int cups, float height) const;
    Sprite IconOf(const LeaguePrize& prize, const CupReward& step) const;

    Vec3 GetTargetPosition();
    void InstanceSetPositionToReward();
    void StartSetPositionToReward();
    Sequence SetPositionToReward();

    void OpenClaimWindow(int index);
    void Collect(int index, int times);
    void Pay(const LeaguePrize& prize, const CupReward& step, int times) const;
    void OnCLaimed(int index);

    float _progressBarMultiplier = 1;
    int _lastFilledIndex = 0;
    Ref<Canvas> _canvasScaler;
    Ref<ProgressBarEntity> _progressBar;
    std::vector<Ref<LeagueRewardButton>> _getRewardButtons;
    Ref<LeagueRewardButton> _nearestActiveButton;
    Ref<SceneObject> _cupPointerOnScene;
    SequenceHandle scrolling;
};

}  // namespace skidline
