#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "app/session.h"
#include "driver/fake_device.h"
#include "engine/base/log.h"
#include "engine/base/wall_clock.h"
#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "engine/scene/time.h"

namespace skidline::test {

/// A wall clock that moves only when told to. It starts at noon on 2025-03-10, in UTC.
class ManualClock : public WallClock {
public:
    UtcTime now = std::chrono::sys_days(std::chrono::March / 10 / 2025) + std::chrono::hours(12);
    std::function<std::chrono::seconds(UtcTime)> zone = [](UtcTime) { return std::chrono::seconds(0); };

    UtcTime Now() const override { return now; }
    std::chrono::seconds UtcOffsetAt(UtcTime moment) const override { return zone(moment); }
};

/// An empty world without a window, on a temporary data folder, for tests of single components.
///
/// The test fails on any logged error that `ExpectError` did not announce. An action that cannot be carried
/// out throws, which fails the test there.
class Stage {
public:
    explicit Stage(std::uint64_t seed = 1);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    virtual ~Stage();

    ManualClock clock;  ///< Also advances with every frame.
    FakeDevice device;
    float frameSeconds = 1.0f / 60;

    // Time

    void Step(int frames = 1);
    /// Real seconds, frame by frame.
    void Wait(float seconds);
    void WaitUntil(const std::function<bool()>& condition, float atMostSeconds = 10);
    /// Jumps the wall clock, as if the phone had lain in a pocket, and runs one frame.
    void MoveClock(Ticks by);

    // The player

    void Press(Key key);
    void Hold(Key key);
    void Release(Key key);
    void SetFocus(bool hasFocus);

    /// Quits, and starts again on the same data folder.
    virtual void Restart();

    // The log

    /// At least one error containing `text` must be logged, before or after this call.
    void ExpectError(std::string text);
    int CountLogged(std::string_view text) const;

    const std::filesystem::path& DataFolder() const { return dataFolder; }
    DesktopPlatform& Platform() { return session->platform; }

private:
    struct LogLine {
        Log::Level level;
        std::string text;
    };

    void CheckErrors() const;

    std::vector<LogLine> log;
    std::vector<std::string> expectedErrors;
    Log::Listener logListener;
    std::filesystem::path dataFolder;
    std::uint64_t nextSeed;
    std::optional<Session> session;
};

}  // namespace skidline::test
