/*
 * Checks how the steering assist follows a racing line: its progress along the line, and its
 * signed angle to a point some way ahead. The car is kinematic, so each test places it by hand,
 * steps the yard so that the assist can update, and then reads lastPosition, diffPosition and
 * angle. One test crosses the start of a closed circle, the other uses an open straight.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "driver/car_yard.h"
#include "engine/physics/rigid_body.h"
#include "engine/spline/spline.h"
#include "race/drivers/move_by_spline.h"

namespace skidline::test {
namespace {

/// A car that goes only where the test puts it, with the assist on `line`.
MoveBySpline& AssistedCar(CarYard& yard, Spline& line, Vec3 position, float heading) {
    DriftController& car = yard.Park("Mule", position, heading);
    // Forces and gravity don't move a kinematic body, so the pose stays as set between steps.
    car.Object().Require<RigidBody>().isKinematic = true;
    auto& projector = SceneObject::Create("Projector").Add<SplineProjector>();
    auto& assist = car.Object().Add<MoveBySpline>();
    assist.Init(&line, projector);
    return assist;
}

void Place(MoveBySpline& assist, Vec3 position, float heading) {
    // The lift of 0.5 brings the car to the height of the line's points, leaving no vertical
    // offset.
    assist.Object().SetPosition(position + kUp * 0.5f);
    assist.Object().SetRotation(AngleAxis(heading, kUp));
}

TEST(SteeringAssist, RunsOnAcrossTheStartOfACircuitAndAimsAtTheRoadAhead) {
    constexpr float kRadius = 60;
    CarYard yard;
    // A right-hand circle from the origin, heading along z at first.
    std::vector<Vec3> points;
    for (int i = 0; i < 24; ++i) {
        const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 24;
        points.push_back({kRadius - kRadius * std::cos(turn), 0.5f, kRadius * std::sin(turn)});
    }
    auto& circle = SceneObject::Create("Circle").Add<Spline>();
    // Closed, so the 24 points, 15 degrees apart, need no repeat of the first one.
    circle.SetPoints(points, true);
    const float length = circle.Length();

    // Turns a distance along the arc into a pose: 30 units are 0.5 radians, a heading of about
    // 28.6 degrees. Negative distances lie before the start.
    const auto onCircle = [&](float distance) {
        const float turn = distance / kRadius;
        return std::pair(Vec3(kRadius - kRadius * std::cos(turn), 0, kRadius * std::sin(turn)),
                         glm::degrees(turn));
    };
    auto [start, heading] = onCircle(-30);
    MoveBySpline& assist = AssistedCar(yard, circle, start, heading);
    yard.Step(2);
    const float first = assist.lastPosition;

    for (float distance = -30; distance < 30; distance += 1) {
        std::tie(start, heading) = onCircle(distance);
        Place(assist, start, heading);
        yard.Step();
        // The car moves one unit per step, so a jump of a lap, about 377 units, would show up
        // here.
        ASSERT_LT(assist.diffPosition, 3) << "at " << distance;
        // Ten units round a circle of 60 lie about 4.8 degrees to the right.
        ASSERT_NEAR(assist.angle, 4.8f, 1.5f) << "at " << distance;
    }
    EXPECT_NEAR(assist.lastPosition - first, 60, 3) << "it never ran back by a lap";
    // Progress runs on past the lap's length instead of starting again from 0.
    EXPECT_GT(assist.lastPosition, length);
}

TEST(SteeringAssist, GivesTheAngleToThePointAheadAndWrapsAtTheEndOfAnOpenLine) {
    CarYard yard;
    auto& straight = SceneObject::Create("Straight").Add<Spline>();
    straight.SetPoints({{0, 0.5f, 0}, {0, 0.5f, 50}, {0, 0.5f, 100}}, false);
    MoveBySpline& assist = AssistedCar(yard, straight, {0, 0, 20}, 0);
    const struct {
        // Positive angles are to the right: a car heading -90 has the point at +90. From z = 95,
        // ten units ahead is 105, which wraps to 5 on a line of 100, straight behind the car.
        float z, heading, angle;
    } cases[] = {{20, 0, 0}, {20, -90, 90}, {20, 90, -90}, {60, 45, -45}, {95, 0, 180}};
    for (const auto& each : cases) {
        Place(assist, {0, 0, each.z}, each.heading);
        yard.Step(3);
        // Straight behind is as much -180 as 180.
        const float angle = each.angle == 180 ? std::abs(assist.angle) : assist.angle;
        EXPECT_NEAR(angle, each.angle, 1) << each.z << ", " << each.heading;
    }

    // Facing away, the car is turned back toward the point the shorter way.
    DriftController& car = assist.Object().Require<DriftController>();
    Place(assist, {0, 0, 20}, 120);
    yard.Step(3);
    car.ChangeTurn(0.0f);
    // From a heading of 120 the point is 120 degrees to the left but 240 to the right, so the turn
    // is -1.
    EXPECT_EQ(car.inTurn, -1);
}

}  // namespace
}  // namespace skidline::test
