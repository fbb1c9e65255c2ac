/*
 * Settles a finished race. It first notes the balances from before the race, then moves the car
 * part on and picks one offer, then pays, and then lets the result screen play it all back from
 * `gameoverData`. Later the screen calls back to pay a second share for an ad. `gameoverData` is
 * the shared state between the steps, and several of its members point into the player's savings,
 * so writing through them changes the saved progress. The order of the steps in `GameoverLogic`
 * matters, because later ones read what earlier ones have left.
 */
#include "race/result/gameover_controller.h"

#include "core/data_controller.h"
#include "core/record/saving_system.h"
#include "core/scenes_controller.h"
#include "engine/scene/time.h"
#include "race/result/gear_car_track.h"
#include "race/result/new_game_over_ui.h"
#include "services/analytics/analytic_event_controller.h"
#include "support/saturating.h"

namespace skidline {
namespace {

constexpr int kBonusRaceDiamonds = 10;
constexpr int kBonusBlueprints = 10;
constexpr size_t kMostChests = 3;
// An offer is due once its counter of races has passed these.
constexpr int kRacesBetweenMoneyOffers = 4, kRacesBetweenBlueprintOffers = 3;
/// `CompleteLevel` raises it to 0 in the same race.
constexpr int kJustOffered = -1;

// The lower bound matters: a place of 0 is no podium and must earn neither trophies nor a chest.
bool IsPodium(int place) {
    return place >= 1 && place <= 3;
}

}  // namespace

bool GameoverController::Initialize() {
    gameData = DataController::instance;
    initialized = true;
    return true;
}

void GameoverController::GameoverLogic(RaceData thisRaceData) {
    const int place = thisRaceData.playerPosition;
    // A copy: the blueprint bonus may hand the player another car.
    const CarData car = *gameData->GetCurrentCar();
    const int carRating = car.engineLevel + car.handlingLevel + car.nitroLevel + car.MaxRangRatingBonus();

    // Must come before any reward, since it records the old money, gears and gold cups from which
    // the screen counts up.
    NoteOutcome(thisRaceData, carRating);
    if (!SavingSystem::CanRecord()) return WithholdRewards();
    if (thisRaceData.inBonusLevel) {
        gameoverData.crystalsCount = kBonusRaceDiamonds;
        gameData->AddDiamonds(kBonusRaceDiamonds);
    } else {
        // Goes before the choice of the offer, because a part completed in this race takes
        // precedence over the money and blueprint offers.
        AdvanceCarPart();
        ChooseAdsRewardBonusToShow();
    }
    GrantRewards(place);
    // Started after `GrantRewards`, so that `trophiesCount` and the saved balance which the screen
    // shows are already final.
    if (gameoverUINew) gameoverUINew->GameOverUIStart();
    GrantPodiumExtras(place);
    ReportFinish(car, carRating);
}

// What could not be saved is not paid, nor is the race counted, and the result shows nothing won.
void GameoverController::WithholdRewards() {
    GameOverData& data = gameoverData;
    data.moneyForPosition = data.moneyForCrash = data.summMoney = 0;
    data.gears = 0;
    data.newGearsCount = data.lastGearsCount;
    data.rewardForAdsType = GameOverData::kNoOffer;
    if (gameoverUINew) gameoverUINew->GameOverUIStart();
}

// Reads `data.gears` without setting it, so the gears collected in the race must be in place
// before the call. The previous place goes into the money calculation and counts as 0 for a bonus
// race.
void GameoverController::NoteOutcome(const RaceData& race, int carRating) {
    SavingsForSDKs& record = gameData->savingsData;
    GameOverData& data = gameoverData;
    data.raceData = race;
    data.inBonusLevel = race.inBonusLevel;
    data.lastPlayerPosition = race.inBonusLevel ? 0 : record.GetCurrentLevelData().playerPosition;
    data.currentLevel = gameData->GetCurrentLevelConfig();
    data.raceCount = record.raceCount;
    data.levelDifficulty = NameOf(gameData->GetDifficulty(carRating));

    data.moneyForCrash = race.scoreForCrash;
    data.moneyForPosition = gameData->CalculateCurrencyForPosition(
        data.currentLevel, data.lastPlayerPosition, race.playerPosition, DataController::kMoney);
    data.summMoney = data.moneyForPosition + data.moneyForCrash;
    data.moneyBeforeReward = record.money;

    data.lastGearsCount = record.gears;
    // Widened to 64 bits before adding, so that a huge saved balance cannot overflow the sum
    // before it is brought back to the field's range.
    data.newGearsCount = Saturated(std::int64_t{record.gears} + data.gears);
    data.currentCarPrice = NextGearPrice(*gameData).value_or(0);
    data.goldCupsCountLast = record.goldCupsCount;
    data.bounsLevelNumber = record.currentBonusLevel;
}

void GameoverController::AdvanceCarPart() {
    OpenCarPart();
    gameoverData.openingProcentStep = carPartOpeningProcentStep;
    // Dereferenced even when `OpenCarPart` has chosen nothing, so `openingCarPart` must hold an
    // object from the start; an empty id marks it as no part.
    CarPartData& part = *gameoverData.openingCarPart;
    if (part.id.empty()) return;

    // A complete part becomes the player's only through `ClameCarPart`.
    gameoverData.isCarPartOpened = part.IsOwned();
    // The flag has to be taken before this reset, as the percentage no longer tells that the part
    // was completed. If the player then declines the part, its progress starts again from 0.
    if (gameoverData.isCarPartOpened) part.openingProcent = 0;
}

// Continues a part that is already under way, and picks a random untouched loot box part when
// there is none. With the default step of 25, a part at 50 goes to 75, and a fresh one goes from 0
// to 25.
void GameoverController::OpenCarPart() {
    std::shared_ptr<CarPartData> chosen;
    std::vector<std::shared_ptr<CarPartData>> candidates;
    for (const std::shared_ptr<CarPartData>& part : gameData->savingsData.carPartsData) {
        const CarPart* config = gameData->carPartsDatabase.Find(part->id);
        if (!config) continue;
        if (part->openingProcent == 0 && config->carOpneningType == CarPartOpeningType::LOOTBOX) {
            candidates.push_back(part);
        } else if (part->openingProcent > 0 && !part->IsOwned()) {
            part->openingProcent += carPartOpeningProcentStep;
            chosen = part;
        }
    }
    if (!chosen && !candidates.empty()) {
        chosen = Random().Pick(candidates);
        chosen->openingProcent += carPartOpeningProcentStep;
    }
    if (!chosen) return;

    // Find cannot come back empty here, because the loop has skipped the parts without a config.
    const CarPart& config = *gameData->carPartsDatabase.Find(chosen->id);
    // Shares the object in the savings rather than a copy, so the reset in `AdvanceCarPart`
    // reaches the saved part.
    gameoverData.openingCarPart = chosen;
    gameoverData.openedCarPartImage = config.carPartIcon;
    gameoverData.carPartType = config.carPartType;
}

// Picks at most one offer. With a money count of 5 and a blueprint count of 4, place 5 gets the
// money offer, while place 2 falls through to blueprints. Equal counts of 5 also give blueprints,
// since the money count must be the greater one. A completed car part leaves both counters alone,
// so the offer they had due waits for a later race.
void GameoverController::ChooseAdsRewardBonusToShow() {
    int& moneyCount = gameData->savingsData.extraMoneyCountUp;
    int& blueprintCount = gameData->savingsData.extraTemplatesCountUp;
    int& offer = gameoverData.rewardForAdsType;

    if (gameoverData.isCarPartOpened) {
        offer = GameOverData::kClaimCarPart;
    } else if (moneyCount > kRacesBetweenMoneyOffers && moneyCount > blueprintCount &&
               gameoverData.raceData.playerPosition >= 4) {
        offer = GameOverData::kDoubleMoney;
        moneyCount = kJustOffered;
        gameData->Save();
    } else if (blueprintCount > kRacesBetweenBlueprintOffers) {
        offer = GameOverData::kDoubleBlueprints;
        blueprintCount = kJustOffered;
        gameData->Save();

        gameoverData.templatesToAdd = kBonusBlueprints;
        const std::shared_ptr<CarData> car = gameData->GetNextCarForOpen();
        if (!car) return;
        gameoverData.carOpeningData = car;
        // Taken before the grant, so that the screen can count up from the old number.
        gameoverData.lastTemplatesCount = gameoverData.newTemplatesCount = car->amountOfTemplates;
        // The first ten blueprints are granted at once, whatever the player answers; the ad adds
        // the same number again.
        GrantBlueprints();
        gameData->cachedBlueprintsForMeta = kBonusBlueprints;
    } else {
        offer = GameOverData::kNoOffer;
    }
}

// Runs once in the race and again if the ad is watched, adding to the same running total. At a
// price of 50, a player with 35 reaches 45 and gets no car, and the ad's second ten make 55 and
// buy it.
void GameoverController::GrantBlueprints() {
    CarData& car = *gameoverData.carOpeningData;
    gameData->AddTemplatesForCar(gameoverData.templatesToAdd, car);
    AddSaturating(gameoverData.newTemplatesCount, gameoverData.templatesToAdd);
    if (gameoverData.newTemplatesCount >= car.carSettingsData.carPriceTemplate) {
        gameData->BuyCarForTemplates(car.id);
        gameoverData.isCarOpened = true;
    }
}

void GameoverController::GrantRewards(int place) {
    gameData->AddGears(gameoverData.gears);
    gameData->AddMoney(gameoverData.summMoney);
    gameData->CompleteLevel(place);
    // Gives 30, 20 and 10 trophies for places 1, 2 and 3.
    gameoverData.trophiesCount = IsPodium(place) ? 10 * (4 - place) : 0;
    gameData->CompleteGameModeLevel();
}

void GameoverController::GrantPodiumExtras(int place) {
    if (place == 1) gameData->achievementsSystem.UpdateAchievement(AchievementsTypes::firstPlace, 1);
    std::vector<ChestRarity>& chests = gameData->savingsData.rarityChests;
    // With three chests already waiting, a podium place adds none.
    if (IsPodium(place) && chests.size() < kMostChests) {
        chests.push_back(ChestRarity::Simple);
        gameData->Save();
    }
}

// Takes the copy of the car made before the rewards, so the event describes the car that was
// driven even if another has been handed out since.
void GameoverController::ReportFinish(const CarData& car, int carRating) {
    // The mode has moved on by now, so the event names its next level.
    const std::string& levelName = gameData->GetCurrentGameModeLevelConfig().sceneName;
    const RaceData& race = gameoverData.raceData;
    AnalyticEventController::LevelFinish(
        levelName, gameoverData.raceCount, NameOf(gameData->savingsData.difficulty), carRating,
        car.carSettingsData.carNarrativeName, race.playerPosition, gameoverData.summMoney, race.raceTime,
        gameData->CurrentGameMode->gameModeName);
}

// The race has already paid this sum once, so adding it again makes the double: 300 becomes 600 in
// total. Nothing here stops a second call; the screen's `Answer` lets each offer through once.
void GameoverController::ClameX2Reward() {
    if (SavingSystem::CanRecord()) gameData->AddMoney(gameoverData.summMoney);
}

void GameoverController::ClameX2Templates() {
    if (gameoverData.carOpeningData->id.empty() || !SavingSystem::CanRecord()) return;
    GrantBlueprints();
    // Keeps the number for the meta scene in step with the second grant, from 10 to 20.
    gameData->cachedBlueprintsForMeta *= 2;
}

void GameoverController::ClameCarPart() {
    if (SavingSystem::CanRecord()) gameData->OpenCarPart(gameoverData.openingCarPart->id, false);
}

void GameoverController::ReplayBonusLevel() {
    gameData->ReplayBonusLevel();
    // The name is passed as a string of its own, so the argument does not refer into
    // `CurrentGameMode` while the mode is being chosen.
    gameData->ChooseGameMode(std::string(gameData->CurrentGameMode->gameModeName));
    ScenesController::LoadGameModeScene(gameData->GetCurrentGameModeLevelConfig().sceneName);
}

void GameoverController::AutoOpenCar() {
    const std::shared_ptr<CarData> car = NextCarForGears(*gameData);
    if (!car) {
        gameoverData.isAllCarsOpened = true;
        return;
    }
    // Set before the price is checked, so the next car's picture is there even when the gears fall
    // short.
    if (const CarConfig* config = gameData->carsDatabase.Find(car->id))
        gameoverData.newCarImage = config->carIcon;
    const std::optional<int> price = NextGearPrice(*gameData);
    // Gears equal to the price are enough. Beyond the end of the price table no car is opened.
    if (!price || gameData->savingsData.gears < *price) return;
    gameoverData.isAllCarsOpened = false;
    gameoverData.isOpeningCar = true;
    gameData->OpenCar(car->id);
}

}  // namespace skidline
