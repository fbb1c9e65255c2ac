#pragma once

#include <string>

#include "engine/scene/template.h"
#include "race/result/game_over_data.h"
#include "race/result/result_screen.h"

namespace skidline {

/// The older result screen: gears fly into the next car's bar, then the money may be doubled. No race starts
/// it, and the ad front does not report to it.
class GameOverUI : public ResultScreen {
public:
    // Gears
    Ref<View> gearsView;
    Ref<Label> gearsCount;
    Template coinTemplate;  ///< A view.
    Ref<SceneObject> coinSpawnPivot;
    Ref<SceneObject> coinFlyPosition;
    Ref<View> carProgressBlock;
    Ref<Image> carIconInProgress;

    // Money
    Ref<View> crashMoneyView;
    Ref<Label> moneyForCrash;
    Ref<View> placeMoneyView;
    Ref<Label> moneyForPosition;
    Ref<View> clameButton;    ///< Holds a button,
    Ref<View> clameX2Button;  ///< and so does this.
    Ref<Label> finalMoneyMultiplyer;
    Ref<SceneObject> adsIconClame2X;
    Ref<SceneObject> loadingIconClame2X;

    bool rewardedAdsUsed = false;

    void GameOverUIStart(const GameOverData& data);
    void ReceivingRewarded(const std::string& placement);

    // Buttons
    void ClameRewardButton();
    void ClameX2RewardButton();
    /// Developer shortcut: doubles the money without an ad.
    void ClameX2RewardButtonTEST();
    void TakeCarButton();
    void TakeCarPartButton();

private:
    const GameOverData& Outcome() const override { return gameOverData; }

    Sequence GameoverUICoorutine();
    Sequence GearsCoorutine();
    SceneObject& SpawnCoin();
    void CountGears();
    void DoubleMoney();
    Sequence WindowsAfterClame();

    GameOverData gameOverData;
    bool endOfNewCarWindowAnim = false;
};

}  // namespace skidline
