// Plays the game for a long time with nothing drawn, and exits non-zero if anything went wrong.

#include <algorithm>
#include <array>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "suites.h"

namespace skidline::soak {
namespace {

struct Suite {
    const char* name;
    bool (*run)(const Options&);
};

constexpr std::array kSuites{
    Suite{"races", RunRaces}, Suite{"unsteered", RunUnsteered}, Suite{"taps", RunTaps},
    Suite{"kills", RunKills}, Suite{"mutations", RunMutations}, Suite{"memory", RunMemory},
};

int Run(int argc, char** argv) {
    std::vector<std::string> known, chosen;
    for (const Suite& suite : kSuites) known.emplace_back(suite.name);
    Options options{.workers = std::max(1, static_cast<int>(std::thread::hardware_concurrency()))};

    CLI::App app("Races every level and tries to break the game.");
    app.add_option("suite", chosen, "The suites to run; all of them by default")->check(CLI::IsMember(known));
    app.add_flag("--quick", options.quick, "Run a short form");
    app.add_flag("--verbose", options.verbose, "Print a line for every run");
    app.add_option("--jobs", options.workers, "Processes at a time")->check(CLI::PositiveNumber);
    app.add_option("--only", options.only, "Race only the levels whose name contains this, such as Meadow");
    CLI11_PARSE(app, argc, argv);

    bool passed = true;
    for (const Suite& suite : kSuites) {
        if (!chosen.empty() && std::ranges::count(chosen, suite.name) == 0) continue;
        if (suite.run(options)) continue;
        fmt::print(stderr, "The suite \"{}\" failed\n", suite.name);
        passed = false;
    }
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace skidline::soak

int main(int argc, char** argv) {
    try {
        return skidline::soak::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
