/*
 * Turns a track's JSON into a TrackFile and stops with a complaint at the first entry that can't
 * work. The control points are checked first, because the Course is built from them; the stations
 * of the finished course then show whether the road comes too close to itself. Jumps, quays and
 * placements follow, as their distances are checked against the course's length. One Dice serves
 * the whole file, so the order of the entries decides which random turns they get.
 */
#include "content/tracks/layout/track_file.h"

#include <fmt/core.h>

#include "engine/base/assets.h"
#include "engine/base/dice.h"

namespace skidline {
namespace {

constexpr float kNarrowestRoad = 18;
/// Room for the land between two barriers, or inside a corner.
constexpr float kLeastLand = 16;

// The track's own width and verge replace a ControlPoint's defaults, and a point's entry overrides
// both. A radius has no track-wide setting, so a point without one gets ControlPoint's default.
std::vector<ControlPoint> ReadPoints(const JsonAsset& json) {
    ControlPoint usual;
    usual.width = json.Get("width", usual.width);
    usual.verge = json.Get("verge", usual.verge);
    std::vector<ControlPoint> points;
    for (const JsonAsset& entry : json["points"].Items()) {
        entry.AllowOnly({"at", "radius", "width", "verge"});
        const ControlPoint point{entry["at"].As<Vec3>(), entry.Get("radius", usual.radius),
                                 entry.Get("width", usual.width), entry.Get("verge", usual.verge)};
        if (point.width < kNarrowestRoad || point.verge < 2) {
            entry.Fail(fmt::format("the width must be {} or more and the verge 2 or more", kNarrowestRoad));
        }
        // Half the road and a verge already lie on the inner side of the corner, so they come off
        // the radius before the land does. The narrowest road with the least verge needs 9 + 2 +
        // 16 = 27.
        if (point.radius < point.width / 2 + point.verge + kLeastLand) {
            entry.Fail("the radius leaves no room inside the corner");
        }
        points.push_back(point);
    }
    // CheckPolygon counts on this: it takes the first entry and the leg from point count - 2
    // without looking whether they exist.
    if (points.size() < 3) json["points"].Fail("expected at least three points");
    return points;
}

/// The length of straight road between a control point's arc and the next one's.
float StraightAfter(const std::vector<ControlPoint>& points, bool closed, int index) {
    const int next = (index + 1) % static_cast<int>(points.size());
    // Each corner's arc takes a cut off both of its legs. Points 100 apart with cuts of 30 and 50
    // leave a straight of 20; with cuts of 60 and 50 the result is -10, which means that the arcs
    // overlap by 10.
    return glm::distance(OnMap(points[index].position), OnMap(points[next].position)) -
           CornerCut(points, closed, index) - CornerCut(points, closed, next);
}

void CheckPolygon(const JsonAsset& list, const std::vector<ControlPoint>& points, bool closed) {
    const std::vector<JsonAsset> entries = list.Items();
    const int count = static_cast<int>(points.size()), legs = closed ? count : count - 1;
    for (int i = 0; i < legs; ++i) {
        const int next = (i + 1) % count;
        // Comes before the checks that ask for corner cuts, as a leg without length has no
        // direction to turn from.
        if (OnMap(points[i].position) == OnMap(points[next].position)) {
            entries[next].Fail("stands on the point before it");
        }
    }
    const auto leadsAlongZ = [&](int from, float straight) {
        const Vec3 leg = points[(from + 1) % count].position - points[from].position;
        return leg.x == 0 && leg.z > 0 && StraightAfter(points, closed, from) >= straight;
    };
    // Grid slots stack toward world -z, whichever way the road runs.
    const bool startsWell = closed ? leadsAlongZ(0, 0) && leadsAlongZ(count - 1, Course::kGridLength)
                                   : leadsAlongZ(0, 2 * Course::kGridLength);
    // At a circuit's first point both legs must run along +z, and the one into it must have a
    // straight of kGridLength. An open road has no leg into its first point, so its first leg
    // needs twice that.
    if (!startsWell) entries.front().Fail("the grid needs a longer straight that runs along +z");
    for (int i = 0; i < legs; ++i) {
        const float straight = StraightAfter(points, closed, i);
        if (straight < 0) {
            entries[(i + 1) % count].Fail(
                fmt::format("its arc overlaps the one before by {:.1f}", -straight));
        }
    }
    if (!closed && StraightAfter(points, closed, count - 2) < Course::kRunOut + 40) {
        entries.back().Fail(fmt::format("an open road must end in a straight of {}", Course::kRunOut + 40));
    }
}

void CheckSeparation(const JsonAsset& list, const Course& course) {
    const std::vector<Course::Station>& stations = course.Stations();
    const int count = course.SegmentCount(), neighbours = static_cast<int>(200 / course.Spacing());
    for (int i = 0; i < count; i += 2) {
        // Stations less than 200 apart along the road are near each other anyway, so they are not
        // compared. On a circuit that also holds across the seam: with 500 segments and 50
        // neighbours, station 10 is compared from 60 to below 460, as 460 is 50 away the other way
        // round.
        const int end = course.IsClosed() ? std::min(count, count + i - neighbours) : count;
        for (int j = i + neighbours; j < end; j += 2) {
            const float apart = glm::distance(OnMap(stations[i].center), OnMap(stations[j].center));
            if (apart >= stations[i].Reach() + stations[j].Reach() + kLeastLand) continue;
            list.Fail(fmt::format("the road runs into itself near x {:.0f}, z {:.0f}", stations[i].center.x,
                                  stations[i].center.z));
        }
    }
}

float ReadDistance(const JsonAsset& json, const Course& course) {
    const float distance = json.As<float>();
    if (distance < 0 || distance > course.Length()) {
        json.Fail(fmt::format("expected a distance from 0 to {:.0f}", course.Length()));
    }
    return distance;
}

Quay ReadQuay(const JsonAsset& entry, const TrackFile& track) {
    entry.AllowOnly({"from", "to", "side"});
    if (!track.theme.land.water) entry.Fail("the theme has no water");
    const std::string side = entry["side"].As<std::string>();
    if (side != "left" && side != "right") entry["side"].Fail("expected left or right");
    const Quay quay{ReadDistance(entry["from"], track.course), ReadDistance(entry["to"], track.course),
                    side == "right"};
    // Equal ends are refused too, and a quay can't run across a circuit's seam; that takes two
    // quays.
    if (quay.to <= quay.from) entry["to"].Fail("must lie past the quay's start");
    return quay;
}

/// Adds a placement for each member of the entry's row or cluster.
void Expand(const JsonAsset& entry, TrackFile& track, Dice& dice) {
    const Placement first{entry,
                          entry["put"].As<std::string>(),
                          ReadDistance(entry["at"], track.course),
                          entry.Get("side", 0.0f),
                          entry.Get("up", 0.0f),
                          entry.Get("turn", 0.0f),
                          entry.Get("scale", 1.0f)};
    const int count = entry.Get("count", 1);
    const Vec2 step = entry.Get("step", Vec2()), spread = entry.Get("spread", Vec2());
    if (count < 1 || count > 200) entry["count"].Fail("expected 1 to 200");
    if (count > 1 && step == Vec2() && spread == Vec2()) entry.Fail("a count needs a step or a spread");
    if (first.scale <= 0) entry["scale"].Fail("must be above 0");

    for (int i = 0; i < count; ++i) {
        Placement each = first;
        each.at += step.x * static_cast<float>(i);
        each.side += step.y * static_cast<float>(i);
        if (spread != Vec2()) {
            // A sunflower spiral looks strewn, yet never puts two things in one place.
            const float angle = 2.4f * static_cast<float>(i) + first.at;
            // The square root spreads things evenly over the area instead of crowding the middle.
            // With a count of 10 the radius goes from 0.17 to 0.96, so all stay inside the spread.
            const float radius = std::sqrt((static_cast<float>(i) + 0.3f) / static_cast<float>(count));
            each.at += spread.x * radius * std::cos(angle);
            each.side += spread.y * radius * std::sin(angle);
            // Draws only when the entry has no turn of its own, so giving it one shifts the draws
            // of later clusters.
            if (!entry.Has("turn")) each.turn = dice.Range(0.0f, 360.0f);
        }
        track.placements.push_back(each);
        if (entry.Get("mirror", false)) {
            // Follows the random turn, so that both halves of a pair share it: side 12 and turn 30
            // become -12 and -30.
            each.side = -each.side;
            each.turn = -each.turn;
            track.placements.push_back(each);
        }
    }
}

}  // namespace

TrackFile TrackFile::Read(const JsonAsset& json) {
    json.AllowOnly(
        {"theme", "circuit", "seed", "width", "verge", "points", "jumps", "mounds", "quays", "place"});
    const std::string themeName = json["theme"].As<std::string>();
    if (!Assets::Exists(fmt::format("themes/{}.json", themeName))) json["theme"].Fail("no such theme");

    const bool closed = json["circuit"].As<bool>();
    const std::vector<ControlPoint> points = ReadPoints(json);
    CheckPolygon(json["points"], points, closed);
    TrackFile track{Theme::Load(themeName), Course(points, closed), json.Get("seed", 1)};
    CheckSeparation(json["points"], track.course);

    for (const JsonAsset& entry : json.Items("jumps")) {
        entry.AllowOnly({"at", "height"});
        track.jumps.push_back({ReadDistance(entry["at"], track.course), entry.Get("height", Jump().height)});
    }
    for (const JsonAsset& entry : json.Items("mounds")) {
        entry.AllowOnly({"at", "radius", "height"});
        track.mounds.push_back(
            {entry["at"].As<Vec2>(), entry["radius"].As<float>(), entry["height"].As<float>()});
        if (track.mounds.back().radius <= 0) entry["radius"].Fail("must be above 0");
    }
    for (const JsonAsset& entry : json.Items("quays")) track.quays.push_back(ReadQuay(entry, track));
    Dice dice(track.seed);
    for (const JsonAsset& entry : json.Items("place")) Expand(entry, track, dice);
    return track;
}

TrackFile TrackFile::Load(std::string_view name) {
    return Read(JsonAsset::Load(fmt::format("tracks/{}.json", name)));
}

Vec3 TrackFile::SurfacePoint(float distance, float side, float up) const {
    // Lifts add to the height that was asked for: at the lip of a jump with height 2, an up of 0.5
    // becomes 2.5.
    for (const Jump& jump : jumps) up += jump.LiftAt(distance);
    return course.At(distance).Point(side, up);
}

}  // namespace skidline
