#pragma once

#include <array>
#include <cstdint>

namespace skidline::test {

/// How a fair player goes through the game race after race.
struct CareerPlan {
    static constexpr int kMostRaces = 16;

    int races = 12;  ///< Main-mode races, at most `kMostRaces`.
    std::uint64_t seed = 1;
    bool portrait = false;
    int racesPerSitting = 4;  ///< After these the player puts the phone away until the next day.
};

/// The player's standing once the offers after a race are taken, before anything is spent.
struct CareerStanding {
    int place = 0;
    int money = 0, diamonds = 0, cups = 0;
    bool upgradeAffordable = false;  ///< Some upgrade of the current car, within its level's cap.
    bool modeOpen = false;           ///< Any mode beside the main one and the bonus races.
    int carsOwned = 0;
};

/// Plain data, so that it can cross from one process to another.
struct CareerReport {
    std::array<CareerStanding, CareerPlan::kMostRaces> afterRace{};
    int racesPlayed = 0;
    int upgradesBought = 0, carsBought = 0, chestsOpened = 0, giftsClaimed = 0, leagueSteps = 0;

    /// The first race, counting from 1, after which `reached` held; 0 for none.
    template <class Reached>
    int FirstRace(Reached reached) const {
        for (int race = 0; race < racesPlayed; ++race) {
            if (reached(afterRace.at(race))) return race + 1;
        }
        return 0;
    }
};

/// Starts a new install and plays the main mode through the real scenes: the first race from the start
/// screen, then the result screen, the meta scene and its race button. The player steers with the autopilot,
/// takes no ad, pays no real money, and between races claims what the meta scene offers (daily gifts, league
/// steps, chests) and spends as a sensible player would: a car when one can be had, else upgrades.
CareerReport PlayCareer(const CareerPlan& plan);

}  // namespace skidline::test
