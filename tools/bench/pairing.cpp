// Runs this build's bench and another's in turn, so that the machine's drifts fall on both alike.

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>

#include <fmt/format.h>

#include "bench.h"
#include "driver/child_process.h"

namespace skidline::bench {
namespace {

/// The longest that one run of either build may take.
constexpr double kRunSeconds = 1800;

struct Figure {
    std::string unit;
    std::vector<double> values;
};

using Figures = std::map<std::string, Figure>;

/// Reads the `name: value unit` lines of a run's output into the figures.
void Read(const std::string& output, Figures& figures) {
    static const std::regex kLine(R"(^([a-z0-9_]+): ([0-9.]+) (\S+)$)");
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (!std::regex_match(line, match, kLine)) continue;
        Figure& figure = figures[match[1]];
        figure.unit = match[3];
        figure.values.push_back(std::stod(match[2]));
    }
}

void Run(const std::string& program, const std::vector<std::string>& arguments, Figures& figures) {
    std::vector<std::string> command{program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    test::ChildProcess run(command);
    const std::optional<int> ended = run.Wait(kRunSeconds);
    if (ended != 0)
        throw std::runtime_error(fmt::format(
            "{} {}", program, ended ? fmt::format("ended with {}", *ended) : std::string("did not end")));
    Read(run.Output(), figures);
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

std::string Spread(const Figure& figure) {
    const auto [low, high] = std::ranges::minmax(figure.values);
    return fmt::format("{:.3g} {} ({:.3g} to {:.3g})", Median(figure.values), figure.unit, low, high);
}

}  // namespace

void Pair(const std::string& other, const std::vector<std::string>& arguments, int pairs) {
    const std::string self = "/proc/self/exe";  // Even if a rebuild has replaced the file since.
    Figures these, those;
    for (int pair = 0; pair < pairs; ++pair) {
        // Each goes first in every other pair, so that neither always follows the other's load.
        const bool selfFirst = pair % 2 == 0;
        Run(selfFirst ? self : other, arguments, selfFirst ? these : those);
        Run(selfFirst ? other : self, arguments, selfFirst ? those : these);
        fmt::print(stderr, "pair {} of {} done\n", pair + 1, pairs);
    }
    fmt::print(
        "{} pairs, this build's median (lowest to highest), the other's, and the middle of the pairs' "
        "ratios:\n",
        pairs);
    for (const auto& [name, figure] : these) {
        const auto match = those.find(name);
        if (match == those.end() || match->second.values.size() != figure.values.size()) continue;
        std::vector<double> ratios;
        for (size_t i = 0; i < figure.values.size(); ++i)
            ratios.push_back(figure.values[i] / match->second.values[i]);
        const auto [low, high] = std::ranges::minmax(ratios);
        fmt::print("{}: {} against {}; ratio {:.3f} ({:.3f} to {:.3f})\n", name, Spread(figure),
                   Spread(match->second), Median(ratios), low, high);
    }
}

}  // namespace skidline::bench
