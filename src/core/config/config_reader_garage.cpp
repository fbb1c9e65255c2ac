/*
 * Reads what the garage and the league need: cars, parts, prices, achievements and cup steps. Cars
 * and parts are written onto their prototypes, and the hub's databases refer to those. The price
 * tables parse their own text and are checked afterwards, while the league is returned to the
 * caller. `ReadCars` has to run before `ReadPrices` and `ReadLeague`, which rely on its rang limit
 * and its car list.
 */
#include <fmt/format.h>

#include "core/config/config_reader.h"
#include "core/game_modes.h"
#include "engine/scene/scene_object.h"
#include "support/record_json.h"

namespace skidline {
namespace {

constexpr int kHighestRang = 9;

// `FromAsset` fills the record, and `ReadEnum` is then called for its range check alone. An entry
// without `carOpeningType` skips that check and keeps the default, `Templates`.
CarSettings ReadCarSettings(const JsonAsset& json) {
    auto settings = FromAsset<CarSettings>(json);
    if (json.Has("carOpeningType")) ReadEnum(json["carOpeningType"], CarSettings::CarOpeningType::Diamonds);
    if (settings.maxRang < 1 || settings.maxRang > kHighestRang)
        json["maxRang"].Fail(fmt::format("expected 1 to {}", kHighestRang));
    return settings;
}

// Nine digits at most keep the number within a 32-bit int: 999999999 passes, while ten digits are
// refused whatever their value. A sign, a space or a decimal point is refused too.
bool IsSmallWholeNumber(std::string_view text) {
    return !text.empty() && text.size() <= 9 &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

void ConfigReader::ReadCars() {
    const JsonAsset table = Table("cars", {"maxCarRang", "carsConfigs"});
    hub.playerImprDatabase.maxCarRang = table.Get("maxCarRang", hub.playerImprDatabase.maxCarRang);

    UniqueKeys ids;
    for (const JsonAsset& entry : table["carsConfigs"].Items()) {
        entry.AllowOnly({"id", "carSettings"});
        CarConfig& car = CarNamed(entry["id"]);
        // The repeat is caught before the settings are assigned, so a second entry cannot
        // overwrite the first one's settings on the shared prototype.
        car.id = ids.Add(entry["id"]);
        car.carSettings = ReadCarSettings(entry["carSettings"]);
        hub.carsDatabase.carsConfigs.emplace_back(car);
    }
    // Checked after the loop because the default car may stand anywhere in the list.
    if (!hub.carsDatabase.FirstDefault()) table["carsConfigs"].Fail("no car has isDefault set");
}

void ConfigReader::ReadCarParts() {
    const JsonAsset list = Table("car_parts", {"carParts"})["carParts"];
    UniqueKeys ids;
    for (const JsonAsset& entry : list.Items()) {
        entry.AllowOnly({"id", "carPartType", "defaultCarPart", "canBuyByAds", "carOpneningType", "price"});
        const Template source = sources.partTemplate(ids.Add(entry["id"]));
        if (!source) FailUnknown(entry["id"], "part");
        auto& part = source.Prototype().Require<CarPart>();
        part.id = entry["id"].As<std::string>();
        // `ROOF` is the highest number accepted here; a part type numbered above it would be
        // refused until this bound is raised.
        part.carPartType = ReadEnum(entry["carPartType"], CarPartObjectType::ROOF);
        part.defaultCarPart = entry.Get("defaultCarPart", false);
        part.canBuyByAds = entry.Get("canBuyByAds", false);
        part.carOpneningType = ReadEnum(entry["carOpneningType"], CarPartOpeningType::DIAMONDS);
        part.price = entry.Get("price", 0);
        hub.carPartsDatabase.carParts.emplace_back(part);
    }
    // Each type is checked by itself: a default wheel does not make up for a missing default roof.
    for (const auto type : {CarPartObjectType::WHEEL, CarPartObjectType::CAPOT, CarPartObjectType::ROOF}) {
        if (!hub.carPartsDatabase.FirstDefault(type))
            list.Fail(fmt::format("no {} part has defaultCarPart set", NameOf(type)));
    }
}

void ConfigReader::ReadPrices() {
    hub.carPrices.dataJSON = Text("car_prices");
    hub.carPrices.ReadDataFromJson();

    PlayerImproovments& upgrades = hub.playerImprDatabase;
    upgrades.dataJSON = Text("upgrades");
    upgrades.ReadDataFromJson();
    // A temporary `CarData` at the top car level tells how many rows are needed, so the rule stays
    // in `GetMaxImprLevel`. If that gave 12, a table of 11 rows would fail and one of 12 would
    // pass.
    const int highestLevel = CarData{.carLevel = upgrades.maxCarRang}.GetMaxImprLevel();
    if (std::ssize(upgrades.root.imprPrices) < highestLevel) {
        upgrades.dataJSON.Parse()["imprPrices"].Fail(
            fmt::format("needs {} rows to reach car level {}", highestLevel, upgrades.maxCarRang));
    }

    auto& ads = hub.Object().Add<CurrenciesForAdsConfig>();
    hub.currenciesForAdsConfig = ads;
    ads.dataJSON = Text("ad_rewards");
    ads.ReadDataFromJson();
    // Called only for the check that neither list is empty; the returned items are dropped.
    for (const char* track : {"moneyForAds", "templatesForAds"}) AtLeastOne(ads.dataJSON.Parse()[track]);
}

void ConfigReader::ReadAchievements() {
    hub.achievementDatabase = hub.Object().Add<AchievementDatabase>();
    UniqueKeys names;
    for (const JsonAsset& entry : Table("achievements", {"achievements"})["achievements"].Items()) {
        names.Add(entry["achieventName"]);
        const auto type = entry["achieventType"].As<std::string>();
        if (type != AchievementsTypes::breakObjects && type != AchievementsTypes::firstPlace) {
            FailUnknown(entry["achieventType"], "achievement type");
        }
        hub.achievementDatabase->achievements.push_back(FromAsset<AchievementConfig>(entry));
    }
}

CupsConfig ConfigReader::ReadLeague() const {
    const JsonAsset table = Table("league", {"defaultCrystalAmount", "cups"});
    std::vector<std::any> rows;
    // Starts below zero so that the first step may need 0 cups. `std::exchange` hands back the old
    // value while storing the new one: for 0, 50, 50 the third step compares 50 with 50 and fails.
    int previousCups = -1;
    for (const JsonAsset& entry : AtLeastOne(table["cups"])) {
        const auto step = FromAsset<CupReward>(entry);
        // The record knows a claimed step by its cups.
        if (step.cups <= std::exchange(previousCups, step.cups))
            entry["cups"].Fail("must be above the step before");
        CheckName(entry, "game_mode", "mode with tickets",
                  [](const auto& name) { return FindTicketedMode(name); });
        CheckName(entry, "blueprints_for_car", "garage car",
                  [this](const auto& id) { return hub.carsDatabase.Find(id); });
        // The amount is text in the record, so its form is checked here. A step that names no car
        // may leave it empty.
        if (!step.blueprints_for_car.empty() && !IsSmallWholeNumber(step.amount_of_blueprints)) {
            entry["amount_of_blueprints"].Fail("expected a whole number in quotes");
        }
        rows.emplace_back(step);
    }

    CupsConfig league;
    league.defaultCrystalAmount = table.Get("defaultCrystalAmount", league.defaultCrystalAmount);
    // The rows all hold `CupReward`, the type that `ApplyRows` accepts, so none is skipped.
    league.ApplyRows(rows);
    return league;
}

}  // namespace skidline
