// Measures eight-car races on every track, and prints the worst of each figure with a line on what it times.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "bench.h"
#include "driver/virtual_display.h"
#include "engine/base/assets.h"

namespace skidline::bench {
namespace {

// Turns the command line into one of three runs: measuring in this process, one drawn race on
// behalf of a parent process, or a comparison of two builds. A measuring run makes one
// TrackFigures for each track, fills it stage by stage (undrawn races, drawn races, the cost of
// more cars) and only then prints. Tracks go to the error stream one line each, while the worst
// figures go to standard output as `name: value unit`, the form that Pair reads back from both
// builds. Options decides which stages run, and the printing asks it the same questions, so
// nothing unmeasured is printed. Failures travel as exceptions up to main.
constexpr int kManyDrivers = 20;
/// Each a race with many cars and then one with eight.
constexpr int kCostPairs = 3;
/// Races of each track, taken in rounds over all tracks.
constexpr int kSimulationRounds = 5;

// The names that --only accepts. WantsDrawn takes each name here for a drawn race's figure apart
// from the two it excludes, so a new figure that needs no window has to be excluded there too.
// Pair recognises names made of lower-case letters, digits and underscores.
constexpr std::array<const char*, 9> kFigureNames{
    "simulation_speed", "frame_rate",  "peak_memory",  "track_load", "warm_reload",
    "median_frame",     "worst_frame", "cost_20_cars", "frame_cpu",
};

struct Options {
    // An empty `only` stands for all figures, and empty `tracks` for all known tracks.
    std::vector<std::string> tracks, only;
    int rounds = kSimulationRounds;
    std::string against;  ///< Another build's bench, to run in turn with this one.
    int pairs = 5;
    std::string drawnRace;  ///< Set in a process that `RaceDrawn` started.
    bool toTheFlag = false;

    bool Wants(std::string_view figure) const { return only.empty() || std::ranges::count(only, figure) > 0; }
    // Decides whether a display and further processes are needed at all: `--only cost_20_cars`
    // gives false, `--only cost_20_cars,track_load` gives true.
    bool WantsDrawn() const {
        return std::ranges::any_of(kFigureNames, [this](std::string_view figure) {
            return figure != "simulation_speed" && figure != "cost_20_cars" && Wants(figure);
        });
    }
};

// One track's results. A stage that was not asked for leaves its fields at zero or empty, so check
// Options before reading them.
struct TrackFigures {
    std::string track;
    double simulationSpeed = 0;  ///< Times real time, the middle of the rounds.
    // Speeds like the one above, not durations: the slowest race is the lowest number.
    double slowestRace = 0, fastestRace = 0;
    double manyCarsCost = 0;  ///< Processor time of the simulation with 20 cars over that with 8.
    // Filled by MeasureDrawn for all tracks or for none; PrintWorst dereferences it on the
    // strength of WantsDrawn alone.
    std::optional<DrawnRace> drawn;
};

/// A race takes under a second, and this machine's other work can slow it for several seconds at a time. The
/// same seed plays the same race each time, so the middle of a track's races, taken far apart, is its own
/// cost.
void MeasureSimulation(std::vector<TrackFigures>& figures, int rounds) {
    // Indexed like `figures`, one list of speeds a track.
    std::vector<std::vector<double>> speeds(figures.size());
    // The rounds are the outer loop, which is what sets a track's races apart: two tracks in three
    // rounds run as A B A B A B.
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < figures.size(); ++i) speeds[i].push_back(SimulationSpeed(figures[i].track));
    }
    for (size_t i = 0; i < figures.size(); ++i) {
        std::ranges::sort(speeds[i]);
        // Needs at least one round, which the check on --rounds ensures. Five races give index 2,
        // the true middle; four also give index 2, the faster of the two in the middle, with no
        // averaging.
        figures[i].simulationSpeed = speeds[i][speeds[i].size() / 2];
        figures[i].slowestRace = speeds[i].front();
        figures[i].fastestRace = speeds[i].back();
    }
}

/// A slow stretch of the machine that begins between the two races of a pair sets that pair's ratio; the
/// middle of a few pairs is the simulation's own.
double ManyCarsCost(const std::string& track) {
    std::array<double, kCostPairs> ratios{};
    for (double& ratio : ratios)
        ratio = SimulationCost(track, kManyDrivers) / SimulationCost(track, kDrivers);
    // Puts just the middle element in its sorted place, which is enough here: ratios of 2.6, 2.4
    // and 3.1 leave 2.6 at index 1.
    std::ranges::nth_element(ratios, ratios.begin() + kCostPairs / 2);
    return ratios[kCostPairs / 2];
}

/// One process a track, one after another so that none slows another; then a race to the flag on the
/// track that held the most memory, unless that was the only one and already raced to the flag.
void MeasureDrawn(std::vector<TrackFigures>& figures, const Options& options) {
    // Declared out here so that a virtual display outlives all the races below. It is started only
    // if the environment names no display.
    std::optional<test::VirtualDisplay> display;
    if (!std::getenv("DISPLAY")) {
        display.emplace();
        if (!display->IsUp()) throw std::runtime_error("No display, and Xvfb cannot be started");
    }
    // With a single track there is nothing to choose between, so its one race goes to the flag at
    // once and gives all the figures.
    const bool alone = figures.size() == 1 && options.Wants("peak_memory");
    // Fills `drawn` for each track before the search below dereferences it.
    for (TrackFigures& each : figures) each.drawn = RaceDrawn(each.track, alone);
    if (!options.Wants("peak_memory") || alone) return;
    TrackFigures& fullest = *std::ranges::max_element(
        figures, {}, [](const TrackFigures& each) { return each.drawn->peakMegabytes; });
    // Just the peak is taken over from this second race. The frame and load figures stay those of
    // the first, so that they remain comparable with the other tracks'.
    const DrawnRace whole = RaceDrawn(fullest.track, true);
    fullest.drawn->peakMegabytes = whole.peakMegabytes;
    fullest.drawn->toTheFlag = true;
}

// Builds the whole line before printing it. Each part ends in a comma, and the last comma becomes
// the line break; there is one to replace because --only accepts known names alone, so at least
// one part is added.
void PrintTrack(const TrackFigures& each, const Options& options) {
    std::string line = each.track + ":";
    if (options.Wants("simulation_speed"))
        line += fmt::format(" {:.0f} x ({:.0f} to {:.0f}),", each.simulationSpeed, each.slowestRace,
                            each.fastestRace);
    // Asks whether the race was run, not which of its figures were wanted: with `--only
    // track_load` the frame and memory figures still appear on this line.
    if (const std::optional<DrawnRace>& drawn = each.drawn) {
        line += fmt::format(
            " {:.1f} fps over {} frames, {:.2f} s to the first frame of the race and {:.3f} s to load it "
            "again, "
            "frames {:.2f} ms median ({:.2f} ms a frame, on average, of the main thread before the drawing) "
            "and {:.1f} ms worst "
            "while {} props broke and {} saves were made (the worst with {}), {:.0f} MB at the most {},",
            drawn->framesPerSecond, drawn->frames, drawn->coldLoad, drawn->warmReload, drawn->medianFrame,
            drawn->meanFrameCpu, drawn->worstFrame, drawn->propsBroken, drawn->saves, drawn->worstFrameHad,
            drawn->peakMegabytes, drawn->toTheFlag ? "up to the flag" : "up to the end of the frames timed");
    }
    if (options.Wants("cost_20_cars"))
        line += fmt::format(" 20 cars cost {:.2f} times 8,", each.manyCarsCost);
    line.back() = '\n';
    fmt::print(stderr, "{}", line);
}

// Gives the track with the greatest key, the first of them on a tie. Where a low figure is the bad
// one the caller negates it: of speeds 40 and 55, -40 is the greater, so the track at 40 is
// returned. The list must not be empty, and the result refers into it.
template <class Key>
const TrackFigures& Worst(const std::vector<TrackFigures>& figures, Key key) {
    return *std::ranges::max_element(figures, {}, key);
}

/// The figures, one `name: value unit` a line, each followed by a line on what it times.
void PrintWorst(const std::vector<TrackFigures>& figures, const Options& options) {
    // Drops the figures that were not asked for, so the drawn block below can work out all of its
    // own without checking each. The explanation is indented, which keeps Pair from reading it as
    // a figure.
    const auto print = [&](std::string_view name, std::string value, const std::string& what) {
        if (options.Wants(name)) fmt::print("{}: {}\n    {}\n", name, value, what);
    };
    if (options.Wants("simulation_speed")) {
        const TrackFigures& slowest =
            Worst(figures, [](const TrackFigures& each) { return -each.simulationSpeed; });
        print("simulation_speed", fmt::format("{:.0f} x", slowest.simulationSpeed),
              fmt::format(
                  "race seconds after the countdown over wall seconds, eight cars, nothing drawn: {} on "
                  "the slowest track, {}",
                  options.rounds == 1 ? "one race" : fmt::format("the middle of {} races", options.rounds),
                  slowest.track));
    }
    // The same test that made Run call MeasureDrawn, so each track has its drawn race here.
    if (options.WantsDrawn()) {
        // The return type is spelled out to hand back a reference; a plain lambda would copy the
        // whole DrawnRace at each call.
        const auto drawn = [](const TrackFigures& each) -> const DrawnRace& { return *each.drawn; };
        const TrackFigures& slowest =
            Worst(figures, [&](const auto& each) { return -drawn(each).framesPerSecond; });
        print(
            "frame_rate", fmt::format("{:.1f} fps", drawn(slowest).framesPerSecond),
            fmt::format("frames shown a second by the game's own loop in a real 1280x720 window, pacing off, "
                        "{:.0f} s from {:.0f} s after the green light, autopiloted: the slowest track, {}",
                        kStretchSeconds, kStretchStartSeconds, slowest.track));
        // Peaks taken mid-race count as zero, since they cover less than a whole race. A track
        // that held 900 MB up to the timed frames cannot be reported in place of the one raced to
        // the flag.
        const TrackFigures& fullest = Worst(
            figures, [&](const auto& each) { return drawn(each).toTheFlag ? drawn(each).peakMegabytes : 0; });
        print("peak_memory", fmt::format("{:.0f} MB", drawn(fullest).peakMegabytes),
              fmt::format(
                  "the most resident memory of one game process from its launch through a drawn race to "
                  "the flag, on the track that held most mid-race, {}",
                  fullest.track));
        const TrackFigures& longest = Worst(figures, [&](const auto& each) { return drawn(each).coldLoad; });
        print("track_load", fmt::format("{:.2f} s", drawn(longest).coldLoad),
              fmt::format("from launching a new game process on a new data folder to the race's first frame, "
                          "through the start screen; the page cache is left as it is: the slowest track, {}",
                          longest.track));
        const TrackFigures& reload = Worst(figures, [&](const auto& each) { return drawn(each).warmReload; });
        print(
            "warm_reload", fmt::format("{:.3f} s", drawn(reload).warmReload),
            fmt::format("from asking for the track raced to the first frame of its second load, in the same "
                        "process: the slowest track, {}",
                        reload.track));
        // The worst frame is judged against its own track's median.
        const TrackFigures& jolted = Worst(
            figures, [&](const auto& each) { return drawn(each).worstFrame / drawn(each).medianFrame; });
        print("median_frame", fmt::format("{:.2f} ms", drawn(jolted).medianFrame),
              fmt::format(
                  "from one shown frame to the next, mid-race as for frame_rate, on the track whose worst "
                  "frame is the most times its median, {}",
                  jolted.track));
        print(
            "worst_frame", fmt::format("{:.1f} ms", drawn(jolted).worstFrame),
            fmt::format("the longest of those frames, every one timed, with the record saved as in play and "
                        "never waited for, on {} ({} saves, {} props broken)",
                        jolted.track, drawn(jolted).saves, drawn(jolted).propsBroken));
        const TrackFigures& busiest =
            Worst(figures, [&](const auto& each) { return drawn(each).meanFrameCpu; });
        print("frame_cpu", fmt::format("{:.2f} ms", drawn(busiest).meanFrameCpu),
              fmt::format(
                  "the main thread's processor time a frame outside drawing and showing, from one frame "
                  "shown to the start of the next one's drawing, the mean over those frames: the busiest "
                  "track, {}",
                  busiest.track));
    }
    if (options.Wants("cost_20_cars")) {
        const TrackFigures& dearest =
            Worst(figures, [](const TrackFigures& each) { return each.manyCarsCost; });
        print("cost_20_cars", fmt::format("{:.2f} x", dearest.manyCarsCost),
              fmt::format(
                  "processor time of all threads for the first 60 s of a race with 20 cars over that with "
                  "8, nothing drawn, countdown included: the middle of {} pairs on the dearest track, {}",
                  kCostPairs, dearest.track));
    }
}

// Checks all track names before the first race, so a misspelt one fails at once and not after
// minutes of measuring. The stages then run one after another, and printing waits for the last of
// them. A track named twice is measured twice, as two entries.
void Run(const Options& options) {
    const std::vector<std::string> known = Assets::List("tracks", ".json");
    std::vector<TrackFigures> figures;
    for (const std::string& track : options.tracks.empty() ? known : options.tracks) {
        if (std::ranges::count(known, track) == 0)
            throw std::runtime_error(
                fmt::format("No track is called {}; there are {}", track, fmt::join(known, ", ")));
        figures.push_back({.track = track});
    }
    if (options.Wants("simulation_speed")) MeasureSimulation(figures, options.rounds);
    if (options.WantsDrawn()) MeasureDrawn(figures, options);
    if (options.Wants("cost_20_cars")) {
        for (TrackFigures& each : figures) each.manyCarsCost = ManyCarsCost(each.track);
    }
    for (const TrackFigures& each : figures) PrintTrack(each, options);
    PrintWorst(figures, options);
}

// Parses the options, then takes the first case that applies: a drawn race for a parent process, a
// comparison, or a measuring run.
int Main(int argc, char** argv) {
    Options options;
    std::vector<std::string> tracks;
    CLI::App app(
        "Measures eight-car races on every track and prints the worst of each figure; every track's "
        "figures go to the error stream.");
    app.add_option("tracks", tracks, "The tracks to measure; all of them by default");
    // Takes one argument at a time, so that in `--track A B` the B is still read as a plain
    // argument. Several tracks go in as `--track A,B` or by repeating the option.
    app.add_option("--track", options.tracks, "A track to measure, as the plain arguments")
        ->allow_extra_args(false)
        ->delimiter(',');
    // Each name is checked during parsing, after the split at commas; the printing relies on no
    // unknown name getting through.
    app.add_option("--only", options.only,
                   "Measure and print only these figures, such as frame_rate,track_load")
        ->allow_extra_args(false)
        ->delimiter(',')
        ->check(CLI::IsMember(std::vector<std::string>(kFigureNames.begin(), kFigureNames.end())));
    app.add_option("--rounds", options.rounds, "Races of each track for simulation_speed")
        ->check(CLI::PositiveNumber);
    app.add_option("--against", options.against,
                   "Another build's bench: run the two in turn with the other options, and compare them")
        ->check(CLI::ExistingFile);
    app.add_option("--pairs", options.pairs, "Runs of each build with --against")->check(CLI::PositiveNumber);
    // What a drawn race's own process is started with.
    app.add_option("--drawn-race", options.drawnRace)->group("");
    app.add_flag("--to-the-flag", options.toTheFlag)->group("");
    // Returns from Main by itself after --help or a parsing error, with the exit code that CLI11
    // gives.
    CLI11_PARSE(app, argc, argv);
    options.tracks.insert(options.tracks.end(), tracks.begin(), tracks.end());

    if (!options.drawnRace.empty()) {
        RaceDrawnHere(options.drawnRace, options.toTheFlag);
    } else if (!options.against.empty()) {
        // Both builds get these same arguments. --against and --pairs are left out, so each
        // started bench does a plain measuring run and does not start a comparison of its own.
        std::vector<std::string> arguments{"--rounds", std::to_string(options.rounds)};
        for (const std::string& figure : options.only) arguments.insert(arguments.end(), {"--only", figure});
        for (const std::string& track : options.tracks) arguments.insert(arguments.end(), {"--track", track});
        Pair(options.against, arguments, options.pairs);
    } else {
        Run(options);
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace skidline::bench

// Turns an exception into a message and a failing exit code. Pair relies on that code: a run that
// ends with anything but zero stops the comparison.
int main(int argc, char** argv) {
    try {
        return skidline::bench::Main(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
