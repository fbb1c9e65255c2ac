/*
 * Runs the built program as a separate process and judges it by its exit code and its combined
 * output. Each test goes through `Launch`, which starts the program in the stage's data folder,
 * gathers its lines and asks it to close when the first frame is reported. One test covers a
 * normal run, one the help text, and one a table of bad arguments and surroundings that must each
 * end in a single line.
 */
#include <csignal>
#include <cstdio>
#include <fstream>

#include <sys/wait.h>

#include "driver/stage.h"
#include "engine/base/assets.h"

namespace skidline::test {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

/// The real program, started in a temporary home folder with no display and no sound card.
class Program : public testing::Test {
protected:
    struct Outcome {
        int exitCode;
        std::string output;
    };

    /// Asks the program to close once it has shown a frame, which it reports in test mode.
    Outcome Launch(std::string_view environment, std::string_view arguments) const {
        // The shell prints its process id and then becomes `timeout` by `exec`, so that id stays
        // valid and a signal sent to it is passed on to the program. The case's own environment
        // follows the defaults, so its `SDL_VIDEODRIVER=dummy` wins over `offscreen`.
        const std::string command = fmt::format(
            "cd '{}' && echo $$ && exec timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME "
            "HOME=\"$PWD\" SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none {} '{}' {} 2>&1",
            home.string(), environment, (Assets::ProgramFolder() / "skidline").string(), arguments);
        FILE* pipe = popen(command.c_str(), "r");
        std::array<char, 1024> line{};
        // Taking the id line off here also keeps it out of `output`, whose lines a test counts.
        const int process = std::stoi(std::fgets(line.data(), line.size(), pipe));
        std::string output;
        while (std::fgets(line.data(), line.size(), pipe)) {
            output += line.data();
            if (std::strstr(line.data(), "First frame")) kill(process, SIGTERM);
        }
        const int status = pclose(pipe);
        // -1 stands for a process ended by a signal, which has no exit code of its own.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
    }

    Stage stage;
    // Declared after `stage`, as members are initialised in that order and this one asks the stage
    // for its folder.
    const fs::path home = stage.DataFolder();
};

TEST_F(Program, PlaysWithoutASoundCardAndClosesWithZero) {
    const Outcome outcome = Launch("", "--test-mode --portrait --size 270x480");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("First frame"));
    EXPECT_TRUE(fs::is_directory(home / ".local/share/skidline"));
}

TEST_F(Program, HelpNeedsNoDisplay) {
    const Outcome outcome = Launch("SDL_VIDEODRIVER=", "--help");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(outcome.output, HasSubstr("--portrait"));
}

TEST_F(Program, BadInputEndsWithOneLineThatNamesIt) {
    // The copy lies in the folder that the program is started in, so the relative
    // `SKIDLINE_ASSETS=damaged` below finds it, with one shader spoilt.
    fs::copy(Assets::Path(""), home / "damaged", fs::copy_options::recursive);
    std::ofstream(home / "damaged/shaders/mesh.vert") << "nonsense";

    // `named` is what the message must contain, not always what was passed: `--scene` by itself
    // must be answered with a mention of `--test-mode`.
    struct Case {
        const char *environment, *arguments, *named;
    };
    for (const Case& each : std::initializer_list<Case>{
             {"", "--turbo", "--turbo"},
             {"", "--size 12x", "--size 12x"},
             {"", "--scene Start", "--test-mode"},
             {"", "--test-mode --scene Nowhere", "Nowhere"},
             {"", "--data-dir /dev/null/saves", "/dev/null/saves"},
             {"", "--data-dir ''", "--data-dir"},
             {"", "--data-dir=", "--data-dir"},
             {"SDL_VIDEODRIVER=", "", "no display"},
             {"SDL_VIDEODRIVER= DISPLAY=:4871", "", "cannot open the display"},
             {"SDL_VIDEODRIVER=dummy", "", "OpenGL"},
             {"SKIDLINE_ASSETS=lost", "", "lost/"},
             {"SKIDLINE_ASSETS=damaged", "", "shaders/mesh.vert"},
         }) {
        const Outcome outcome = Launch(each.environment, each.arguments);
        EXPECT_EQ(outcome.exitCode, 1) << each.named;
        EXPECT_THAT(outcome.output, HasSubstr(each.named));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

}  // namespace
}  // namespace skidline::test
