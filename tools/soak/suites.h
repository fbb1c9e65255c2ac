#pragma once

#include <string>

namespace skidline::soak {

struct Options {
    bool quick = false;    ///< A short form, for a first look.
    bool verbose = false;  ///< A line for every run, on the error stream.
    int workers = 1;       ///< Processes at a time.
    std::string only;      ///< Races only the levels whose name contains this.
};

// A suite prints its figures, one `name: value` a line, and returns whether it passed.

/// Every level of every mode, with 20 seeds across the four difficulties.
bool RunRaces(const Options& options);
/// Every level of every mode, by a player who holds the gas and never steers.
bool RunUnsteered(const Options& options);

/// A fair player's first races from a new install, over several seeds: when the economy's milestones come.
bool RunCareer(const Options& options);

}  // namespace skidline::soak
