#pragma once

#include <memory>
#include <string>

#include "core/config/level_tables.h"
#include "core/record/progress_data.h"
#include "race/race_data.h"

namespace skidline {

/// The outcome of a finished race, for the result screen. Its records are never null: where the race has
/// none, they are empty ones, with an empty id.
struct GameOverData {
    /// The values of `rewardForAdsType`.
    enum AdOffer { kNoOffer = -1, kDoubleMoney, kDoubleBlueprints, kClaimCarPart };

    std::shared_ptr<CarData> carOpeningData = std::make_shared<CarData>();  ///< Got the blueprint bonus.
    int lastPlayerPosition = 0;  ///< The best place before this race; 0 for none, and in a bonus race.
    RaceData raceData;
    LevelInTournamentConfig currentLevel;
    int raceCount = 0;  ///< Before this race was counted.
    std::string levelDifficulty;

    int carPartOpeningProcent = 0;  ///< Not used.
    bool isCarPartOpened = false;   ///< The part reached 100 % and may be claimed; its record is back at 0.
    std::shared_ptr<CarPartData> openingCarPart =
        std::make_shared<CarPartData>();  ///< Advanced in this race.
    Sprite openedCarPartImage;
    CarPartObjectType carPartType = CarPartObjectType::WHEEL;
    int openingProcentStep = 0;

    int templatesToAdd = 0;  ///< Blueprints of the bonus.
    int moneyForPosition = 0;
    int moneyForCrash = 0;
    int summMoney = 0;
    int gears = 0;  ///< What a race pays; set by the template.
    int lastGearsCount = 0;
    int newGearsCount = 0;
    int lastTemplatesCount = 0;  ///< Blueprints of `carOpeningData` before the bonus,
    int newTemplatesCount = 0;   ///< and after it and its doubling.
    bool isCarOpened = false;    ///< They completed the car.
    int currentCarPrice = 0;     ///< Gears for the next car; 0 beyond the price table.

    // Only `AutoOpenCar` sets these three.
    bool isOpeningCar = false;
    Sprite newCarImage;
    bool isAllCarsOpened = false;

    int rewardForAdsType = kNoOffer;
    int goldCupsCountLast = 0;  ///< Before this race.
    int bounsLevelNumber = 0;
    bool inBonusLevel = false;
    int moneyBeforeReward = 0;
    int trophiesCount = 0;  ///< The cups that the place earned.
    int crystalsCount = 0;  ///< The diamonds of a bonus race.
};

}  // namespace skidline
