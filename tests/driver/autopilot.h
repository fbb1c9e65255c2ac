#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "driver/stage.h"

namespace skidline::test {

/// A fair player: drives the race in progress along the road, by touching the on-screen controls and nothing
/// else. It lifts its fingers when it goes.
class Autopilot {
public:
    explicit Autopilot(Stage& on) : stage(&on) {}
    /// For a caller that runs the frames itself, in a world of its own: only `Steer` may be called.
    Autopilot() = default;
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;
    ~Autopilot();

    float sideOffset = 0;  ///< From the player's racing line, positive to the right.
    bool steers = true;    ///< Otherwise it only holds the gas.

    /// Each throws when its goal is not reached in time. All count real seconds, countdown included.
    void DriveUntil(const std::function<bool()>& goal, float atMostSeconds = 60);
    void DriveFor(float seconds);
    void DriveToTheFlag(float atMostSeconds = 240);

    /// Moves the fingers for the next frame, for a caller that runs the frames itself.
    void Steer();

private:
    struct Finger {
        int id;
        std::optional<Vec2> position;  ///< Empty while lifted.
    };

    int ChooseTurn() const;
    static void Place(Finger& finger, std::optional<Vec2> position, bool slides);

    Stage* stage = nullptr;
    Finger steeringThumb{1, {}}, gasThumb{2, {}};
    int turn = 0;
    double nextLook = 0;
};

}  // namespace skidline::test
