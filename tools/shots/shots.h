#pragma once

#include <string_view>

#include "driver/stage.h"
#include "engine/render/screen.h"

namespace skidline::test {

/// Writes `<name>.png` into the folder given on the command line; `<name>_portrait.png` on an upright screen.
void Snap(Stage& stage, std::string_view name);

/// A `TEST_P(Shots, Name)` runs once in each orientation.
class Shots : public testing::TestWithParam<bool> {
protected:
    static bool IsPortrait() { return GetParam(); }
    /// For a bare `Stage`: gives the current world this orientation's screen size.
    static void SizeScreen() { Screen::Current() = IsPortrait() ? Screen{720, 1280} : Screen{1280, 720}; }
};

}  // namespace skidline::test
