/*
 * Turns the command line into an Options value, or into nothing once the help has been printed.
 * ParseOptions lets CLI11 write the flags and the scene name straight into the result, while the
 * folder and the size arrive as text and are checked after parsing. DefaultDataFolder runs only
 * when no folder was given, so an unset HOME matters only then.
 */
#include "app/options.h"

#include <cstdlib>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/base/errors.h"

namespace skidline {
namespace {

std::filesystem::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is passed over in favour of HOME; with /srv/data the
    // result is /srv/data/skidline.
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "skidline";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw FatalError("no data folder: HOME is not set, so name one with --data-dir");
    return std::filesystem::path(home) / ".local/share/skidline";
}

glm::ivec2 ParseSize(const std::string& text) {
    constexpr int kSmallest = 240, kLargest = 8192;
    glm::ivec2 size;
    char between = 0;
    std::istringstream stream(text);
    stream >> size.x >> between >> size.y;
    // Asking for the end of the stream refuses trailing text, so 1280x720p fails although both
    // numbers parse. Comparing with the clamped copy tests both sides at once: 100x720 clamps to
    // 240x720, differs and is refused, while 240 and 8192 themselves pass.
    if (stream.fail() || !stream.eof() || between != 'x' || size != glm::clamp(size, kSmallest, kLargest)) {
        throw FatalError(
            fmt::format("--size {}: expected WIDTHxHEIGHT, each from {} to {}", text, kSmallest, kLargest));
    }
    return size;
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
    Options options;
    std::string dataFolder, size;
    CLI::App parser("Skidline: drift races through breakable scenery.", "skidline");
    parser.add_flag("--portrait", options.setup.portrait, "Play upright, as on a phone held in one hand");
    CLI::Option* testMode = parser.add_flag("--test-mode", options.setup.testMode,
                                            "Show the cheat panel, debug lines and the whole log");
    parser.add_option("--scene", options.setup.scene, "Open this scene first")
        ->type_name("NAME")
        ->needs(testMode);
    const CLI::Option* dataFolderGiven =
        parser.add_option("--data-dir", dataFolder, "Keep progress here, not in ~/.local/share/skidline")
            ->type_name("DIR");
    const CLI::Option* sizeGiven =
        parser.add_option("--size", size, "The window's size, such as 1280x720")->type_name("WxH");

    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw FatalError(fmt::format("{} (see --help)", error.what()));
    }

    // An empty name is most often a variable left unset, and would quietly play on the default folder.
    if (*dataFolderGiven && dataFolder.empty())
        throw FatalError("--data-dir: expected a folder, not nothing");
    options.dataFolder = dataFolder.empty() ? DefaultDataFolder() : std::filesystem::path(dataFolder);
    // Stays empty without --size, which leaves Play to choose by orientation.
    if (*sizeGiven) options.size = ParseSize(size);
    return options;
}

}  // namespace skidline
