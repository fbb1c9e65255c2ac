#include "content/tracks/layout/routes.h"
#include "content/tracks/objects/props.h"
#include "content/tracks/objects/track_objects.h"
#include "content/tracks/track_scene.h"
#include "content/tracks/track_site.h"
#include "content/vehicles/catalog.h"
#include "content/vehicles/chassis.h"
#include "race/boot/scene_config.h"
#include "race/drivers/police.h"
#include "race/modes/gm_challenges.h"
#include "race/modes/gm_nitro_mandess.h"
#include "race/track/nitro_randomizers.h"
#include "vehicle/drift_controller.h"

namespace skidline {
namespace {

constexpr float kAmbushSpacing = 620;
constexpr float kHazardSpacing = 75;
constexpr float kPadSpacing = 130;
constexpr float kBonusRowSpacing = 24;

/// Adds a set-up of that name which switches on, one by one, the groups that are added to it.
class HiddenGroups {
public:
    HiddenGroups(TrackSite& site, SceneConfig& config, std::string_view modeName)
        : setup(site.root.AddChild(std::string(modeName) + " set-up").Add<GM_Challenges>()) {
        config.gameModesInRace.push_back({std::string(modeName), setup});
    }

    SceneObject& Add(std::string name) {
        SceneObject& group = setup.Object().AddChild(std::move(name));
        group.SetActive(false);
        setup.obstakles.emplace_back(group);
        return group;
    }

private:
    GM_Challenges& setup;
};

/// Distances from `first` after the start line to near the finish, leaving out ramps, landings and the grid.
std::vector<float> Spots(const TrackFile& track, float first, float spacing) {
    const Course& course = track.course;
    std::vector<float> spots;
    for (float at = course.StartLine() + first; at < course.FinishLine() - Course::kGridLength - 10;
         at += spacing) {
        const auto isOnJump = [&](const Jump& jump) {
            return at > jump.at - Jump::kRunUp - 12 && at < jump.at + 60;
        };
        if (std::ranges::none_of(track.jumps, isOnJump)) spots.push_back(at);
    }
    return spots;
}

/// A police car on each kerb, and the gate that sends them off.
void AddAmbush(TrackSite& site, float at, float gateAt, SceneObject& group) {
    auto& trigger = site.AddGate("Police trigger", gateAt, group).Add<PoliceTrigger>();
    const float kerb = site.track.course.At(at).halfWidth - 1.5f;
    for (const float side : {-kerb, kerb}) {
        SceneObject& car = site.Put(CarTemplate("Police"), site.PoseAt(at, side, kRideHeight + 0.1f), group);
        // Faster than the racers, as they start from rest and never take a boost.
        auto& drift = car.Require<DriftController>();
        drift.topSpeed = 58;
        drift.Accel = 22;
        drift.RotateConfig = 85;
        drift.targetOffset = 6;
        trigger.policies.emplace_back(car.Require<PoliceAI>());
    }
}

/// The first pair flanks the grid and leaves with it; more lie in wait along the road.
void AddPolice(TrackSite& site, SceneConfig& config) {
    HiddenGroups groups(site, config, ModeSetUps::kPolice);
    const float frontRow = site.track.course.StartLine() - Grid::kFront;
    AddAmbush(site, frontRow - 4, frontRow + 6, groups.Add("Ambush"));
    for (const float at : Spots(site.track, kAmbushSpacing * 0.6f, kAmbushSpacing)) {
        AddAmbush(site, at, at - 25, groups.Add("Ambush"));
    }
}

/// Blades narrow the road from its edges and spinners sweep its lanes; the centre line stays open.
void AddChallenges(TrackSite& site, SceneConfig& config) {
    HiddenGroups groups(site, config, ModeSetUps::kChallenges);
    int index = 0;
    for (const float at : Spots(site.track, 55, kHazardSpacing)) {
        SceneObject& group = groups.Add("Obstacle");
        const float edge = site.track.course.At(at).halfWidth;
        if (++index % 2 == 0 && at > site.track.FirstRescue()) {
            site.Put(TrackObjects::Spinner(), site.PoseAt(at, index % 4 ? 6.5f : -6.5f), group);
            continue;
        }
        for (const float lane : {-1.0f, 1.0f}) {
            // Clear of the racing line, or a computer car would be wrecked here after every respawn.
            const float line = lane * RacingLineSide(site.track.course, at, lane);
            site.Put(TrackObjects::Blade(), site.PoseAt(at, lane * std::max(line + 5.5f, edge * 0.7f)),
                     group);
        }
    }
}

/// More pads, and all of them at their strongest.
void AddNitro(TrackSite& site, SceneConfig& config) {
    SceneObject& extra = HiddenGroups(site, config, ModeSetUps::kNitro).Add("Pads");
    const auto isCrowded = [&](float at) {
        return std::ranges::any_of(site.track.placements, [&](const Placement& other) {
            const bool liesFlat = other.kind == "pad" || other.kind == "strip" || other.kind == "slick";
            return liesFlat && std::abs(other.at - at) < 45;
        });
    };
    int index = 0;
    for (const float at : Spots(site.track, 45, kPadSpacing)) {
        if (isCrowded(at)) continue;
        const float lane = Grid::kLanes[++index % Grid::kLanes.size()];
        site.Put(TrackObjects::BoostPad(), site.PoseAt(at, RacingLineSide(site.track.course, at, lane)),
                 extra);
    }

    auto& strongest = extra.Parent()->Add<GM_NitroMandess>();
    for (auto* pad : site.root.GetAllInChildren<NitroForceRandomizer>(Include::Inactive)) {
        strongest.nitros.emplace_back(pad);
    }
    // They are turned up ten a second, so those in sight of the grid go first.
    std::ranges::stable_sort(strongest.nitros, {}, [&](const Ref<NitroForceRandomizer>& pad) {
        return site.track.course.NearestTo(OnMap(pad->Object().Position())).distance;
    });
    config.gameModesInRace.push_back({std::string(ModeSetUps::kNitro), strongest});
}

void AddBonus(TrackSite& site, SceneConfig& config) {
    constexpr int kRowsInGroup = 12;
    HiddenGroups groups(site, config, ModeSetUps::kBonus);
    Dice dice(site.track.seed);
    SceneObject* group = nullptr;
    int row = 0;
    for (const float at : Spots(site.track, 25, kBonusRowSpacing)) {
        if (row++ % kRowsInGroup == 0) group = &groups.Add("Props");
        const Template prop = PropTemplate(dice.Pick(site.track.theme.bonusProps));
        const int count = 4 + row % 2;
        const float gap = site.track.course.At(at).halfWidth * 0.4f;
        for (int i = 0; i < count; ++i) {
            const float side = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * gap;
            site.Put(prop, site.PoseAt(at + dice.Range(-3.0f, 3.0f), side, 0, dice.Range(155.0f, 205.0f)),
                     *group);
        }
    }
}

}  // namespace

void AddModeSetups(TrackSite& site, SceneConfig& config) {
    AddPolice(site, config);
    AddChallenges(site, config);
    AddNitro(site, config);
    AddBonus(site, config);
}

}  // namespace skidline
