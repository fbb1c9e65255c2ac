#pragma once

#include "engine/scene/component.h"
#include "race/result/game_over_data.h"

namespace skidline {

class DataController;
class GameOverUI;
class NewGameOverUI;

/// Turns a finished race into rewards and progress, starts the result screen, and pays what its ads earn.
class GameoverController : public Component {
public:
    Ref<NewGameOverUI> gameoverUINew;
    Ref<GameOverUI> gameoverUI;          ///< The older screen; never used.
    int carPartOpeningProcentStep = 25;  ///< What a car part gains in a race, per cent.

    GameOverData gameoverData;
    bool initialized = false;

    bool Initialize();
    /// Grants and saves everything that the race pays. Once for each race.
    void GameoverLogic(RaceData thisRaceData);
    // Two of its steps
    void OpenCarPart();
    void ChooseAdsRewardBonusToShow();

    // What the result screen's rewarded ads pay
    void ClameX2Reward();
    void ClameX2Templates();
    void ClameCarPart();
    /// Loads the same track again as a bonus race.
    void ReplayBonusLevel();

    /// Opens the next car if the player's gears reach its price.
    void AutoOpenCar();

private:
    void WithholdRewards();
    void NoteOutcome(const RaceData& race, int carRating);
    void AdvanceCarPart();
    void GrantRewards(int place);
    void GrantPodiumExtras(int place);
    void GrantBlueprints();
    void ReportFinish(const CarData& car, int carRating);

    Ref<DataController> gameData;
};

}  // namespace skidline
