#include "platform/desktop/window/window.h"

#include <chrono>
#include <cstdlib>

#include <gtest/gtest.h>

namespace skidline::test {
namespace {

/// Of an empty window, one present after another.
double PresentingSeconds(bool paced, int presents) {
    Window window({240, 240}, false, paced);
    const auto start = std::chrono::steady_clock::now();
    for (int present = 0; present < presents; ++present) window.Present();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// In a process of its own, since there is one window at a time and the pictures of other tests keep one.
TEST(Window, OnlyAnUnpacedOneShowsFramesFasterThanTheDisplayRefreshes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr int kPresents = 20;  // A third of a second at the usual 60 Hz.
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            const double paced = PresentingSeconds(true, kPresents);
            const double unpaced = PresentingSeconds(false, kPresents);
            std::fprintf(stderr, "paced %.3f s, unpaced %.3f s\n", paced, unpaced);
            std::exit(paced >= 0.28 && unpaced < paced / 4 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace skidline::test
