/*
 * Turns the placements of a track file into objects in its scene. Each kind is looked up among the
 * track objects, then the props, then the scenery models, which yields the function that puts it
 * and the settings it takes. That function adds an object under the site's root or hands a mesh to
 * the merged scenery, and ties what it made to shared components: gatherers for nitros and
 * markers, and cue triggers for what is set off later. Broken rules are reported on the
 * placement's own entry.
 */
#include <fmt/core.h>

#include "content/tracks/layout/routes.h"
#include "content/tracks/objects/object_parts.h"
#include "content/tracks/objects/props.h"
#include "content/tracks/objects/track_objects.h"
#include "content/tracks/objects/zones.h"
#include "content/tracks/track_site.h"
#include "content/vehicles/catalog.h"
#include "content/vehicles/chassis.h"
#include "engine/render/particle_system.h"
#include "engine/spline/spline.h"
#include "engine/tween/animator.h"
#include "race/drivers/neutral_car_ai.h"
#include "race/track/game_trigger.h"
#include "race/track/nitro_randomizers.h"
#include "race/track/track_marker.h"

namespace skidline {
namespace {

/// Respawned cars come down on the centre line, so nothing that wrecks or blocks may stand nearer to it.
constexpr float kHazardClearance = 6;
constexpr float kNitroChance = 80;

/// The trigger that sets a placement off: at its "cue", or else on the start line.
GameTrigger& CueOf(TrackSite& site, const Placement& place) {
    return site.CueAt(place.entry.Get("cue", site.track.course.StartLine()));
}

/// The one `T` on the track's root, which gathers all placements of a kind.
template <class T>
T& Gatherer(TrackSite& site) {
    // The first placement of a kind adds it, and the later ones find it.
    T* existing = site.root.Get<T>();
    return existing ? *existing : site.root.Add<T>();
}

// The templates have one size, so the placement's scale is set on the copy's root once it has been
// put.
SceneObject& Put(TrackSite& site, const Placement& place, const Template& source) {
    SceneObject& object = site.Put(source, site.PoseOf(place), site.root);
    object.SetLocalScale(Vec3(place.scale));
    return object;
}

void PutPad(TrackSite& site, const Placement& place) {
    Put(site, place, TrackObjects::BoostPad());
}

void PutNitro(TrackSite& site, const Placement& place) {
    auto& randomizer = Gatherer<NitroRandomizer>(site);
    // Each nitro sets the same chance again, which saves telling the first one apart.
    randomizer.chance = kNitroChance;
    randomizer.nitros.emplace_back(Put(site, place, TrackObjects::Nitro()));
}

void CheckHazard(const Placement& place) {
    // The clearance grows with the object: at scale 1.5 it is 9, so a side of -8 fails, while 9
    // itself passes. Both sides of the road count alike.
    if (std::abs(place.side) >= kHazardClearance * place.scale) return;
    place.entry.Fail(
        fmt::format("must stand {} or more from the centre line", kHazardClearance * place.scale));
}

void PutBlade(TrackSite& site, const Placement& place) {
    CheckHazard(place);
    Put(site, place, TrackObjects::Blade());
}

void PutSpinner(TrackSite& site, const Placement& place) {
    CheckHazard(place);
    // The arms are solid and can hold a car fast, so they may stand only where it would be
    // respawned.
    if (place.at < site.track.FirstRescue()) {
        place.entry.Fail(fmt::format("must stand past {:.0f}, before which a stuck car is not respawned",
                                     site.track.FirstRescue()));
    }
    Put(site, place, TrackObjects::Spinner());
}

void PutMarker(TrackSite& site, const Placement& place) {
    auto& marker = Put(site, place, TrackObjects::Marker()).Require<TrackMarker>();
    Gatherer<ChekpointVisualizationManager>(site).markers.emplace_back(marker);
}

void PutFireworks(TrackSite& site, const Placement& place) {
    const auto sparks =
        Put(site, place, TrackObjects::Fireworks()).GetAllInChildren<ParticleSystem>(Include::Inactive);
    // All the sparks go into one entry of the cue, so that the three colours go off together.
    CueOf(site, place)
        .particles.push_back({.particles = {sparks.begin(), sparks.end()}, .deactivate = false});
}

void PutTraffic(TrackSite& site, const Placement& place) {
    const Template source = CarTemplate(place.entry.Get<std::string>("car", "TrafficSedan"));
    // The empty template is tested first, as it has no prototype to ask. The second test is what
    // lets the code below require the driver.
    if (!source || !source.Prototype().Get<NeutralCarAI>()) place.entry.Fail("no such traffic car");
    // Put slightly above its ride height, so that it settles onto the road and does not start
    // inside it.
    auto& driver = site.Put(source, site.PoseAt(place.at, place.side, kRideHeight + 0.1f), site.root)
                       .Require<NeutralCarAI>();
    driver.aiPath = AddTrafficLane(site.track, place.at, place.side, site.root);
    driver.isCirleLevel = site.track.course.IsClosed();
    CueOf(site, place).neutralCars.emplace_back(driver);
}

void Fly(TrackSite& site, const Placement& place, SceneObject& object) {
    // The object's own position is the first point, so it must have its pose by now. Two points
    // under "fly" make three, the fewest that pass.
    std::vector<Vec3> points{object.Position()};
    for (const JsonAsset& point : place.entry["fly"].Items()) points.push_back(point.As<Vec3>());
    if (points.size() < 3) place.entry["fly"].Fail("expected at least two points");
    // The route hangs on the site's root and not on the object, or the path would move along with
    // its flyer.
    auto& route = site.root.AddChild("Flight").Add<Spline>();
    route.SetPoints(std::move(points), true);
    auto& follower = object.Add<SplineFollower>();
    follower.SetSpline(&route);
    follower.speed = place.entry.Get("speed", follower.speed);
    CueOf(site, place).splineFollowers.emplace_back(follower);
}

void Tip(TrackSite& site, const Placement& place, SceneObject& part) {
    auto& animator = part.Add<Animator>();
    // From wherever it stands, so that a second lap does not set it up again.
    animator.states["Tip"] = [angles = place.entry["tip"].As<Vec3>(),
                              share = std::make_shared<float>()](SceneObject& object) {
        // The share starts at 0, so the first run goes from 0 to 1 and a later one from 1 to 1,
        // which leaves the part lying. It is held by a shared pointer because the tween goes on
        // after this function has returned, and the next run must see how far it got.
        return TweenValue(object, *share, 1, 1.8f,
                          [&object, angles, share](float value) {
                              *share = value;
                              // Sets the whole turn and does not add to it: with "tip" at 90
                              // degrees, a value of 0.5 means 45.
                              object.SetLocalEuler(angles * value);
                          })
            .SetEase(Ease::OutBounce);
    };
    CueOf(site, place).animators.push_back({{animator}, "Tip"});
}

/// Scenery that flies, or whose "moving" group (all of it, if it has none) spins or tips.
void PutLandmark(TrackSite& site, const Placement& place, const Model& model) {
    const TrackSite::Pose pose = site.PoseOf(place);
    // Gets objects of its own, as a mesh that is merged into a chunk can no longer move by itself.
    SceneObject& object = site.root.AddChild(place.kind);
    object.SetPose(pose.position, pose.rotation);
    object.SetLocalScale(Vec3(place.scale));
    site.scenery.KeepClear(pose.position, Footprint(*model.mesh) * place.scale);

    SceneObject* moving = nullptr;
    for (const Model::Group& group : model.groups) {
        SceneObject& part = object.AddChild(group.name);
        part.SetLocalPosition(group.pivot);
        part.Add<MeshRenderer>(group.mesh);
        // The first group stands in until one called "moving" turns up: "main" and "moving" give
        // the second, a lone "main" gives itself. The model needs at least one group.
        if (!moving || group.name == "moving") moving = &part;
    }
    if (place.entry.Has("spin")) KeepTurning(*moving, place.entry["spin"].As<Vec3>());
    if (place.entry.Has("tip")) Tip(site, place, *moving);
    // Flying moves the whole object, while spinning and tipping turn one part of it, so they can
    // be combined.
    if (place.entry.Has("fly")) Fly(site, place, object);
}

void PutScenery(TrackSite& site, const Placement& place) {
    const Model& model = SceneryModel(place.kind);
    // Leaves before the check below, as a model that spans the road is meant to stand across it.
    if (place.entry.Get("span", false)) return site.scenery.Span(*model.mesh, place.at);

    const TrackSite::Pose pose = site.PoseOf(place);
    // A negative gap lies between the barriers. From 10 up, scenery may hang over the road.
    if (place.up < 10 && site.track.course.NearestTo(OnMap(pose.position)).gap < 0) {
        place.entry.Fail("scenery cannot stand between the barriers");
    }
    if (place.entry.Has("spin") || place.entry.Has("tip") || place.entry.Has("fly")) {
        PutLandmark(site, place, model);
    } else {
        site.scenery.Place(*model.mesh, pose.position, pose.rotation, place.scale);
    }
}

void PutProp(TrackSite& site, const Placement& place) {
    Put(site, place, PropTemplate(place.kind));
}

struct Kind {
    void (*put)(TrackSite&, const Placement&);
    std::vector<std::string_view> settings;  ///< Besides those that every entry may have.
};

// The order decides when names clash: a track object hides a prop, and a prop hides a scenery
// model. The result is a copy, as the caller adds settings to it and the table must stay as it is.
Kind KindOf(const Placement& place) {
    static const std::map<std::string, Kind> kKinds{
        {"pad", {PutPad}},
        {"nitro", {PutNitro}},
        {"blade", {PutBlade}},
        {"spinner", {PutSpinner}},
        {"marker", {PutMarker}},
        {"fireworks", {PutFireworks, {"cue"}}},
        {"traffic", {PutTraffic, {"cue", "car"}}},
        {"strip", {PutBoostStrip, {"size"}}},
        {"slick", {PutSlick, {"size", "color"}}},
        {"wind", {PutWind, {"size"}}},
        {"handover", {PutHandover, {"size"}}},
    };
    if (const auto kind = kKinds.find(place.kind); kind != kKinds.end()) return kind->second;
    if (PropTemplate(place.kind)) return {PutProp};
    if (IsSceneryModel(place.kind)) return {PutScenery, {"span", "spin", "tip", "fly", "speed", "cue"}};
    place.entry["put"].Fail(
        fmt::format("no track object, prop or scenery model is called \"{}\"", place.kind));
}

}  // namespace

void AddPlacements(TrackSite& site) {
    for (const Placement& place : site.track.placements) {
        Kind kind = KindOf(place);
        // These two may stand beyond the barriers; anything else must lie within the reach of the
        // road at its distance.
        const bool mayStandOutside = kind.put == PutScenery || kind.put == PutFireworks;
        if (!mayStandOutside && std::abs(place.side) > site.track.course.At(place.at).Reach()) {
            place.entry.Fail(fmt::format("side {:.0f} is beyond the barrier", place.side));
        }
        kind.settings.insert(kind.settings.end(), {"put", "at", "side", "up", "turn", "scale", "count",
                                                   "step", "spread", "mirror"});
        // Runs before the placement is put, so that a misspelt setting, or a "cue" on a pad, is
        // reported and not silently passed over.
        place.entry.AllowOnly(kind.settings);
        kind.put(site, place);
    }
}

}  // namespace skidline
