/*
 * Looks up entries of the player record and lists its fields for the save file. The lookups return
 * shared pointers to the record's own entries, or null when nothing matches, so a change made
 * through one is part of the next save.
 */
#include "core/record/savings_for_sdks.h"

#include "support/lists.h"
#include "support/record_json.h"

namespace skidline {

// One fixed index picks the championship, the tournament in it and the level in that;
// `currentChampionshipData` plays no part. Each list must be longer than the index, or `at` throws
// `std::out_of_range`. The reference can dangle once `InitChampionships` resizes the lists, so
// don't keep it across that call.
LevelInTournamentData& SavingsForSDKs::GetCurrentLevelData() {
    return championshipData.at(kFixedChampionshipIndex)
        .tournamentsData.at(kFixedChampionshipIndex)
        .levelsInTournamentData.at(kFixedChampionshipIndex);
}

// The pointer keeps the car alive even after it is erased from the list, but changes made to it
// then no longer reach the record.
std::shared_ptr<CarData> SavingsForSDKs::FindCar(std::string_view id) const {
    return FindEntry(carsData, &CarData::id, id);
}

std::shared_ptr<CarPartData> SavingsForSDKs::FindCarPart(std::string_view id) const {
    return FindEntry(carPartsData, &CarPartData::id, id);
}

// Look the mode up again after another record is loaded: an older pointer still leads to the
// replaced record's entry.
std::shared_ptr<GameModeProgress> SavingsForSDKs::FindGameMode(std::string_view gameModeName) const {
    return FindEntry(gameModesProgress, &GameModeProgress::gameModeName, gameModeName);
}

// A member without a line here is not saved.
void SavingsForSDKs::Describe(RecordFields& field) {
    field("playTime", playTime);
    field("idSave", idSave);
    field("isFirstSession", isFirstSession);
    field("language", language);
    field("promptDone", promptDone);
    field("newPlayerName", newPlayerName);
    field("openLevels", openLevels);
    field("raceCount", raceCount);
    field("money", money);
    field("diamonds", diamonds);
    field("gears", gears);
    field("currentLevel", currentLevel);
    field("currentCar", currentCar);
    field("openedCars", openedCars);
    // Nested records are described under their own keys, so these levels don't clash with the
    // `engineLevel` and `nitroLevel` of a `CarData`.
    field("engineLevel", engineLevel);
    field("controlLevel", controlLevel);
    field("nitroLevel", nitroLevel);
    field("failCount", failCount);
    field("difficulty", difficulty);
    field("winStreak", winStreak);
    field("loseStreak", loseStreak);
    field("midStreak", midStreak);
    field("moneyForAdsLevel", moneyForAdsLevel);
    field("moneyForAdsRang", moneyForAdsRang);
    field("templatesForAdsLevel", templatesForAdsLevel);
    field("templatesForAdsRang", templatesForAdsRang);
    field("extraMoneyCountUp", extraMoneyCountUp);
    field("extraTemplatesCountUp", extraTemplatesCountUp);
    field("inBonusLevel", inBonusLevel);
    field("currentBonusLevel", currentBonusLevel);
    field("goldCupsCount", goldCupsCount);
    field("cupsCount", cupsCount);
    field("claimedCapRewards", claimedCapRewards);
    // A ticket count can be -1, `kModeLocked`, so it must stay signed. `kTicketedModes` points at
    // these members and their `Ads` twins, except for the `descentModTickets` pair.
    field("modTicketsWithThePolice", modTicketsWithThePolice);
    field("modWithBladesOnTheWayTickets", modWithBladesOnTheWayTickets);
    field("nitroModTickets", nitroModTickets);
    field("descentModTickets", descentModTickets);
    field("bigFootsModTickets", bigFootsModTickets);
    field("modTicketsWithThePoliceAds", modTicketsWithThePoliceAds);
    field("modWithBladesOnTheWayTicketsAds", modWithBladesOnTheWayTicketsAds);
    field("nitroModTicketsAds", nitroModTicketsAds);
    field("descentModTicketsAds", descentModTicketsAds);
    field("bigFootsModTicketsAds", bigFootsModTicketsAds);
    field("rarityChests", rarityChests);
    field("moneyChestRewardCounter", moneyChestRewardCounter);
    field("diamondsChestRewardCounter", diamondsChestRewardCounter);
    field("blueprintsChestRewardCounter", blueprintsChestRewardCounter);
    field("ticketsChestRewardCounter", ticketsChestRewardCounter);
    field("carPartChestRewardCounter", carPartChestRewardCounter);
    // A level is stored without a name or id, so its position in this list is all that identifies
    // it.
    field("levelsData", levelsData);
    field("carsData", carsData);
    field("carPartsData", carPartsData);
    field("championshipData", championshipData);
    field("currentChampionshipData", currentChampionshipData);
    field("playerCustomization", playerCustomization);
    field("achievementData", achievementData);
    // Stored in the order of `modeIndex` once `SyncGameModesWithSavings` has sorted the list.
    field("gameModesProgress", gameModesProgress);
}

}  // namespace skidline
