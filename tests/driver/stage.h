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

namespace skidline {
struct Bitmap;
}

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
    /// On a data folder of its own, which it removes at the end, unless it is given one.
    explicit Stage(std::uint64_t seed = 1, std::filesystem::path folder = {});
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    virtual ~Stage();

    ManualClock clock;  ///< Also advances with every frame.
    FakeDevice device;
    std::vector<std::string> shownNotifications;  ///< Their titles.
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
    /// Sits through the ad on the screen and closes it.
    void WatchAd();
    void CloseAd();

    /// Quits, and starts again on the same data folder.
    virtual void Restart();

    // The interface. A name is an object's own, optionally after those of some of its ancestors, as in
    // "Garage/Close". Positions are pixels from the bottom left.

    /// Touches the middle of the shown object, after scrolling to it if need be. Throws when it is hidden,
    /// locked or covered.
    void Tap(std::string_view name);
    void Tap(const SceneObject& object);
    void WaitAndTap(std::string_view name, float atMostSeconds = 10);
    /// `WaitAndTap`, then long enough for what it opens or closes to come to rest.
    void TapAndSettle(std::string_view name);
    void TapAt(Vec2 pixel);
    void TouchDown(std::string_view name, int finger = 0);
    void TouchDown(Vec2 pixel, int finger = 0);
    void TouchMove(Vec2 pixel, int finger = 0);
    void TouchUp(int finger = 0);
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void Type(std::string text);

    /// Active, not scaled to nothing, and in no hidden or hiding view; it may be covered.
    bool Shows(std::string_view name) const;
    /// The front-most such object.
    SceneObject& Shown(std::string_view name) const;
    bool CanTap(std::string_view name) const;
    /// Of the first label at or below the shown object, without tags.
    std::string TextOf(std::string_view name) const;
    /// Whether any shown label contains it.
    bool ShowsText(std::string_view text) const;
    /// Every control that `Tap` would reach now.
    std::vector<SceneObject*> Tappable() const;

    // The screen

    /// What the window would show now, at the `Screen` size.
    Bitmap Picture();
    /// The same as a PNG file; its folder is made if need be.
    void Shot(const std::filesystem::path& file);

    // The log

    /// At least one error containing `text` must be logged, before or after this call.
    void ExpectError(std::string text);
    /// Errors containing `text` may be logged, or not.
    void AllowError(std::string text);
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
    std::vector<std::string> allowedErrors;
    Log::Listener logListener;
    bool ownsFolder;
    std::filesystem::path dataFolder;
    std::uint64_t nextSeed;
    std::optional<Session> session;
};

}  // namespace skidline::test
