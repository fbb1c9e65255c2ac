/*
 * Checks the configuration from both sides: a broken value must stop the loading with a message
 * that names file and entry, and a good one must land in its own member. LoadWith feeds
 * LoadConfiguration through a reader that can change one value on the way, and yields the filled
 * DataController. The Members overloads turn loaded records into JSON, which ExpectArrived and
 * ExpectEachArrived hold against the file and the defaults. Other tests fill single databases by
 * hand, or read the raw tables to see that everything can be obtained. Each test that calls
 * LoadWith keeps a Stage alive for as long as it uses the hub.
 */
#include <nlohmann/json.hpp>

#include "content/tracks/track_scene.h"
#include "content/vehicles/catalog.h"
#include "core/config/config_loader.h"
#include "core/data_controller.h"
#include "driver/stage.h"
#include "engine/base/errors.h"

namespace skidline::test {
namespace {

using namespace testing;
using Json = nlohmann::json;

/// Loads the game's tables with one value replaced.
DataController& LoadWith(std::string_view table = {}, const std::string& pointer = {},
                         const Json& value = {}) {
    // The hub lives in the current scene, so the reference is good only while the caller's Stage
    // exists.
    auto& hub = SceneObject::Create("Hub").Add<DataController>();
    const auto read = [&](std::string_view name) {
        // Tables may contain comments. They are gone after dump, so the loader is handed plain
        // JSON.
        Json json = Json::parse(Assets::Read(name), nullptr, true, /*ignore_comments=*/true);
        // Assigning through operator[] adds a member that is missing, so a case can bring in a key
        // that the file lacks, as the price under carSettings does. When no table is named, every
        // file passes with its values unchanged.
        if (name == fmt::format("config/{}.json", table)) json[Json::json_pointer(pointer)] = value;
        return json.dump();
    };
    // The loader looks up cars, parts, scenes and modes through these callbacks. Cars, parts and
    // modes are the real ones, while every scene name except Moon counts as existing, which gives
    // the game_modes case a name to be refused.
    LoadConfiguration(hub, {CarTemplate, PartTemplate, [](std::string_view scene) { return scene != "Moon"; },
                            IsModeSetUp, read});
    return hub;
}

TEST(Configuration, ABrokenTableStopsTheStartNamingFileAndEntry) {
    const struct {
        const char* table;
        // A JSON pointer, in which list positions count from 0: /carsConfigs/1/id is the id of the
        // second car. The complaint writes the same place as carsConfigs[1].id.
        const char* pointer;
        Json value;
        // The start of the message after the file's name. It may break off in mid-word, as carTem
        // does.
        const char* complaint;
    } cases[] = {
        {"cars", "/carsConfigs/0/carSettings/isDefault", false, "carsConfigs: no car has isDefault"},
        {"cars", "/carsConfigs/1/id", "Comet", "carsConfigs[1].id: \"Comet\" is listed twice"},
        {"cars", "/carsConfigs/1/id", "Tank", "carsConfigs[1].id: there is no car"},
        {"cars", "/carsConfigs/1/carSettings/price", 5, "carsConfigs[1].carSettings: unknown key"},
        {"car_parts", "/carParts/0/defaultCarPart", false, "carParts: no WHEEL part"},
        {"car_parts", "/carParts/1/carPartType", 3, "carParts[1].carPartType: expected 0 to 2"},
        {"ad_rewards", "/templatesForAds", Json::array(), "templatesForAds: needs at least one"},
        {"upgrades", "/imprPrices", Json::array(), "imprPrices: needs"},
        {"championships", "/championshipsJSON", Json::array(), "championshipsJSON: championship 1 needs"},
        {"championships", "/championshipsJSON/0/carTemplateName", "Police", "championshipsJSON[0].carTem"},
        {"championships", "/championshipsJSON/2/bonusLevelDifficulty", 4,
         "championshipsJSON[2].bonusLevelDifficulty: expected 0 to 3"},
        {"bonus_levels", "/bonusLevelsDatabase/0/bonusLevelDifficulty", -1,
         "bonusLevelsDatabase[0].bonusLevelDifficulty: expected"},
        {"level_types", "/levelTypes/0/playerStatsPresset", "Odd", "levelTypes[0].playerStatsPresset: there"},
        {"game_modes", "/gameModes/1/levels/0/sceneName", "Moon", "gameModes[1].levels[0].sceneName: there"},
        {"game_modes", "/gameModes/0/levels/0/levelTypeName", "Odd", "gameModes[0].levels[0].levelTypeName"},
        {"game_modes", "/gameModes/1/levels/1/gameModeLevelConfig", "Polce",
         "gameModes[1].levels[1].gameModeLevelConfig: there is no mode set-up"},
        {"league", "/cups/1/cups", 0, "cups[1].cups: must be above"},
        {"league", "/cups/0/game_mode", "BonusLevels", "cups[0].game_mode: there is no"},
        {"league", "/cups/1/amount_of_blueprints", "ten", "cups[1].amount_of_blueprints: expected"},
        {"league", "/cups/1/blueprints_for_car", "Police", "cups[1].blueprints_for_car: there is no"},
        {"achievements", "/achievements/0/achieventType", "Odd", "achievements[0].achieventType: there"},
    };
    const Stage stage;
    for (const auto& each : cases) {
        // The message has to begin with file and entry, and not just contain them. Each case reads
        // the files afresh, so the changes of one case do not reach the next.
        EXPECT_THAT([&] { LoadWith(each.table, each.pointer, each.value); },
                    ThrowsMessage<FatalError>(
                        StartsWith(fmt::format("config/{}.json: {}", each.table, each.complaint))));
    }
}

TEST(Configuration, PartsSortRoofsFirstAndCarsTakeImportedNames) {
    const Stage stage;
    DataController& hub = LoadWith();

    hub.carPartsDatabase.SortCarParts();
    EXPECT_EQ(hub.carPartsDatabase.carParts.front()->id, "roof_crown");
    EXPECT_EQ(hub.carPartsDatabase.carParts.back()->id, "wheel_whitewall");

    // No car is called Tank, so that row gives no settings and one entry is left. The name given
    // for Mule replaces the one in its own config.
    hub.carsDatabase.json.carsDatabaseJSON = {{"Tank", "Big one"}, {"Mule", "Old Mule"}};
    hub.carsDatabase.ListOfCarSettings();
    ASSERT_THAT(hub.carsDatabase.carsSettings, SizeIs(1));
    EXPECT_EQ(hub.carsDatabase.Find("Mule")->carSettings.carNarrativeName, "Old Mule");
}

TEST(Configuration, ChampionshipRowsAreGroupedByTournament) {
    // A row without a tournamentNumber counts as 0, so rows 1, 2 and 4 share tournament 0, and row
    // 4 joins it although row 3 of tournament 1 lies between. No row names a championship, which
    // makes a single one.
    ChampionshipDatabase database{{"rows", R"({"championshipsJSON":[{"levelIndex":1},{"levelIndex":2},
        {"levelIndex":3,"tournamentNumber":1},{"levelIndex":4}]})"}};
    database.ReadDataFromJson();

    const auto level = [](int index) { return Field(&LevelInTournamentConfig::levelIndex, index); };
    ASSERT_THAT(database.championatsList, SizeIs(1));
    // FieldsAre takes the members in the order of their declaration and needs all of them, so a
    // member added to Tournament has to be added here as well.
    EXPECT_THAT(database.championatsList[0].tournamentsList,
                ElementsAre(FieldsAre("0", ElementsAre(level(1), level(2), level(4))),
                            FieldsAre("1", ElementsAre(level(3)))));
}

TEST(Configuration, ForeignRowsAreSkippedWithAWarning) {
    const Stage stage;
    CupsConfig league;
    // Five old rows are there to be replaced: ApplyRows must neither append to them nor leave any
    // behind.
    league.cups.resize(5);

    // The foreign rows are a record of another type and an empty std::any. The two rewards around
    // them keep their order.
    league.ApplyRows({CupReward{10}, LevelInGamemode(), std::any(), CupReward{20}});

    EXPECT_THAT(league.cups, ElementsAre(Field(&CupReward::cups, 10), Field(&CupReward::cups, 20)));
    // The text has to match the logged warning, language included, so the two change together.
    EXPECT_EQ(stage.CountLogged("[CupsConfig] Получена строка неправильного типа: "), 2);
}

TEST(Configuration, EveryCarAndPartCanBeHadWithoutAdsOrPurchasesOrIsSoldForAnAd) {
    const Stage stage;
    // Reads the files without the loader, so a key that is left out gets the fallback written in
    // this test and not the default of the record.
    const auto table = [](std::string_view name) {
        return Json::parse(Assets::Read(fmt::format("config/{}.json", name)), nullptr, true, true);
    };
    // Blueprints from races, chests and gifts go to the cheapest car that is not owned, so every car that
    // asks for them is reached in turn.
    const Json cars = table("cars"), parts = table("car_parts"), chests = table("chests"),
               gifts = table("daily_rewards");
    ASSERT_FALSE(cars["carsConfigs"].empty());
    for (const Json& car : cars["carsConfigs"]) {
        SCOPED_TRACE(car["id"].get<std::string>());
        const Json& settings = car["carSettings"];
        if (settings.value("isDefault", false)) continue;
        const int opening = settings.value("carOpeningType", 0);
        // Type 0 is paid through carPriceTemplate, any other type through carPrice. The fallback
        // is 0, though both members default to 100 in the record, so the file itself has to state
        // the price.
        EXPECT_GT(settings.value(opening == 0 ? "carPriceTemplate" : "carPrice", 0), 0);
    }
    // One chance above 0 answers for all parts of type 0, and one gift of the right kind for all
    // of type 4.
    const bool chestsGiveParts = chests["rewards"].value("CarPartRewardChance", 0.0) > 0;
    // Reading a const Json with operator[] requires the key to exist, so each day needs a
    // rewardType.
    const bool giftsGiveParts = std::ranges::any_of(
        gifts["rewards"], [](const Json& day) { return day["rewardType"] == "CUSTOMIZATION"; });
    ASSERT_FALSE(parts["carParts"].empty());
    for (const Json& part : parts["carParts"]) {
        SCOPED_TRACE(part["id"].get<std::string>());
        // A part without the key counts as type 0 and has to come from chests. A new opening type
        // needs a case of its own here, or each part that uses it fails in the default branch.
        switch (part.value("carOpneningType", 0)) {
            case 0: EXPECT_TRUE(chestsGiveParts); break;
            case 1: EXPECT_TRUE(part.value("canBuyByAds", false)); break;
            case 2:
            case 5: EXPECT_GT(part.value("price", 0), 0); break;
            case 3: break;  // Fitted for nothing.
            case 4: EXPECT_TRUE(giftsGiveParts); break;
            default: ADD_FAILURE() << "an opening type that no window offers";
        }
    }
}

/// The value of every field of a table's record, read off the record's members one by one: a value that the
/// reader puts into the wrong member shows here, where a record written back by its own keys would hide it.
Json Members(const CarSettings& s) {
    // Keys are spelled as in the tables, and enums become the numbers that the tables hold. A
    // field that is added to a record belongs here and in the defaults of the last test: otherwise
    // ExpectArrived calls it lost as soon as a table uses it.
    return {{"carNarrativeName", s.carNarrativeName},
            {"isDefault", s.isDefault},
            {"carPrice", s.carPrice},
            {"carPriceTemplate", s.carPriceTemplate},
            {"maxRang", s.maxRang},
            {"carOpeningType", static_cast<int>(s.carOpeningType)}};
}

Json Members(const CarPart& p) {
    return {{"id", p.id},
            {"carPartType", static_cast<int>(p.carPartType)},
            {"defaultCarPart", p.defaultCarPart},
            {"canBuyByAds", p.canBuyByAds},
            {"carOpneningType", static_cast<int>(p.carOpneningType)},
            {"price", p.price}};
}

// Lets ExpectEachArrived take rows that are held by Ref, as carParts are. A template finds by
// ordinary lookup only the overloads declared before it, so Members for a component that is held
// this way has to stand above this point.
template <class Component>
Json Members(const Ref<Component>& component) {
    return Members(*component);
}

Json Members(const Level& l) {
    return {{"levelName", l.levelName},       {"sceneIndex", l.sceneIndex},
            {"amountOfLaps", l.amountOfLaps}, {"amountOfDrivers", l.amountOfDrivers},
            {"carsTopSpeed", l.carsTopSpeed}, {"carsRotation", l.carsRotation},
            {"carsRotVel", l.carsRotVel},     {"enemyHelperStartProcent", l.enemyHelperStartProcent}};
}

Json Members(const LevelInTournamentConfig& l) {
    // Bonus levels and championship levels share this record, so a field added for one of them
    // needs a default that suits both.
    return {{"championshipNumber", l.championshipNumber},
            {"tournamentNumber", l.tournamentNumber},
            {"sceneTechName", l.sceneTechName},
            {"levelTypeName", l.levelTypeName},
            {"sceneType", l.sceneType},
            {"sceneNarrativeName", l.sceneNarrativeName},
            {"amountOfLaps", l.amountOfLaps},
            {"amountOfDrivers", l.amountOfDrivers},
            {"levelHardness", l.levelHardness},
            {"carTemplateName", l.carTemplateName},
            {"carTemplatesAmount", l.carTemplatesAmount},
            {"bonusLevelDifficulty", static_cast<int>(l.bonusLevelDifficulty)},
            {"levelIndex", l.levelIndex}};
}

Json Members(const LevelInGamemode& l) {
    return {{"sceneName", l.sceneName},
            {"levelTypeName", l.levelTypeName},
            {"gameModeLevelConfig", l.gameModeLevelConfig},
            {"driversAmoutnt", l.driversAmoutnt}};
}

Json Members(const DriverStatsConfig& s) {
    // Used for the preset that driversConfig names and for both presets of each level type.
    return {{"topSpeed", s.topSpeed},           {"accel", s.accel},
            {"rotation", s.rotation},           {"rotationVelostity", s.rotationVelostity},
            {"angDragGround", s.angDragGround}, {"angDragAir", s.angDragAir},
            {"carGravity", s.carGravity},       {"pushYForce", s.pushYForce},
            {"pushZForce", s.pushZForce}};
}

Json Members(const CupReward& c) {
    // The amount of blueprints is text like the names around it, not a number. The loader still
    // looks at what it says: the case with ten above is refused.
    return {{"cups", c.cups},
            {"coft_currency", c.coft_currency},
            {"hard_currency", c.hard_currency},
            {"car", c.car},
            {"customization_item", c.customization_item},
            {"game_mode", c.game_mode},
            {"blueprints_for_car", c.blueprints_for_car},
            {"amount_of_blueprints", c.amount_of_blueprints}};
}

Json Members(const AchievementConfig& a) {
    return {
        {"achieventName", a.achieventName}, {"achieventType", a.achieventType}, {"goalValue", a.goalValue}};
}

Json Members(const LevelOfImprovement& step) {
    return {{"level", step.level}, {"price", step.price}};
}

Json Members(const CarPricesSettings& row) {
    return {{"carNumber", row.carNumber}, {"price", row.price}};
}

/// Every member holds what the table's entry gives under its name, or else its default as the record is
/// defined. Floats are compared as floats.
void ExpectArrived(const Json& members, const Json& entry, const Json& defaults) {
    // Goes through the members and not the entry, so that a value the file leaves out is checked
    // too, against its default.
    for (const auto& [key, value] : members.items()) {
        SCOPED_TRACE(key);
        // Guards the lookup below: defaults[key] on a const Json requires that the key exists.
        ASSERT_TRUE(defaults.contains(key)) << "a member that the table's definition lacks";
        const Json expected = entry.value(key, defaults[key]);
        // Json keeps a float as a double, so 0.3 that went through a float member is about
        // 0.30000001 and differs from the 0.3 of the file. Taking both back to float removes that
        // difference.
        if (value.is_number_float()) {
            EXPECT_FLOAT_EQ(value.get<float>(), expected.get<float>());
        } else {
            EXPECT_EQ(value, expected);
        }
    }
    // The other direction: a key in the file that no member answers to would go unseen in the loop
    // above.
    for (const auto& [key, value] : entry.items()) EXPECT_TRUE(members.contains(key)) << key << " is lost";
}

// Has to stay below the Members overloads for the row types it is used with, since ordinary lookup
// from a template sees only what is declared before it.
template <class Row>
void ExpectEachArrived(const std::vector<Row>& rows, const Json& entries, const Json& defaults) {
    // The loop indexes both lists by the same i, so their sizes have to agree first. A failed
    // assertion leaves only this helper, and the calling test goes on to its next table.
    ASSERT_EQ(rows.size(), entries.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i);
        ExpectArrived(Members(rows[i]), entries[i], defaults);
    }
}

// Each value of each table, read straight from its file, is where the game reads it, and a value that the
// file leaves out has the default that the record's definition gives it.
TEST(Configuration, EveryValueOfEveryTableArrivesInItsOwnField) {
    const Stage stage;
    const DataController& hub = LoadWith();
    const auto table = [](std::string_view name) {
        return Json::parse(Assets::Read(fmt::format("config/{}.json", name)), nullptr, true, true);
    };
    // The defaults for bonus and championship levels alike, used twice below.
    const Json tournamentLevel = {
        {"championshipNumber", 0}, {"tournamentNumber", 0},   {"sceneTechName", ""},
        {"levelTypeName", ""},     {"sceneType", 0},          {"sceneNarrativeName", ""},
        {"amountOfLaps", 0},       {"amountOfDrivers", 0},    {"levelHardness", 0},
        {"carTemplateName", ""},   {"carTemplatesAmount", 0}, {"bonusLevelDifficulty", 0},
        {"levelIndex", 0}};

    const Json cars = table("cars");
    // The value stands in the cars table but is kept with the upgrades.
    EXPECT_EQ(hub.playerImprDatabase.maxCarRang, cars.value("maxCarRang", 100));
    ASSERT_EQ(hub.carsDatabase.carsConfigs.size(), cars["carsConfigs"].size());
    // The id lies outside carSettings, so it is compared by itself and only the settings go
    // through ExpectArrived.
    for (size_t i = 0; i < cars["carsConfigs"].size(); ++i) {
        const Json& entry = cars["carsConfigs"][i];
        SCOPED_TRACE(entry["id"].get<std::string>());
        EXPECT_EQ(hub.carsDatabase.carsConfigs[i]->id, entry["id"]);
        ExpectArrived(Members(hub.carsDatabase.carsConfigs[i]->carSettings), entry["carSettings"],
                      {{"carNarrativeName", ""},
                       {"isDefault", false},
                       {"carPrice", 100},
                       {"carPriceTemplate", 100},
                       {"maxRang", 1},
                       {"carOpeningType", 0}});
    }

    ExpectEachArrived(hub.carPartsDatabase.carParts, table("car_parts")["carParts"],
                      {{"id", ""},
                       {"carPartType", 0},
                       {"defaultCarPart", false},
                       {"canBuyByAds", false},
                       {"carOpneningType", 0},
                       {"price", 0}});

    ExpectEachArrived(hub.carPrices.root.carPrices, table("car_prices")["carPrices"],
                      {{"carNumber", 0}, {"price", 0}});
    const Json upgrades = table("upgrades")["imprPrices"];
    const CarImp& steps = hub.playerImprDatabase.root;
    // One list of prices in the file fills four lists in the game, so each of them has to hold the
    // same rows.
    for (const auto* prices :
         {&steps.imprPrices, &steps.levelOfEngine, &steps.levelOfControl, &steps.levelOfNitro})
        ExpectEachArrived(*prices, upgrades, {{"level", 0}, {"price", 0}});

    const Json adRewards = table("ad_rewards");
    // Wrapped in Json, the loaded list is compared with the file's array in one go: length, order
    // and values.
    EXPECT_EQ(Json(hub.currenciesForAdsConfig->currenciesLevels.moneyForAds), adRewards["moneyForAds"]);
    EXPECT_EQ(Json(hub.currenciesForAdsConfig->currenciesLevels.templatesForAds),
              adRewards["templatesForAds"]);

    ExpectEachArrived(hub.levelsDatabase.level, table("levels")["level"],
                      {{"levelName", ""},
                       {"sceneIndex", 0},
                       {"amountOfLaps", 1},
                       {"amountOfDrivers", 20},
                       {"carsTopSpeed", 40},
                       {"carsRotation", 50},
                       {"carsRotVel", 0.5},
                       {"enemyHelperStartProcent", 0.3}});
    ExpectEachArrived(hub.bonusLevelsDatabase, table("bonus_levels")["bonusLevelsDatabase"], tournamentLevel);
    // The rows are grouped by championship and then by tournament, in the order of the file.
    std::vector<LevelInTournamentConfig> tournamentLevels;
    // Flattens the groups again to compare them row by row with the file. That works only while
    // the file lists its rows already grouped: four rows of which the third belongs to a later
    // tournament would come out as 1, 2, 4, 3.
    for (const ChampionatConfig& championship : hub.championatDatabase.championatsList) {
        for (const Tournament& tournament : championship.tournamentsList)
            std::ranges::copy(tournament.levelsInTournament, std::back_inserter(tournamentLevels));
    }
    ExpectEachArrived(tournamentLevels, table("championships")["championshipsJSON"], tournamentLevel);

    const Json presets = table("driver_presets");
    const Json stats = {{"topSpeed", 0},          {"accel", 0},         {"rotation", 0},
                        {"rotationVelostity", 0}, {"angDragGround", 0}, {"angDragAir", 0},
                        {"carGravity", 0},        {"pushYForce", 0},    {"pushZForce", 0}};
    // The table gives the name of a preset under driversConfig, and that name leads to the values
    // under presets.
    ExpectArrived(Members(hub.driversConfig->driversStats),
                  presets["presets"][presets["driversConfig"].get<std::string>()], stats);

    const Json levelTypes = table("level_types");
    // Finds the entry by name, since the default list and the modes refer to level types by name
    // while their contents stand in level_types.
    const auto expectType = [&](const LevelTypeConfig& type) {
        SCOPED_TRACE(type.levelTypeName);
        const auto entry =
            std::ranges::find(levelTypes["levelTypes"], type.levelTypeName,
                              [](const Json& each) { return each["levelTypeName"].get<std::string>(); });
        // Without a match the iterator must not be dereferenced. The assertion returns from the
        // lambda only, so the remaining types are still checked.
        ASSERT_NE(entry, levelTypes["levelTypes"].end());
        // The loaded type points to its presets, while the file names them. The values behind the
        // pointer are compared, so a pointer to a preset with other values fails.
        ExpectArrived(Members(type.playerStatsPresset->driversStats),
                      presets["presets"][(*entry)["playerStatsPresset"].get<std::string>()], stats);
        ExpectArrived(Members(type.driversStatsPresset->driversStats),
                      presets["presets"][(*entry)["driversStatsPresset"].get<std::string>()], stats);
        std::vector<std::string> cars;
        // A level type may come without a car list. The empty vector then becomes an empty array,
        // which is also the fallback for an entry that lacks the key.
        if (type.carsDatabase) {
            for (const CarConfig* car : type.carsDatabase->carsConfigs) cars.push_back(car->id);
        }
        EXPECT_EQ(Json(cars), entry->value("carsDatabase", Json::array()));
        // A null playerCar has to go with an entry that names no car.
        EXPECT_EQ(Json(type.playerCar ? type.playerCar->id : ""), entry->value("playerCar", ""));
    };
    ASSERT_EQ(hub.defaultLevelTypes.size(), levelTypes["defaultLevelTypes"].size());
    for (size_t i = 0; i < hub.defaultLevelTypes.size(); ++i) {
        // The order counts here: the type at position i must be the one that the file names at
        // position i.
        EXPECT_EQ(hub.defaultLevelTypes[i].levelTypeName, levelTypes["defaultLevelTypes"][i]);
        expectType(hub.defaultLevelTypes[i]);
    }

    const Json modes = table("game_modes")["gameModes"];
    ASSERT_EQ(hub.gameModes.size(), modes.size());
    for (size_t i = 0; i < modes.size(); ++i) {
        const GameModeDatabes& mode = hub.gameModes[i];
        SCOPED_TRACE(mode.gameModeName);
        EXPECT_EQ(mode.gameModeName, modes[i]["gameModeName"]);
        EXPECT_EQ(mode.gameModeDefaultLevelConfig, modes[i]["gameModeDefaultLevelConfig"]);
        std::vector<std::string> types;
        // The names are gathered in the order of loading, so a type that is missing, doubled or
        // moved shows in the comparison after the loop.
        for (const LevelTypeConfig& type : mode.levelTypes) {
            types.push_back(type.levelTypeName);
            expectType(type);
        }
        EXPECT_EQ(Json(types), modes[i]["levelTypes"]);
        ExpectEachArrived(
            mode.levels, modes[i]["levels"],
            {{"sceneName", ""}, {"levelTypeName", ""}, {"gameModeLevelConfig", ""}, {"driversAmoutnt", 0}});
    }

    const Json league = table("league");
    // The league is kept with the world and not in the hub, so it is fetched from the world in
    // which LoadWith has just run.
    const CupsConfig& cups = World::Current().Local<CupsConfig>();
    EXPECT_EQ(cups.defaultCrystalAmount, league.value("defaultCrystalAmount", 100));
    ExpectEachArrived(cups.cups, league["cups"],
                      {{"cups", 0},
                       {"coft_currency", 0},
                       {"hard_currency", 0},
                       {"car", ""},
                       {"customization_item", ""},
                       {"game_mode", ""},
                       {"blueprints_for_car", ""},
                       {"amount_of_blueprints", ""}});

    ExpectEachArrived(hub.achievementDatabase->achievements, table("achievements")["achievements"],
                      {{"achieventName", ""}, {"achieventType", ""}, {"goalValue", 0}});
}

}  // namespace
}  // namespace skidline::test
