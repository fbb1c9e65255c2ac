/*
 * Turns a finishing place into cups, best places, passed tournaments, adaptive difficulty and
 * payouts. `CompleteLevel` drives the bookkeeping, and its steps build on each other: the place
 * marks the level as passed, which can close the tournament, which can close the championship.
 * Payouts are only calculated here; `CalculateCurrencyForPosition` changes nothing. Championship
 * progress follows the player's selection, but `GetCurrentLevelConfig` reads one fixed level.
 */
#include "core/data_controller.h"
#include "core/platform_communication.h"
#include "engine/base/log.h"
#include "support/lists.h"
#include "support/saturating.h"

namespace skidline {
namespace {

constexpr int kLastPodiumPlace = 3;
constexpr int kRaceMoney = 250;
constexpr int kBonusRaceMoney = 500;

constexpr int kWinsToRaise = 3;
constexpr int kLossesToLower = 2;
constexpr int kMidPlacesToLower = 3;

int CupsForPlace(int place) {
    switch (place) {
        case 1: return 30;
        case 2: return 20;
        case 3: return 10;
        default: return 0;
    }
}

// Relies on the enumerators running from `EASY` as the lowest to `VERY_HARD` as the highest. A
// step beyond either end stays at that end.
Difficulty Shifted(Difficulty difficulty, int steps) {
    return std::clamp(static_cast<Difficulty>(static_cast<int>(difficulty) + steps), Difficulty::EASY,
                      Difficulty::VERY_HARD);
}

// Null when the selection points at nothing, as it does while no tournament is chosen.
auto* SelectedChampionship(auto& record) {
    // `auto&` accepts a const or a mutable record, and the result points to const or mutable data
    // to match.
    return ItemAt(record.championshipData, record.currentChampionshipData.currentChampionship);
}

auto* SelectedTournament(auto& record) {
    auto* championship = SelectedChampionship(record);
    return championship
               ? ItemAt(championship->tournamentsData, record.currentChampionshipData.currentTournament)
               : nullptr;
}

}  // namespace

void DataController::CompleteLevel(int newPlayerPosition) {
    AddSaturating(savingsData.raceCount, 1);
    // A bonus race counts as a race but gives no cups, moves no streak and records no place.
    if (!savingsData.inBonusLevel) {
        AddSaturating(savingsData.cupsCount, CupsForPlace(newPlayerPosition));
        AddSaturating(cachedCupsForMeta, CupsForPlace(newPlayerPosition));
        if (newPlayerPosition == 1) AddSaturating(savingsData.goldCupsCount, 1);
        AddSaturating(savingsData.extraMoneyCountUp, 1);
        AddSaturating(savingsData.extraTemplatesCountUp, 1);
        UpdateDifficulty(newPlayerPosition);
        RecordBestPlace(newPlayerPosition);
        // Has to follow `RecordBestPlace`, which may just have passed the tournament's last level.
        CloseCompletedTournament();
        // Comes last, so that gold cups won in this race already count towards the bonus race.
        OpenBonusLevel();
    }
    Save();
}

void DataController::RecordBestPlace(int place) {
    if (place < 1) return;  // A race ended by a developer has no place.
    LevelInTournamentData& level = savingsData.GetCurrentLevelData();
    // 0 means no place yet, and a lower place is better: 3 followed by 2 stores 2, and a later 4
    // changes nothing.
    if (level.playerPosition == 0 || level.playerPosition > place) {
        level.playerPosition = place;
        if (place == 1) AddSaturating(savingsData.goldCupsCount, 1);  // The first win ever counts twice.
    }
    // The stored place is no longer 0 here, so this holds only for a podium place. Testing
    // `levelPassed` sends the score only when the level is first passed.
    if (level.playerPosition <= kLastPodiumPlace && !level.levelPassed) {
        PlatformCommunication::SetLeaderboardScore("LevelCount", GetCurrentLevelConfig().levelIndex);
        level.levelPassed = true;
    }
}

void DataController::CloseCompletedTournament() {
    // Fetched before the selection is cleared below, because with an index of -1 the tournament
    // could no longer be found.
    TournamentData* tournament = SelectedTournament(savingsData);
    if (!tournament) return;

    CurrentChampionshipData& selection = savingsData.currentChampionshipData;
    if (IsTournamentCompleated()) {
        tournament->tournamentPassed = true;
        selection.currentTournament = -1;
    }
    // Reads the `tournamentPassed` flag set just above, so the two checks cannot change places.
    if (IsChampionshipCompleated()) {
        SelectedChampionship(savingsData)->championshipPassed = true;
        // After the last championship the selection stays where it is.
        if (ItemAt(savingsData.championshipData, selection.currentChampionship + 1))
            ++selection.currentChampionship;
    }
}

// Splits the whole amount into a quarter for finishing, two more for a first win and one for a
// first top-two place. With 250 the quarter is 62 and the remainder 2: a first race won pays 62 +
// 124 + 64 = 250, a first second place 126, a win after that 186, and a repeated win 62.
// Blueprints pay nothing below the podium, and an unknown currency pays 0.
int DataController::CalculateCurrencyForPosition(const LevelInTournamentConfig& levelConfig,
                                                 int lastRacePosition, int newRacePosition,
                                                 int currencyType) const {
    int whole = 0;
    if (currencyType == kMoney) whole = savingsData.inBonusLevel ? kBonusRaceMoney : kRaceMoney;
    if (currencyType == kBlueprints) whole = levelConfig.carTemplatesAmount;

    // A place of 0 lies outside every top, so a first result always counts as new.
    const auto inTop = [](int place, int count) { return place >= 1 && place <= count; };
    const auto newlyInTop = [&](int count) {
        return inTop(newRacePosition, count) && !inTop(lastRacePosition, count);
    };
    const int quarter = whole / 4;
    int paid = currencyType != kBlueprints || inTop(newRacePosition, kLastPodiumPlace) ? quarter : 0;
    if (newlyInTop(1)) paid += 2 * quarter;
    // The remainder of the division goes here, so that a win from nothing adds up to exactly the
    // whole.
    if (newlyInTop(2)) paid += quarter + whole % 4;
    return paid;
}

// Three wins raise the difficulty by one step; two places below the podium, or three second or
// third places, lower it. A win clears the other two streaks, but a loss leaves `midStreak` alone:
// two third places, a loss and another third place still lower it. A place of 0 changes no streak.
void DataController::UpdateDifficulty(int place) {
    SavingsForSDKs& record = savingsData;
    record.difficulty = SetDifficulty();
    const auto lowerAfter = [&](int streak, int limit) {
        // At the lowest difficulty the streaks are not reset and go on counting.
        if (streak < limit || record.difficulty == Difficulty::EASY) return;
        record.difficulty = Shifted(record.difficulty, -1);
        record.winStreak = record.loseStreak = record.midStreak = 0;
    };

    if (place > kLastPodiumPlace) {
        record.winStreak = 0;
        AddSaturating(record.loseStreak, 1);
        lowerAfter(record.loseStreak, kLossesToLower);
        return Save();
    }

    if (place == 1) {
        record.loseStreak = record.midStreak = 0;
        AddSaturating(record.winStreak, 1);
    } else if (place > 1) {
        AddSaturating(record.midStreak, 1);
    }
    if (record.winStreak >= kWinsToRaise) {
        record.difficulty = Shifted(record.difficulty, +1);
        record.winStreak = record.midStreak = 0;
    } else {
        lowerAfter(record.midStreak, kMidPlacesToLower);
    }
    Save();
}

Difficulty DataController::GetDifficulty(int playerCarRating) const {
    if (savingsData.inBonusLevel) {
        // An index outside the table falls back to the first bonus level.
        const LevelInTournamentConfig* level = ItemAt(bonusLevelsDatabase, savingsData.currentBonusLevel);
        return (level ? *level : bonusLevelsDatabase.at(0)).bonusLevelDifficulty;
    }
    // Subtracts in 64 bits, so that extreme ratings cannot overflow. For a hardness of 50, a
    // rating of 60 is easy, 59 down to 40 normal, 39 down to 30 hard, and 29 very hard.
    const std::int64_t shortfall = std::int64_t{GetCurrentLevelConfig().levelHardness} - playerCarRating;
    if (shortfall < -9) return Difficulty::EASY;
    if (shortfall <= 10) return Difficulty::NORMAL;
    return shortfall <= 20 ? Difficulty::HARD : Difficulty::VERY_HARD;
}

Difficulty DataController::SetDifficulty() const {
    return Shifted(savingsData.difficulty, 0);  // A save may hold any number.
}

void DataController::ChooseExtraCurrencies(int currencyType) {
    // The next race outside a bonus level adds 1 and brings the counter to 0.
    if (currencyType == kMoney) savingsData.extraMoneyCountUp = -1;
    if (currencyType == kBlueprints) savingsData.extraTemplatesCountUp = -1;
    Save();
}

// Gives 1 at or below the lower limit, -1 at or above the upper one and 0 between them.
int DataController::GetFailCount() const {
    if (savingsData.failCount <= minFailCount) return 1;
    return savingsData.failCount >= maxFailCount ? -1 : 0;
}

void DataController::FailCount(bool fail) {
    // The limits are inclusive, so the count can pass them by one change: with limits of 2 and -2,
    // a fail at 2 gives 4 and a success at -2 gives -3. A fail weighs twice as much as a success.
    if (fail && savingsData.failCount <= maxFailCount) savingsData.failCount += 2;
    if (!fail && savingsData.failCount >= minFailCount) savingsData.failCount -= 1;
    Save();
}

void DataController::ChooseChampionship(int championshipNumber) {
    savingsData.currentChampionshipData.currentChampionship = championshipNumber;
    // A tournament index has meaning only within its championship, so a new choice clears it.
    savingsData.currentChampionshipData.currentTournament = -1;
    Save();
}

void DataController::ChooseTournament(int tournamentNumber) {
    savingsData.currentChampionshipData.currentTournament = tournamentNumber;
    // Resets the level as well, and its `Save` stores both choices.
    ChooseLevelInTournament(0);
}

void DataController::ChooseLevelInTournament(int levelNumber) {
    savingsData.currentChampionshipData.currentLevel = levelNumber;
    Save();
}

void DataController::ChooseLevelInTournamentAutomatic() {
    if (const TournamentData* tournament = SelectedTournament(savingsData)) {
        const auto& levels = tournament->levelsInTournamentData;
        if (const auto* next = FindBy(levels, &LevelInTournamentData::levelPassed, false)) {
            // The distance from the start of the list is the level's index.
            return ChooseLevelInTournament(static_cast<int>(next - levels.data()));
        }
    }
    // Reached when no tournament is selected as well as when all its levels are passed; the
    // selected level stays as it was.
    Log::Error("The tournament has no level left to pass");
    Save();
}

const LevelInTournamentConfig& DataController::GetCurrentLevelConfig() const {
    return championatDatabase.championatsList.at(kFixedChampionshipIndex)
        .tournamentsList.at(kFixedChampionshipIndex)
        .levelsInTournament.at(kFixedChampionshipIndex);
}

bool DataController::IsTournamentCompleated() const {
    const TournamentData* tournament = SelectedTournament(savingsData);
    // `all_of` is true for an empty list, so a tournament without levels counts as completed.
    return tournament &&
           std::ranges::all_of(tournament->levelsInTournamentData, &LevelInTournamentData::levelPassed);
}

bool DataController::IsChampionshipCompleated() const {
    const ChampionshipData* championship = SelectedChampionship(savingsData);
    // Tournaments without levels are let through, since they would otherwise hold the championship
    // open until someone selected them.
    return championship && std::ranges::all_of(championship->tournamentsData, [](const TournamentData& each) {
               return each.tournamentPassed || each.levelsInTournamentData.empty();
           });
}

}  // namespace skidline
