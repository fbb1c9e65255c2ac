/*
 * Builds the land around a track as one triangle mesh, then answers height queries from it and
 * draws it. The constructor scatters vertices from the road's edges outwards, ever more sparsely,
 * giving each beyond the edges a height from noise, mounds and the road nearby. Connecting them
 * comes last, since it triangulates whatever vertices exist by then and files the triangles by map
 * cell. Lookups and drawing read these same triangles, so scenery placed by a lookup stands on the
 * drawn ground. The track is held by reference and must outlive the land.
 */
#include "content/tracks/ground/land.h"

#include "content/tracks/ground/mesh_chunks.h"

namespace skidline {
namespace {

// The side of the squares that triangles are filed under for lookups. It affects speed, not the
// shape of the land.
constexpr float kCellSize = 50;
// Triangles whose mean gap is smaller go to the near chunks, which also get a coarse copy.
constexpr float kFarGap = 130;
/// Level ground behind the barriers.
constexpr float kShoulder = 10;
// From this gap outwards the ground colour fades into the rim's, reaching it 130 further out, at
// 530.
constexpr float kRimGap = 400;
constexpr float kStratumHeight = 10;
/// Faces whose normal points up less than this are bare rock.
constexpr float kCliffBelow = 0.8f;
/// Deep enough for the bank behind a quay's barrier to look like a wall.
constexpr float kQuayDepth = 12;

/// A fixed number in [0, 1) for each cell of a lattice.
float Hash(Vec2 cell, int seed) {
    // The cell must already be floored, because a cast rounds towards zero and would merge the
    // cells on either side of it. The sums need 64 bits: 73856093 * 30 is already beyond a 32-bit
    // integer.
    const auto x = static_cast<std::int64_t>(cell.x), y = static_cast<std::int64_t>(cell.y);
    return Dice(static_cast<std::uint64_t>(x * 73856093 + y * 19349663 + std::int64_t{seed} * 83492791))
        .Value();
}

/// Smooth noise from 0 to 1 with features about one unit across.
float Noise(Vec2 place, int seed) {
    // At a whole-numbered place t is 0 and the result is that cell's own hash. The smoothstep
    // flattens the slope at cell borders, so neighbouring cells join without a crease.
    const Vec2 cell = glm::floor(place), t = glm::smoothstep(0.0f, 1.0f, place - cell);
    return Lerp(Lerp(Hash(cell, seed), Hash(cell + Vec2(1, 0), seed), t.x),
                Lerp(Hash(cell + Vec2(0, 1), seed), Hash(cell + Vec2(1, 1), seed), t.x), t.y);
}

// Turns a slope into flat steps joined by short rises. With a step of 10, a height of 23 drops to
// 20, 25 stays at 25 and 27 climbs to 30. A step of zero or less leaves the height alone.
float Terraced(float height, float step) {
    if (step <= 0) return height;
    const float level = std::floor(height / step);
    return (level + glm::smoothstep(0.35f, 0.65f, height / step - level)) * step;
}

// Rounds down rather than towards zero, so -3 is in stratum -1 and 3 in stratum 0. Otherwise the
// band around zero would be twice as thick.
int StratumOf(float height) {
    return static_cast<int>(std::floor(height / kStratumHeight));
}

// Twice the signed area of the triangle between the two vectors; swapping them flips the sign.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The part of a polygon above a height, or with a `sign` of -1 below it.
std::vector<Vec3> CutAt(const std::vector<Vec3>& corners, float height, float sign) {
    std::vector<Vec3> kept;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 from = corners[i], to = corners[(i + 1) % corners.size()];
        const bool isKept = (from.y - height) * sign >= 0;
        if (isKept) kept.push_back(from);
        // The edge crosses the cut, so the crossing becomes a corner of the result. Its ends then
        // differ in height, which keeps the division sound: from 5 to 15 with a cut at 10, it lies
        // halfway. Corners keep their order, and so the face its direction.
        if (isKept != ((to.y - height) * sign >= 0))
            kept.push_back(Lerp(from, to, InverseLerp(from.y, to.y, height)));
    }
    return kept;
}

/// A steep triangle as level bands, which run on unbroken into its neighbours.
void AddStrata(MeshBuilder& mesh, const std::vector<Vec3>& triangle, const Theme::Stripes& colors) {
    // A triangle from height 4 to 23 spans strata 0, 1 and 2, and is cut into the bands 0 to 10,
    // 10 to 20 and 20 to 30.
    const auto [low, high] = std::minmax({triangle[0].y, triangle[1].y, triangle[2].y});
    for (int level = StratumOf(low); level <= StratumOf(high); ++level) {
        const float floor = static_cast<float>(level) * kStratumHeight;
        const std::vector<Vec3> band = CutAt(CutAt(triangle, floor, 1), floor + kStratumHeight, -1);
        // A triangle stays convex however it is cut, so a fan from the first corner fills the
        // band. Fewer than three corners add nothing.
        for (size_t i = 2; i < band.size(); ++i) mesh.Triangle(band[0], band[i - 1], band[i], colors[level]);
    }
}

// Filing and lookup must both use this, or they would disagree about cells. Rounding down gives
// -10 the cell -1, apart from 10 in cell 0.
int CellIndex(float coordinate) {
    return static_cast<int>(std::floor(coordinate / kCellSize));
}

// The distance is measured along the course, and both ends of a quay count as part of it.
bool IsOffQuay(const TrackFile& track, Vec2 place, float distance) {
    const Course::Station station = track.course.At(distance);
    const bool isOnRight = glm::dot(place - OnMap(station.center), OnMap(station.right)) > 0;
    return std::ranges::any_of(track.quays, [&](const Quay& quay) {
        return quay.isOnRight == isOnRight && distance >= quay.from && distance <= quay.to;
    });
}

}  // namespace

Land::Land(const TrackFile& trackFile) : track(trackFile) {
    // One run of dice goes through the rings and both grids, so an extra roll or a different order
    // moves every later vertex.
    Dice dice(track.seed);
    AddRoadEdges();
    AddRings(dice);
    AddGrid(dice, 36, 56, 190);
    AddGrid(dice, 80, 205, kDepth);
    Connect();
}

void Land::AddRoadEdges() {
    const Course& course = track.course;
    // An open course has one more station than segments. On a closed one that last station is back
    // at the start, and the triangulation wants distinct points.
    for (int i = 0; i < course.SegmentCount() + (course.IsClosed() ? 0 : 1); ++i) {
        const Course::Station& station = course.Stations()[i];
        for (const float side : {-1.0f, 1.0f}) vertices.push_back({station.Point(side * station.Reach())});
    }
    if (course.IsClosed()) return;
    for (const Course::Station& end : {course.Stations().front(), course.Stations().back()}) {
        // Closes each open end between the two edge vertices already there, at one and two thirds
        // of the reach on both sides.
        for (int i = -2; i <= 2; ++i)
            vertices.push_back({end.Point(end.Reach() * static_cast<float>(i) / 3)});
    }
}

void Land::AddRings(Dice& dice) {
    struct Ring {
        float gap, spacing;
    };
    for (const Ring ring : {Ring{10, 16}, Ring{24, 20}, Ring{42, 26}}) {
        // Stopping half a spacing early keeps the last vertices off the first ones of a closed
        // course. With a length of 100 and a spacing of 16, the last step is at 80, since 96 is
        // past 92.
        for (float distance = 0; distance < track.course.Length() - ring.spacing / 2;
             distance += ring.spacing) {
            for (const float side : {-1.0f, 1.0f}) {
                const Course::Station station =
                    track.course.At(distance + dice.Range(0.0f, ring.spacing / 2));
                const float gap = ring.gap * dice.Range(0.88f, 1.12f);
                // On the inside of a bend the point may come close to another stretch of road. It
                // is dropped if its true gap is under nine tenths of the intended one, as 20 would
                // be for 24.
                AddVertex(OnMap(station.Point(side * (station.Reach() + gap))), gap * 0.9f, kDepth);
            }
        }
    }
    if (track.course.IsClosed()) return;
    for (const float end : {-1.0f, 1.0f}) {
        const Course::Station station = track.course.At(end * track.course.Length());
        for (int i = -2; i <= 2; ++i) {
            AddVertex(OnMap(station.Point(static_cast<float>(i) * 20) + station.forward * end * 45.0f), 0,
                      kDepth);
        }
    }
}

void Land::AddGrid(Dice& dice, float spacing, float leastGap, float mostGap) {
    const Vec2 min = OnMap(track.course.Extent().Min()) - mostGap;
    const Vec2 max = OnMap(track.course.Extent().Max()) + mostGap;
    for (float z = min.y; z <= max.y; z += spacing) {
        for (float x = min.x; x <= max.x; x += spacing) {
            // Rolled even for places that are then dropped, so the sequence does not depend on the
            // road. At a spacing of 36 a point moves by less than 12 along each axis, so
            // neighbours cannot meet.
            const Vec2 jitter{dice.Range(-0.33f, 0.33f), dice.Range(-0.33f, 0.33f)};
            AddVertex(Vec2(x, z) + jitter * spacing, leastGap, mostGap);
        }
    }
}

void Land::AddVertex(Vec2 place, float leastGap, float mostGap) {
    const Course::Nearest road = track.course.NearestTo(place);
    if (road.gap < leastGap || road.gap > mostGap) return;
    vertices.push_back({{place.x, HeightAt(place, road), place.y}, road.gap});
}

void Land::Connect() {
    std::vector<Vec2> places;
    places.reserve(vertices.size());
    for (const Vertex& vertex : vertices) places.push_back(OnMap(vertex.position));
    for (const TriangleIndices& corners : Triangulate(places)) {
        const Vec2 a = places[corners[0]], b = places[corners[1]], c = places[corners[2]];
        // A gap of exactly 0 marks the vertices on the road's edge. A triangle between three of
        // them may cover the road itself and is then dropped, but one that fills the inside of a
        // tight bend must stay.
        const bool joinsBarriers = std::ranges::all_of(corners, [&](int i) { return vertices[i].gap == 0; });
        if (joinsBarriers && track.course.NearestTo((a + b + c) / 3.0f).gap < 0) continue;
        const Vec2 min = glm::min(a, glm::min(b, c)), max = glm::max(a, glm::max(b, c));
        for (int x = CellIndex(min.x); x <= CellIndex(max.x); ++x) {
            for (int z = CellIndex(min.y); z <= CellIndex(max.y); ++z) {
                // The triangle is filed in every cell that its bounding box touches, so a lookup
                // needs just one cell. The current size is the index it is about to get, hence the
                // push after the loops.
                trianglesByCell[{x, z}].push_back(static_cast<int>(triangles.size()));
            }
        }
        triangles.push_back(corners);
    }
}

float Land::MeanRoadHeight(Vec2 place) const {
    const std::vector<Course::Station>& stations = track.course.Stations();
    float sum = 0, weights = 0;
    for (size_t i = 0; i < stations.size(); i += 4) {
        const float x = stations[i].center.x - place.x, z = stations[i].center.z - place.y;
        // Weights fall with the fourth power of the distance: of two stations at 10 and 20, the
        // nearer counts 16 times as much. The place must not be on a station's centre, which holds
        // for places outside the barriers.
        const float weight = 1 / ((x * x + z * z) * (x * x + z * z));
        sum += weight * stations[i].center.y;
        weights += weight;
    }
    return sum / weights;
}

float Land::HeightAt(Vec2 place, const Course::Nearest& road) const {
    const Theme::Land& look = track.theme.land;
    // Behind a quay the bed is flat and takes no hills or mounds. A track with quays needs a theme
    // with water, whose level is read here.
    if (IsOffQuay(track, place, road.distance)) return look.water->level - kQuayDepth;
    const float rolling =
        0.75f * Noise(place / look.hillSize, track.seed) + 0.25f * Noise(place / look.hillSize * 2.7f, 7);
    const float hills = glm::smoothstep(0.25f, 0.85f, rolling) * look.hillHeight;
    const float ridges = 0.1f + 0.7f * Noise(place / 210.0f, track.seed + 1) + 0.4f * Noise(place / 80.0f, 3);
    const float rim = look.rimHeight * ridges * glm::smoothstep(260.0f, 680.0f, road.gap);

    // Only the raised part is terraced; a rim that sinks below zero is added smoothly.
    float relief = Terraced(hills + std::max(rim, 0.0f), look.terrace) + std::min(rim, 0.0f);
    // No relief within the shoulder, then a gradual rise. With a bank of 40, a gap of 30 gets half
    // of it.
    relief *= glm::smoothstep(kShoulder, kShoulder + look.bank, road.gap);
    for (const Mound& mound : track.mounds) {
        // Full within 45% of the radius and zero at its edge. A mound pulls the relief towards its
        // own height instead of adding to it, so where two overlap the later one has the last
        // word.
        const float share =
            1 - glm::smoothstep(0.45f, 1.0f, glm::distance(place, mound.place) / mound.radius);
        relief = Lerp(relief, mound.height,
                      share * glm::smoothstep(mound.height > 0 ? kShoulder : 2, 32.0f, road.gap));
    }
    // The base equals the nearest road's height at the barrier and the weighted mean at a gap of
    // 30, which avoids a step where the nearest stretch changes.
    return Lerp(road.height, MeanRoadHeight(place), road.gap / 30) + relief;
}

Land::Spot Land::SpotAt(Vec2 place) const {
    const auto cell = trianglesByCell.find({CellIndex(place.x), CellIndex(place.y)});
    if (cell != trianglesByCell.end()) {
        for (const int index : cell->second) {
            const auto& [i, j, k] = triangles[index];
            const Vec3 a = vertices[i].position, ab = vertices[j].position - a, ac = vertices[k].position - a;
            const float area = Cross(OnMap(ab), OnMap(ac));
            // Shares of the two sides that lead to the place. With a at the origin, ab = (10, 0)
            // and ac = (0, 10), the place (2, 5) gives u = 0.2 and v = 0.5, which is inside.
            // Dividing by the signed area makes the winding irrelevant.
            const float u = Cross(place - OnMap(a), OnMap(ac)) / area;
            const float v = Cross(OnMap(ab), place - OnMap(a)) / area;
            if (u >= 0 && v >= 0 && u + v <= 1) return {a + ab * u + ac * v, Normalized(glm::cross(ab, ac))};
        }
    }
    // No triangle covers the place, as on the road itself, so level ground at the nearest road's
    // height stands in.
    return {{place.x, track.course.NearestTo(place).height, place.y}};
}

Color Land::ColorOf(Vec3 center, Vec3 normal, float gap) const {
    const Theme::Land& look = track.theme.land;
    // The first match wins, so a steep face above the peak height has the peak's colour, and one
    // in the rim shows no strata.
    if (center.y > look.peakHeight) return look.peak;
    if (look.water && center.y < look.water->level + 0.7f) return look.water->shore;
    if (gap > kRimGap) return Lerp(look.ground[0], look.rim, (gap - kRimGap) / 130);
    if (normal.y < kCliffBelow) return look.cliff[StratumOf(center.y)];
    if (gap < 24) return look.ground[0];
    // Turned, so that the patchwork does not line up with the start straight.
    const Vec2 turned{center.x * 0.87f + center.z * 0.5f, center.z * 0.87f - center.x * 0.5f};
    return look.ground[static_cast<int>(Hash(glm::floor(turned / look.patchSize), track.seed) * 1000)];
}

void Land::Draw(MeshChunks& near, MeshChunks& far) const {
    const std::optional<Theme::Water>& water = track.theme.land.water;
    // Seeded afresh and rolled once for each triangle, so every call gives the same shades.
    Dice dice(track.seed);
    for (const auto& [i, j, k] : triangles) {
        const Vec3 a = vertices[i].position, b = vertices[j].position, c = vertices[k].position;
        const Vec3 center = (a + b + c) / 3.0f;
        const float gap = (vertices[i].gap + vertices[j].gap + vertices[k].gap) / 3;
        const float shade = dice.Range(0.965f, 1.035f);
        const Vec3 normal = Normalized(glm::cross(b - a, c - a));
        const bool isNear = gap < kFarGap;
        const bool isBanded = isNear && track.theme.land.terrace > 0 && normal.y < kCliffBelow;
        const Color color = ColorOf(center, normal, gap).Shaded(shade);
        const auto addTo = [&](MeshBuilder& mesh, bool withStrata) {
            if (withStrata) {
                AddStrata(mesh, {a, b, c}, track.theme.land.cliff);
            } else if (!water || std::max({a.y, b.y, c.y}) > water->level) {
                mesh.Triangle(a, b, c, color);
            }
            // Water is the same triangle flattened to its level. One that straddles the shore
            // yields both faces, and the land hides the water where it is higher.
            if (!water || std::min({a.y, b.y, c.y}) >= water->level) return;
            const auto afloat = [&](Vec3 point) { return Vec3(point.x, water->level, point.z); };
            mesh.Triangle(afloat(a), afloat(b), afloat(c), water->color.Shaded(shade));
        };
        addTo((isNear ? near : far).At(center), isBanded);
        if (isNear) addTo(near.CoarseAt(center), false);
    }
}

}  // namespace skidline
