/*
 * Builds the stretches of road that act on cars. Constructing a Zone reads the entry's size, poses
 * an object on the road and gives it a trigger box; each Put function then adds the component that
 * does the work and, where there is something to see, a look. Paint is a mesh whose corners are
 * sampled from the road's surface, so it bends and climbs with the track.
 */
#include "content/tracks/objects/zones.h"

#include "content/tracks/objects/object_parts.h"
#include "content/tracks/track_site.h"
#include "engine/render/particle_system.h"
#include "race/track/booster.h"
#include "race/track/zones.h"

namespace skidline {
namespace {

constexpr float kHeight = 10;
constexpr float kDrawDistance = 350;

/// A zone's object, and a way to paint on the road below it.
struct Zone {
    Zone(TrackSite& site, const Placement& placement, Vec2 usualSize)
        : track(site.track),
          place(placement),
          size(place.entry.Get("size", usualSize)),
          object(site.root.AddChild(place.kind)) {
        if (size.x <= 0 || size.y <= 0) place.entry["size"].Fail("must be above 0");
        const TrackSite::Pose pose = site.PoseOf(place);
        object.SetPose(pose.position, pose.rotation);
        // The size is (length, width), so its y goes across on the box's x, and its x goes along
        // on z. The centre at 10 / 2 - 2 = 3 makes the box run from 2 below the origin to 8 above
        // it.
        AddTrigger(object, {0, kHeight / 2 - 2, 0}, {size.y, kHeight, size.x});
    }

    /// In the object's space, so that the paint follows the road's rise and fall.
    Vec3 OnRoad(float ahead, float right, float up) const {
        // Needs the pose that the constructor has set, as the sampled point is brought from the
        // world into the object's space.
        return object.ToLocalPoint(track.SurfacePoint(place.at + ahead, place.side + right, up));
    }

    const TrackFile& track;
    const Placement& place;
    Vec2 size;
    SceneObject& object;
};

}  // namespace

void PutBoostStrip(TrackSite& site, const Placement& place) {
    constexpr float kArrowLength = 6;
    const Zone zone(site, place, {54, 6});
    auto& booster = zone.object.Add<Booster>();
    booster.boostType = Booster::BoostType::TRIGGER;
    booster.topSpeedMultiplyer = 1.3f;
    booster.boostAccel = 2.5f;
    booster.rotVel = 0.85f;

    MeshBuilder mesh;
    const float half = zone.size.y / 2;
    // The usual 54 gives nine tiles, with tails from -27 to 21. The 1 taken off keeps rounding, or
    // a remainder that short, from adding another tile.
    for (float tail = -zone.size.x / 2; tail < zone.size.x / 2 - 1; tail += kArrowLength) {
        const float head = tail + kArrowLength, wing = half - 0.5f;
        mesh.Quad(zone.OnRoad(tail, -half, 0.05f), zone.OnRoad(head, -half, 0.05f),
                  zone.OnRoad(head, half, 0.05f), zone.OnRoad(tail, half, 0.05f), Color::Hex(0xf2571b));
        // The arrow lies 0.04 above the lane, so that the two do not flicker through each other.
        const auto point = [&](float ahead, float right) { return zone.OnRoad(tail + ahead, right, 0.09f); };
        const Color arrow = Color::Hex(0xffe65a);
        // Two mirrored halves that meet on the centre line. Both list their corners in the same
        // turning direction as the lane, so all faces look up alike.
        mesh.Quad(point(0.3f, -wing), point(3, -wing), point(5.7f, 0), point(3, 0), arrow);
        mesh.Quad(point(3, 0), point(5.7f, 0), point(3, wing), point(0.3f, wing), arrow);
    }
    AddLook(zone.object, mesh.Build(), kDrawDistance, {.lit = false});
}

void PutSlick(TrackSite& site, const Placement& place) {
    constexpr int kCorners = 16;
    const Zone zone(site, place, {22, 10});
    zone.object.Add<ControlChanger>().rotVel = 0.2f;

    const Color color = place.entry.Get("color", Color::Hex(0x23202e));
    MeshBuilder mesh;
    const auto addPuddle = [&](float share, float up, Color shade) {
        const auto rim = [&](int corner) {
            const float angle = 2 * kPi * static_cast<float>(corner) / kCorners;
            // The rim wavers between 0.43 and 0.57 of the size, in five bulges. The 5 must stay
            // whole, or the last corner would miss the first; the placement's distance shifts the
            // bulges, so that slicks differ.
            const Vec2 radius = zone.size * share * (0.5f + 0.07f * std::sin(5 * angle + place.at));
            return zone.OnRoad(radius.x * std::cos(angle), radius.y * std::sin(angle), up);
        };
        for (int i = 0; i < kCorners; ++i) mesh.Triangle(zone.OnRoad(0, 0, up), rim(i), rim(i + 1), shade);
    };
    addPuddle(1, 0.06f, color);
    addPuddle(0.65f, 0.09f, Lerp(color, kWhite, 0.14f));
    AddLook(zone.object, mesh.Build(), kDrawDistance);
}

void PutWind(TrackSite& site, const Placement& place) {
    const Zone zone(site, place, {70, 24});
    zone.object.Add<ForceInTrigger>();

    SceneObject& source = zone.object.AddChild("Gusts");
    source.SetLocalPosition({0, 3, -zone.size.x / 2});
    auto& gusts = source.Add<ParticleSystem>();
    gusts.shape = ParticleSystem::Shape::Streak;
    gusts.playOnEnable = true;
    gusts.rate = 24;
    gusts.radius = zone.size.y / 2;
    gusts.spread = 2;
    // Speed grows with length, so that gusts cross the zone: at 70 they fly at 70 to 91 for 0.8 to
    // 1.1 seconds, which is 56 to 100 without drag.
    gusts.speed = {zone.size.x, zone.size.x * 1.3f};
    gusts.lifetime = {0.8f, 1.1f};
    gusts.size = {0.15f, 0.3f};
    gusts.startColor = kWhite.WithAlpha(0.8f);
}

void PutHandover(TrackSite& site, const Placement& place) {
    // The usual width is twice the reach, from barrier to barrier. The Zone may be a temporary, as
    // its object belongs to the site's root.
    Zone(site, place, {30, 2 * site.track.course.At(place.at).Reach()}).object.Add<PlayerToAITrigger>();
}

}  // namespace skidline
