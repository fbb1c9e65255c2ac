// Plays through the game and takes pictures. Each other file in this folder is a set of GoogleTest cases.

#include "shots.h"

namespace skidline::test {
namespace {

std::filesystem::path folder;

}  // namespace

void Snap(Stage& stage, std::string_view name) {
    const Screen& screen = Screen::Current();
    stage.Shot(folder / fmt::format("{}{}.png", name, screen.height > screen.width ? "_portrait" : ""));
}

INSTANTIATE_TEST_SUITE_P(, Shots, testing::Bool(),
                         [](const auto& portrait) { return portrait.param ? "Portrait" : "Landscape"; });

}  // namespace skidline::test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2 || argv[1][0] == '-') {
        fmt::print(stderr, "usage: skidline_shots DIR [--gtest_filter=PATTERN]\n");
        return 2;
    }
    skidline::test::folder = argv[1];
    return RUN_ALL_TESTS();
}
