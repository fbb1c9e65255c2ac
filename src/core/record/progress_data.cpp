/*
 * Works out a car's upgrade limits and rating, and pairs each nested record's fields with their
 * keys in the save file. The keys are separate from the members' names: a member may be renamed,
 * but its key has to stay for existing saves to match.
 */
#include "core/record/progress_data.h"

#include <array>

#include "engine/base/log.h"
#include "support/record_json.h"
#include "support/saturating.h"

namespace skidline {
namespace {

constexpr std::string_view kNoImage = "{}";
// The first entry belongs to `maxRang` 1 and the last to 9, hence the `rang - 1` in the lookup.
constexpr std::array kRatingBonusByRang{20, 45, 160, 226, 340, 999, 9'999, 29'900, 299'900};

}  // namespace

int CarData::GetMaxImprLevel() const {
    // The first two levels have their own values because the formula below would give -4 and 4 for
    // them. Zero and negative levels also get 2.
    if (carLevel <= 1) return 2;
    if (carLevel == 2) return 6;
    // Level 3 gives 12 and level 4 gives 20. The product is taken in 64 bits, as a very large
    // `carLevel` would overflow an int before it could be limited.
    return Saturated(8 * std::int64_t{carLevel} - 12);
}

int CarData::MaxImprLevel() const {
    // One above the highest level an upgrade may reach: 13 at car level 3.
    return Saturated(std::int64_t{GetMaxImprLevel()} + 1);
}

int CarData::MaxRangRatingBonus() const {
    const int rang = carSettingsData.maxRang;
    if (rang >= 1 && rang <= std::ssize(kRatingBonusByRang)) return kRatingBonusByRang[rang - 1];
    Log::Error("Невозможный MaxRang - {}", rang);
    // The rating is then just the sum of the three upgrade levels.
    return 0;
}

int CarData::Rating() const {
    // Levels 5, 4 and 3 with a `maxRang` of 3 give 12 + 160 = 172. The bonus follows the
    // configured `maxRang`, not `currentRang`. Widening the first term makes the whole sum 64-bit.
    return Saturated(std::int64_t{engineLevel} + handlingLevel + nitroLevel + MaxRangRatingBonus());
}

void CarData::Describe(RecordFields& field) {
    field("carTechName", carTechName);
    field("id", id);
    field("openingProcent", openingProcent);
    field("carSettingsData", carSettingsData);
    field("engineLevel", engineLevel);
    field("handlingLevel", handlingLevel);
    field("nitroLevel", nitroLevel);
    field("carLevel", carLevel);
    field("currentRang", currentRang);
    field("amountOfTemplates", amountOfTemplates);
}

void CarPartData::Describe(RecordFields& field) {
    field("id", id);
    field("carPartName", carPartName);
    field("openingProcent", openingProcent);
}

void LevelData::Describe(RecordFields& field) {
    field("levelPassed", levelPassed);
}

void LevelInTournamentData::Describe(RecordFields& field) {
    field("sceneName", sceneName);
    field("playerPosition", playerPosition);
    field("levelPassed", levelPassed);
}

void TournamentData::Describe(RecordFields& field) {
    field("tournamentName", tournamentName);
    field("playerPosition", playerPosition);
    field("tournamentPassed", tournamentPassed);
    field("levelsInTournamentData", levelsInTournamentData);
}

void ChampionshipData::Describe(RecordFields& field) {
    field("championshipName", championshipName);
    field("playerPosition", playerPosition);
    field("championshipPassed", championshipPassed);
    field("tournamentsData", tournamentsData);
}

void CurrentChampionshipData::Describe(RecordFields& field) {
    field("currentChampionship", currentChampionship);
    field("currentTournament", currentTournament);
    field("currentLevel", currentLevel);
}

void PlayerCustomizationConfig::Describe(RecordFields& field) {
    field("wheelId", wheelId);
    field("capotCarPartId", capotCarPartId);
    field("roofCarPartId", roofCarPartId);
    field("colorId", colorId);
}

void AchievementData::Describe(RecordFields& field) {
    field("achieventName", achieventName);
    field("achieventType", achieventType);
    field("currentValue", currentValue);
    field("opened", opened);
}

void GameModeProgress::Describe(RecordFields& field) {
    field("modeIndex", modeIndex);
    field("currentLevelIndex", currentLevelIndex);
    field("completedLevels", completedLevels);
    field("gameModeName", gameModeName);
    field("gameModeNarrativeName", gameModeNarrativeName);
    // The sprites are not handed over: a fixed text stands under their keys.
    field.Placeholder("gameModeImage", kNoImage);
    field.Placeholder("gameModeTicketImage", kNoImage);
    field("requiredCups", requiredCups);
}

}  // namespace skidline
