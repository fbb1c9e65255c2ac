/*
 * Plays a career for each seed, spread over workers, and checks how soon the median player gets an
 * upgrade, a mode and a second car. A seed without a report counts as a failure and is left out of
 * the medians. The figures go to standard output, and failures and the detail of each seed to the
 * error stream. The run passes only if no seed failed and the three medians meet their targets.
 */
#include "driver/career.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "suites.h"
#include "workers.h"

namespace skidline::soak {
namespace {

using test::CareerReport;
using test::CareerStanding;

constexpr int kRaces = 12, kQuickRaces = 6;
constexpr int kSeeds = 8, kQuickSeeds = 2;

/// The targets: the last race by which each must have happened, for the median player.
constexpr int kUpgradeBy = 2, kModeBy = 5 + 1, kSecondCarBy = 10 + 1;

/// Never reached counts as one past the end, so that it fails its target.
int Median(std::vector<int> races, int never) {
    // Races count from 1, so 0 is free to mean that it did not happen.
    for (int& race : races) race = race == 0 ? never : race;
    std::ranges::sort(races);
    // An even count takes the upper of the middle two: 2, 3, 5, 13 gives 5. The list is empty when
    // every seed failed.
    return races.empty() ? never : races[races.size() / 2];
}

}  // namespace

bool RunCareer(const Options& options) {
    const int races = options.quick ? kQuickRaces : kRaces;
    const int seeds = options.quick ? kQuickSeeds : kSeeds;
    const std::vector<std::optional<CareerReport>> reports =
        Spread(static_cast<size_t>(seeds), options.workers, [&](size_t seed) {
            // Seeds count from 1, as in the messages below, and every second one plays upright.
            return test::PlayCareer({.races = races, .seed = seed + 1, .portrait = seed % 2 == 1});
        });

    std::vector<int> upgrade, mode, car;
    int failures = 0;
    for (size_t i = 0; i < reports.size(); ++i) {
        if (!reports[i]) {
            fmt::print(stderr, "career seed {}: crashed or logged an error\n", i + 1);
            ++failures;
            continue;
        }
        const CareerReport& report = *reports[i];
        upgrade.push_back(report.FirstRace([](const CareerStanding& s) { return s.upgradeAffordable; }));
        mode.push_back(report.FirstRace([](const CareerStanding& s) { return s.modeOpen; }));
        car.push_back(report.FirstRace([](const CareerStanding& s) { return s.carsOwned >= 2; }));
        if (!options.verbose) continue;
        std::vector<int> places;
        places.reserve(report.racesPlayed);
        for (int race = 0; race < report.racesPlayed; ++race)
            places.push_back(report.afterRace.at(race).place);
        // Standings count from 0, so the one after race 12 is at 11. A report must hold at least
        // one race.
        const CareerStanding& last = report.afterRace.at(report.racesPlayed - 1);
        fmt::print(
            stderr,
            "career seed {}: places {}, upgrade {} mode {} car {}; bought {} upgrades {} cars; {} chests, "
            "{} gifts, {} league steps; money {} diamonds {} cups {}\n",
            i + 1, fmt::join(places, " "), upgrade.back(), mode.back(), car.back(), report.upgradesBought,
            report.carsBought, report.chestsOpened, report.giftsClaimed, report.leagueSteps, last.money,
            last.diamonds, last.cups);
    }

    const int never = races + 1;
    const int firstUpgrade = Median(upgrade, never), firstMode = Median(mode, never),
              secondCar = Median(car, never);
    fmt::print("career_players: {}\nfirst_upgrade_race: {}\nfirst_mode_race: {}\nsecond_car_race: {}\n",
               upgrade.size(), firstUpgrade, firstMode, secondCar);
    // What the last player holds: medians too.
    std::vector<int> money, diamonds, cups;
    for (const auto& report : reports) {
        if (!report) continue;
        const CareerStanding& last = report->afterRace.at(report->racesPlayed - 1);
        money.push_back(last.money);
        diamonds.push_back(last.diamonds);
        cups.push_back(last.cups);
    }
    // Passing 0 as the second argument leaves a balance of zero as it is.
    fmt::print("final_money: {}\nfinal_diamonds: {}\nfinal_cups: {}\n", Median(money, 0), Median(diamonds, 0),
               Median(cups, 0));
    // The smaller limit matters in a quick run. With 6 races never is 7, which would meet the
    // second car's target of 11; min lowers that to 6, so it fails. The upgrade's target of 2 is
    // below both lengths and needs no such limit.
    return failures == 0 && firstUpgrade <= kUpgradeBy && firstMode <= std::min(kModeBy, never - 1) &&
           secondCar <= std::min(kSecondCarBy, never - 1);
}

}  // namespace skidline::soak
