/*
 * Builds small tracks from JSON text and checks the road, props and land that come out, and the
 * complaints about faulty text. SquareWith swaps one piece of kSquare, and TrackStage then either
 * offers the finished track or throws a FatalError that names the entry. The expected numbers
 * follow from the geometry of the square.
 */
#include "content/tracks/ground/land.h"
#include "driver/track_stage.h"
#include "engine/base/errors.h"
#include "race/track/crash_obstacles.h"

namespace skidline::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A rectangle of 300 by 400 with the start in the middle of its left side, so the sides add up to
// 1400. The first point lies on a straight, which leaves four corners to round off.
constexpr std::string_view kSquare = R"({"theme": "fields", "circuit": true, "points": [
    {"at": [0, 0, 0]}, {"at": [0, 0, 200]}, {"at": [300, 10, 200], "radius": 60, "width": 40},
    {"at": [300, 0, -200]}, {"at": [0, 0, -200]}],
    "place": []})";

/// The square track with one piece of its text replaced.
JsonAsset SquareWith(std::string_view old, std::string_view replacement) {
    std::string text(kSquare);
    // Only the first match is swapped. If old does not occur, find gives npos and replace throws
    // std::out_of_range, so a mistyped case fails instead of testing the unchanged square.
    return JsonAsset::Parse(text.replace(text.find(old), old.size(), replacement), "Square.json");
}

TEST(TrackFile, RoundsCornersOffAndBlendsHeightAndWidth) {
    const TrackStage stage(SquareWith("[]", "[]"));
    const Course& course = stage.track.course;

    // A right-angled corner of radius r trades 2r of straight for an arc of r * pi / 2. Three
    // corners of 90 and one of 60 cut off about 141.6, which leaves 1258.4.
    const float cutByArcs = (3 * 90 + 60) * (2 - kPi / 2);
    EXPECT_NEAR(course.Length(), 1400 - cutByArcs, 0.5f);
    const Course::Station apex = course.At(course.NearestTo({300, 200}).distance);
    EXPECT_NEAR(1 / apex.bend, 60, 1);
    EXPECT_NEAR(apex.center.y, 10, 1.5f);
    EXPECT_NEAR(apex.halfWidth, 20, 1);
    // The gap starts 13 + 7 = 20 from the centre line, and the point is 50 away from it, so 30 is
    // left.
    EXPECT_NEAR(course.NearestTo({-50, 30}).gap, 50 - 13 - 7, 0.1f);
}

TEST(TrackFile, LaysOutRowsAndMirrorImages) {
    // Each step adds 10 along the road and 1 sideways, giving (3, 20) and (4, 30), and each is
    // joined by its image with x negated.
    const TrackStage stage(SquareWith(
        "[]", R"([{"put": "crate", "at": 20, "side": 3, "count": 2, "step": [10, 1], "mirror": true}])"));

    std::vector<Vec2> places;
    for (CrashObstacles* prop : FindAll<CrashObstacles>()) {
        places.push_back(glm::round(OnMap(prop->Object().Position())));
    }
    EXPECT_THAT(places, testing::UnorderedElementsAre(Vec2(3, 20), Vec2(-3, 20), Vec2(4, 30), Vec2(-4, 30)));
}

TEST(TrackFile, FloodsOneSideOfTheRoadAlongAQuay) {
    const TrackStage stage(SquareWith("[]", R"([], "quays": [{"from": 0, "to": 100, "side": "left"}])"));
    const Land land(stage.track);
    const auto isWater = [&](Vec2 place) {
        return land.SpotAt(place).position.y < stage.track.theme.land.water->level;
    };

    // The quay runs from z = 0 to 100 on the left. Both points beside it are flooded, near and
    // far, while the other side and the stretch before the start stay dry.
    EXPECT_TRUE(isWater({-26, 50}));
    EXPECT_TRUE(isWater({-150, 50}));
    EXPECT_FALSE(isWater({26, 50}));
    EXPECT_FALSE(isWater({-26, -50}));
}

TEST(TrackFile, NamesTheFileAndTheEntryAtFault) {
    // The overlap of 40.0 comes from the side before points[2]: it is 300 long, and the corners at
    // its ends take 90 and 250 of it. The limit of 1258 is the length of the unchanged square.
    const struct {
        const char *old, *replacement, *complaint;
    } cases[] = {
        {"fields", "moon", "theme: no such theme"},
        {R"("radius": 60)", R"("raduis": 60)", "points[2]"},
        {R"("radius": 60)", R"("radius": 30)", "points[2]: the radius leaves no room"},
        {R"("radius": 60)", R"("radius": 250)", "points[2]: its arc overlaps the one before by 40.0"},
        {"[300, 0, -200]", "[300, 0, 200]", "points[3]: stands on the point before it"},
        {"[0, 0, 200]", "[20, 0, 200]", "points[0]: the grid needs a longer straight that runs along +z"},
        {R"({"at": [300, 0, -200]})",
         R"({"at": [300, 0, 20]}, {"at": [-250, 0, 20]}, {"at": [-250, 0, -200]})",
         "points: the road runs into itself"},
        {R"(true, "points": [)", R"(false, "points": [{"at": [0, 0, -100]},)", "points[0]: the grid needs"},
        {R"(true, "points": [)", R"(false, "points": [{"at": [0, 0, -150]},)",
         "points[5]: an open road must end"},
        {R"("fields")", R"("desert", "quays": [{"from": 0, "to": 9, "side": "left"}])",
         "quays[0]: the theme has no water"},
        {"[]", R"([], "quays": [{"from": 0, "to": 9, "side": "port"}])",
         "quays[0].side: expected left or right"},
        {"[]", R"([], "quays": [{"from": 9, "to": 0, "side": "left"}])", "quays[0].to: must lie past"},
        {"[]", R"([{"put": "piano", "at": 5}])", "place[0].put: no track object, prop or scenery model"},
        {"[]", R"([{"put": "hay", "at": 5000}])", "place[0].at: expected a distance from 0 to 1258"},
        {"[]", R"([{"put": "hay", "at": 5, "count": 3}])", "place[0]: a count needs a step or a spread"},
        {"[]", R"([{"put": "hay", "at": 5, "side": 30}])", "place[0]: side 30 is beyond the barrier"},
        {"[]", R"([{"put": "hay", "at": 5, "cue": 1}])", "place[0]"},
        {"[]", R"([{"put": "farm:Silo", "at": 5}])", "place[0]: scenery cannot stand between the barriers"},
        {"[]", R"([{"put": "blade", "at": 500, "side": 2}])",
         "place[0]: must stand 6 or more from the centre"},
        {"[]", R"([{"put": "spinner", "at": 50, "side": 9}])", "place[0]: must stand past 126"},
        {"[]", R"([{"put": "traffic", "at": 50, "car": "Comet"}])", "place[0]: no such traffic car"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { TrackStage(SquareWith(each.old, each.replacement)); },
                    ThrowsMessage<FatalError>(HasSubstr(std::string("Square.json: ") + each.complaint)));
    }
}

}  // namespace
}  // namespace skidline::test
