/*
 * Merges all still scenery into a few sets of chunks, sorted by size. While the track is laid out,
 * Place, Span and KeepClear append meshes and note the circles that they take up. Finish comes
 * last: it adds the gantries and chevron boards, scatters the theme's models around the circles
 * noted so far, and turns the chunks into objects. Whatever is to be seen or avoided must
 * therefore be handed over before it.
 */
#include "content/tracks/scenery.h"

#include "engine/scene/scene_object.h"

namespace skidline {
namespace {

constexpr float kSmallBelow = 3.5f, kLargeFrom = 24;  ///< Longest side.
// A normal with 0.82 of its length upward belongs to a slope of about 35 degrees.
constexpr float kSteepestPlanting = 0.82f;            ///< Of the ground normal's upward part.
constexpr float kChevronRadius = 125;                 ///< Tighter bends get boards.
constexpr Color kShadow = Color::Hex(0x0a1a28).WithAlpha(0.24f);

std::string FullName(std::string_view name) {
    return "scenery/" + std::string(name);
}

Quat Heading(float degrees) {
    return AngleAxis(degrees, kUp);
}

}  // namespace

bool IsSceneryModel(std::string_view name) {
    return name.find(':') != std::string_view::npos && ModelLibrary::Exists(FullName(name));
}

const Model& SceneryModel(std::string_view name) {
    return ModelLibrary::Load(FullName(name));
}

float Footprint(const Mesh& mesh) {
    // Measured from the origin and not from the middle of the mesh: bounds centred on x = 2 with
    // an extent of 3 reach 5.
    const Vec3 corner = glm::abs(mesh.bounds.center) + mesh.bounds.extents;
    return std::max(corner.x, corner.z);
}

void Scenery::Place(const Mesh& mesh, Vec3 position, Quat rotation, float scale) {
    Merge(mesh, ComposeMatrix(position, rotation, Vec3(scale)));
    AddShadow(mesh, position, scale);
    KeepClear(position, Footprint(mesh) * scale);
}

void Scenery::Span(const Mesh& mesh, float distance) {
    const Course::Station station = track.course.At(distance);
    // One scale for all axes, so a wider road also gets a taller model: a reach of 15 gives 15 /
    // 20 = 0.75. The depth is half the model's thickness along the road.
    const float scale = station.Reach() / kSpanReach, depth = mesh.bounds.extents.z * scale;
    Merge(mesh, ComposeMatrix(station.center, Heading(station.Heading()), Vec3(scale)));
    // Only the feet behind the barriers are kept clear.
    for (const float side : {-1.0f, 1.0f})
        KeepClear(station.Point(side * (station.Reach() + depth)), depth + 3);

    const Course::Station from = track.course.At(distance - depth), to = track.course.At(distance + depth);
    const float reach = station.Reach();
    shadows.At(station.center)
        .Quad(from.Point(-reach, 0.12f), to.Point(-reach, 0.12f), to.Point(reach, 0.12f),
              from.Point(reach, 0.12f), kShadow);
}

void Scenery::Merge(const Mesh& mesh, const Mat4& placement, Color tint) {
    // The second column's length is the scale along y, and it stands for all three axes. That
    // holds as the callers scale evenly, apart from chevrons, which only mirror x.
    const Vec3 size = mesh.bounds.extents * 2.0f * glm::length(Vec3(placement[1]));
    const float longest = std::max({size.x, size.y, size.z});
    // Judged by the size as placed: a model 3 long is small, but at scale 2 it is 6 long and goes
    // to the medium chunks.
    MeshChunks& chunks = longest < kSmallBelow ? small : (longest < kLargeFrom ? medium : large);
    chunks.At(Vec3(placement[3])).Append(mesh, placement, tint);
}

void Scenery::AddShadow(const Mesh& mesh, Vec3 position, float scale) {
    constexpr int kCorners = 6;
    const float height = mesh.bounds.Max().y * scale, radius = Footprint(mesh) * scale * 0.95f;
    // Low things, broad ones and those more than 60 from the road go without a shadow.
    if (height < kSmallBelow || radius > 9 || track.course.NearestTo(OnMap(position)).gap > 60) return;
    const Vec2 middle = OnMap(position) + OnMap(track.theme.sky.sunDirection) * radius * 0.7f;
    Vec3 corners[kCorners];
    for (int i = 0; i < kCorners; ++i) {
        const Vec3 outward = Heading(static_cast<float>(i) * 360 / kCorners) * kForward;
        // Each corner is laid on the land by itself and raised by 0.2, so that the shadow follows
        // a slope and does not sink into it.
        corners[i] = land.SpotAt(middle + OnMap(outward) * radius).position + kUp * 0.2f;
    }
    shadows.At(position).Polygon(corners, kShadow);
}

void Scenery::AddChevrons() {
    const Course& course = track.course;
    for (float distance = 0; distance < course.Length(); distance += 21) {
        const Course::Station station = course.At(distance);
        // The bend is one over the radius: a radius of 100 gives 0.01, which is above 1 / 125 =
        // 0.008, and gets a board.
        if (std::abs(station.bend) < 1 / kChevronRadius) continue;
        const float inward = station.bend > 0 ? 1 : -1;
        // The minus puts the board on the outside of the bend, behind the barrier.
        const Vec3 position = station.Point(-inward * (station.Reach() + 2.6f));
        // Turned toward the cars that are coming into the bend.
        const Quat facing = Heading(station.Heading() + 180 - inward * 50);
        // A bend to the left mirrors the board in x, so that one model serves both ways.
        Merge(*SceneryModel("trackside:Chevron").mesh, ComposeMatrix(position, facing, {inward, 1, 1}));
        KeepClear(position, 3);
    }
}

void Scenery::Scatter(const Theme::Scatter& rule, Dice& dice) {
    const Course& course = track.course;
    const int clumps = static_cast<int>(course.Length() / 100 * rule.density);
    for (int i = 0; i < clumps; ++i) {
        // Each clump draws its place within its own slice of the course, so that they spread
        // evenly and still look random.
        const float share = (static_cast<float>(i) + dice.Value()) / static_cast<float>(clumps);
        const Course::Station station = course.At(course.Length() * share);
        const float gap = dice.Range(rule.gap.x, rule.gap.y);
        const Vec2 center = OnMap(station.Point((i % 2 ? 1.0f : -1.0f) * (station.Reach() + gap)));
        const Mesh& mesh = *SceneryModel(dice.Pick(rule.models)).mesh;
        for (int member = 0; member < rule.clump; ++member) {
            // The members wind outward in a spiral: the first stands in the middle, and the root
            // keeps their density even. Spacing uses the largest scale; with a footprint of 2 and
            // a scale of up to 1.5, member 4 stands 9 away.
            const float away = std::sqrt(static_cast<float>(member)) * 1.5f * Footprint(mesh) * rule.scale.y;
            const Vec3 outward = Heading(137.5f * static_cast<float>(member + i)) * kForward;
            TryToPlant(rule, mesh, center + OnMap(outward) * away, dice);
        }
    }
}

void Scenery::TryToPlant(const Theme::Scatter& rule, const Mesh& mesh, Vec2 place, Dice& dice) {
    const float scale = dice.Range(rule.scale.x, rule.scale.y), radius = Footprint(mesh) * scale;
    const Course::Nearest road = track.course.NearestTo(place);
    // Members of a clump can land nearer to the road than its centre. With a radius of 3 and a
    // least gap of 10, they must keep max(4, 6) = 6.
    if (road.gap < std::max(radius + 1, rule.gap.x * 0.6f)) return;
    const auto isInTheWay = [&](const Clearing& other) {
        return glm::distance(other.place, place) < other.radius + radius * 0.6f;
    };
    if (std::ranges::any_of(clearings, isInTheWay)) return;

    Land::Spot spot = land.SpotAt(place);
    const std::optional<Theme::Water>& water = track.theme.land.water;
    if (rule.floats) {
        // Floating things need water at least 1 deep, and are then lifted to its surface.
        if (!water || spot.position.y > water->level - 1) return;
        spot = {{place.x, water->level, place.y}};
    } else if (spot.normal.y < kSteepestPlanting || (water && spot.position.y < water->level + 0.5f)) {
        return;
    }
    const Vec2 toRoad = OnMap(track.course.At(road.distance).center) - place;
    // Counted from forward toward x: a road that lies straight along +x gives 90 degrees.
    const float heading =
        rule.facesRoad ? std::atan2(toRoad.x, toRoad.y) * kRadToDeg : dice.Range(0.0f, 360.0f);
    // Sunk on a slope, so that its downhill side does not hang in the air.
    const Vec3 position = spot.position - kUp * (radius * 0.4f * glm::length(OnMap(spot.normal)));
    Merge(mesh, ComposeMatrix(position, Heading(heading), Vec3(scale)),
          kWhite.Shaded(dice.Range(0.9f, 1.0f)));
    if (!rule.floats) AddShadow(mesh, position, scale);
    // Other plants leave no circle, so they may grow into each other.
    if (rule.facesRoad || rule.floats) KeepClear(position, radius);
}

void Scenery::AddClouds(SceneObject& parent, Dice& dice) const {
    const Bounds& extent = track.course.Extent();
    const int count = track.theme.sky.clouds;
    MeshChunks clouds("Clouds", 500, MeshChunks::kAlwaysDrawn, {.lit = false, .fogged = false});
    for (int i = 0; i < count; ++i) {
        const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        // The root spreads the clouds evenly over the area, and the 0.1 keeps the middle open: of
        // ten, the first gets a factor of 0.39 and the last 1.02.
        const Vec3 outward = Heading(137.5f * static_cast<float>(i)) * kForward * std::sqrt(0.1f + share);
        const Vec3 position =
            extent.center + outward * (extent.extents + 700.0f) + kUp * dice.Range(150.0f, 250.0f);
        const Vec3 scale = Vec3(dice.Range(0.8f, 1.5f), 1, 1) * dice.Range(0.8f, 1.4f);
        clouds.At(position).Append(*SceneryModel("nature:Cloud").mesh,
                                   ComposeMatrix(position, Heading(dice.Range(0.0f, 360.0f)), scale));
    }
    clouds.AddTo(parent);
}

void Scenery::Finish(SceneObject& parent) {
    const Mesh& gantry = *SceneryModel("trackside:Gantry").mesh;
    Span(gantry, track.course.StartLine());
    // A closed course has its finish on the start line, which already has a gantry.
    if (!track.course.IsClosed()) Span(gantry, track.course.FinishLine());
    AddChevrons();

    // One seeded dice serves all rules and then the clouds, so a track looks the same each time. A
    // refused plant skips its later draws, so a new clearing can change everything scattered after
    // it.
    Dice dice(track.seed);
    for (const Theme::Scatter& rule : track.theme.scatter) Scatter(rule, dice);
    AddClouds(parent, dice);

    MeshChunks nearLand("Land", 190, 420);
    land.Draw(nearLand, large);
    // Comes last, as the land is drawn into the large chunks too.
    for (MeshChunks* chunks : {&nearLand, &small, &medium, &large, &shadows}) chunks->AddTo(parent);
}

}  // namespace skidline
