#include "content/tracks/ground/road.h"
#include "content/tracks/layout/track_file.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/scene_object.h"
#include "race/track/booster.h"
#include "race/track/zones.h"
#include "support/layers.h"

namespace skidline {
namespace {

using Station = Course::Station;

/// The ground goes on under the walls, so that a wheel pressed into one never meets an edge.
constexpr float kOverhang = 3;
constexpr float kWallHeight = 24;
constexpr float kWallFooting = 3;

constexpr float kScrapeSpacing = 20;
constexpr Vec3 kScrapeSize{0.5f, 6, 5};  ///< Half of its width and height lie within the wall and the ground.
constexpr float kScrapeSpeedShare = 0.72f;
constexpr float kScrapeSeconds = 0.5f;

constexpr float kNetSquare = 200;
constexpr float kNetDepth = 8;  ///< Below the lowest road nearby.
constexpr float kNetThickness = 60;

MeshCollider& AddSolid(SceneObject& parent, std::string name, int layer, MeshBuilder& mesh) {
    SceneObject& solid = parent.AddChild(std::move(name));
    solid.SetLayer(layer);
    auto& collider = solid.Add<MeshCollider>();
    collider.SetMesh(mesh.Build());
    return collider;
}

void AddSpan(MeshBuilder& mesh, const Station& from, const Station& to) {
    const float near = from.Reach() + kOverhang, far = to.Reach() + kOverhang;
    mesh.Quad(from.Point(-near), to.Point(-far), to.Point(far), from.Point(near), kWhite);
}

/// One surface, ramps included, so that there is no seam to trip over.
void AddGround(const TrackFile& track, SceneObject& parent) {
    const Course& course = track.course;
    std::vector<float> distances;
    for (int i = 0; i <= course.SegmentCount(); ++i)
        distances.push_back(static_cast<float>(i) * course.Spacing());
    for (const Jump& jump : track.jumps) {
        const float foot = jump.at - Jump::kRunUp, end = jump.at + Jump::kBack;
        std::erase_if(distances, [&](float distance) { return distance > foot - 1 && distance < end + 1; });
        distances.insert(distances.end(), {foot, jump.at, end});
    }
    std::ranges::sort(distances);

    const auto lifted = [&](float distance) {
        Station station = course.At(distance);
        station.center = track.SurfacePoint(distance, 0);
        return station;
    };
    MeshBuilder mesh;
    for (size_t i = 0; i + 1 < distances.size(); ++i)
        AddSpan(mesh, lifted(distances[i]), lifted(distances[i + 1]));
    AddSolid(parent, "Ground", Layers::kGround, mesh);
}

void AddWalls(const Course& course, SceneObject& parent) {
    MeshBuilder mesh;
    const auto wall = [&](Vec3 from, Vec3 to) {
        const Vec3 low = -kUp * kWallFooting, high = kUp * kWallHeight;
        mesh.Quad(from + low, from + high, to + high, to + low, kWhite);
    };
    const auto foot = [&](int index, float side) {
        const Station& station = course.Stations()[index];
        return station.Point(side * station.Reach());
    };
    const int last = course.SegmentCount();
    for (int i = 0; i < last; ++i) {
        wall(foot(i, -1), foot(i + 1, -1));
        wall(foot(i + 1, 1), foot(i, 1));
    }
    if (!course.IsClosed()) {
        wall(foot(0, 1), foot(0, -1));
        wall(foot(last, -1), foot(last, 1));
    }
    AddSolid(parent, "Barriers", Layers::kDefault, mesh).friction = 0;
}

/// The walls are frictionless, so that no car sticks to them, and would steer a car round for free. These
/// boosts in reverse, which only a car touching the wall reaches, make scraping along it the slow way.
void AddScrapeZones(const Course& course, SceneObject& parent) {
    SceneObject& zones = parent.AddChild("Scrape zones");
    for (float at = kScrapeSpacing; at < course.Length() - kScrapeSize.z; at += kScrapeSpacing) {
        const Station from = course.At(at), to = course.At(at + kScrapeSize.z);
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 near = from.Point(side * from.Reach()), far = to.Point(side * to.Reach());
            SceneObject& zone = zones.AddChild("Scrape zone");
            zone.SetPose((near + far) / 2.0f, LookRotation(far - near));
            auto& volume = zone.Add<BoxCollider>();
            volume.isTrigger = true;
            volume.size = kScrapeSize;
            auto& drag = zone.Add<Booster>();
            drag.topSpeedMultiplyer = kScrapeSpeedShare;
            drag.boostAccel = 1;
            drag.boostTime = kScrapeSeconds;
        }
    }
}

/// Nothing else brings back a car that has left the road: the land has no collider.
void AddSafetyNet(const Course& course, SceneObject& parent) {
    SceneObject& net = parent.AddChild("Safety net");
    net.Add<CarDestroyer>();
    const Vec2 min = OnMap(course.Extent().Min()) - 1.5f * kNetSquare;
    const Vec2 max = OnMap(course.Extent().Max()) + 2 * kNetSquare;
    for (float z = min.y; z < max.y; z += kNetSquare) {
        for (float x = min.x; x < max.x; x += kNetSquare) {
            float lowest = course.NearestTo({x, z}).height;
            for (const Station& station : course.Stations()) {
                if (glm::distance(OnMap(station.center), Vec2(x, z)) > kNetSquare) continue;
                lowest = std::min(lowest, station.center.y);
            }
            auto& volume = net.Add<BoxCollider>();
            volume.isTrigger = true;
            volume.center = {x, lowest - kNetDepth - kNetThickness / 2, z};
            volume.size = {kNetSquare, kNetThickness, kNetSquare};
        }
    }
}

}  // namespace

void AddRoadColliders(const TrackFile& track, SceneObject& parent) {
    AddGround(track, parent);
    AddWalls(track.course, parent);
    AddScrapeZones(track.course, parent);
    AddSafetyNet(track.course, parent);
}

}  // namespace skidline
