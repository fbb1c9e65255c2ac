/*
 * Drives a race by sending touch events for two fingers, one that steers and one that holds the
 * gas. DriveUntil runs the stage's frames and calls Steer in each until the goal holds. Steer asks
 * ChooseTurn for left, straight or right at most once every 0.08 seconds, and Place turns the
 * answer into touches. Each finger remembers where it is, so events are sent only when something
 * changes.
 */
#include "driver/autopilot.h"

#include "engine/physics/rigid_body.h"
#include "engine/spline/spline.h"
#include "race/boot/scene_config.h"
#include "race/drivers/car_in_race_controller.h"
#include "race/drivers/drivers_controller.h"
#include "race/hud/joystick_adapter.h"
#include "race/race_controller.h"

namespace skidline::test {
namespace {

/// A thumb cannot flutter every frame.
constexpr double kSecondsBetweenLooks = 0.08;
// The look-ahead grows with speed but never falls below 14: at speed 30 it is 18, and below about
// 23 the minimum applies.
constexpr float kNearestLook = 14, kSecondsLookedAhead = 0.6f;
constexpr float kToleratedDegrees = 3.5f;

Vec2 MiddleOf(const SceneObject& control) {
    return control.Require<UiRect>().ScreenCenter();
}

}  // namespace

// A finger left down would go on pressing after the autopilot is gone. Place needs no stage, so
// this also works for one made without it.
Autopilot::~Autopilot() {
    Place(steeringThumb, std::nullopt, false);
    Place(gasThumb, std::nullopt, false);
}

void Autopilot::DriveUntil(const std::function<bool()>& goal, float atMostSeconds) {
    if (!stage) throw std::logic_error("This autopilot has no stage to run frames on");
    stage->WaitUntil(
        [&] {
            // The goal is tested first, so no touch is sent once it holds.
            if (goal()) return true;
            Steer();
            return false;
        },
        atMostSeconds);
}

void Autopilot::DriveFor(float seconds) {
    const double end = Time::RealNow() + seconds;
    // The spare second lets the goal end the wait before the time limit can throw.
    DriveUntil([end] { return Time::RealNow() >= end; }, seconds + 1);
}

void Autopilot::DriveToTheFlag(float atMostSeconds) {
    DriveUntil([] { return !Find<RaceController>(); }, atMostSeconds);
}

void Autopilot::Steer() {
    const auto* race = Find<RaceController>();
    const auto* drivers = Find<DriversController>();
    if (!race || !race->initialized || !drivers->playerPosition->raceStarted || Time::RealNow() < nextLook)
        return;
    nextLook = Time::RealNow() + kSecondsBetweenLooks;
    turn = steers ? ChooseTurn() : 0;

    if (race->joystick->IsActiveAndEnabled()) {
        const Joystick& stick = *race->joystick->joyStick;
        const float reach = stick.radius * stick.Object().WorldScale().x;
        // Turn is -1, 0 or 1, so the thumb goes to the left edge, the middle or the right edge.
        // The radius is scaled because the stick may be drawn larger or smaller than its own
        // units.
        Place(steeringThumb, MiddleOf(stick.Object()) + Vec2(static_cast<float>(turn) * reach, 0), true);
    } else {
        const SceneObject& button = turn < 0 ? *race->turnLeftButton : *race->turnRightButton;
        // Going straight lifts the finger, and changing sides ends one touch and begins another,
        // since a button is pressed and not dragged.
        Place(steeringThumb, turn == 0 ? std::nullopt : std::optional(MiddleOf(button)), false);
        Place(gasThumb, MiddleOf(*race->gassButton), false);
    }
}

int Autopilot::ChooseTurn() const {
    const CarInRaceController& tracker = *Find<DriversController>()->playerPosition;
    const SceneObject& car = tracker.Object();
    const Vec3 velocity = car.Require<RigidBody>().velocity;

    const Spline& line = *Find<SceneConfig>()->playerAIPath;
    const float ahead =
        tracker.carDistance + std::max(kNearestLook, glm::length(velocity) * kSecondsLookedAhead);
    const float onLine = line.IsClosed() ? Repeat(ahead, line.Length()) : std::min(ahead, line.Length());
    const Spline::Sample road = line.At(onLine / line.Length());
    const Vec3 overshoot = line.IsClosed() ? Vec3() : road.forward * (ahead - onLine);
    const Vec3 aim = road.position + overshoot + glm::cross(kUp, road.forward) * sideOffset;

    // In a slide the car goes somewhere between where it points and where it is going.
    const Vec3 course = car.Forward() * 10.0f + velocity * 0.2f;
    // Takes the height out of both directions, so that slopes do not count as a turn.
    const Vec3 level{1, 0, 1};
    const float angle = SignedAngle(course * level, (aim - car.Position()) * level, kUp);
    // Gives 1 for an angle of 5 degrees, -1 for -5 and 0 for 2. The dead band keeps the car from
    // swinging around the line.
    return (angle > kToleratedDegrees) - (angle < -kToleratedDegrees);
}

void Autopilot::Place(Finger& finger, std::optional<Vec2> position, bool slides) {
    if (finger.position == position) return;
    const auto send = [&](Touch::Phase phase, Vec2 at) {
        Input::Current().Send(Input::TouchEvent{finger.id, phase, at});
    };
    if (slides && finger.position && position) {
        send(Touch::Phase::Moved, *position);
    } else {
        // The old touch ends before the new one begins, because both carry the same finger id.
        if (finger.position) send(Touch::Phase::Ended, *finger.position);
        if (position) send(Touch::Phase::Began, *position);
    }
    finger.position = position;
}

}  // namespace skidline::test
