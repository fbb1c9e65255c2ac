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
    auto& hub = SceneObject::Create("Hub").Add<DataController>();
    const auto read = [&](std::string_view name) {
        Json json = Json::parse(Assets::Read(name), nullptr, true, /*ignore_comments=*/true);
        if (name == fmt::format("config/{}.json", table)) json[Json::json_pointer(pointer)] = value;
        return json.dump();
    };
    LoadConfiguration(hub, {CarTemplate, PartTemplate, [](std::string_view scene) { return scene != "Moon"; },
                            IsModeSetUp, read});
    return hub;
}

TEST(Configuration, ABrokenTableStopsTheStartNamingFileAndEntry) {
    const struct {
        const char* table;
        const char* pointer;
        Json value;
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

    hub.carsDatabase.json.carsDatabaseJSON = {{"Tank", "Big one"}, {"Mule", "Old Mule"}};
    hub.carsDatabase.ListOfCarSettings();
    ASSERT_THAT(hub.carsDatabase.carsSettings, SizeIs(1));
    EXPECT_EQ(hub.carsDatabase.Find("Mule")->carSettings.carNarrativeName, "Old Mule");
}

TEST(Configuration, ChampionshipRowsAreGroupedByTournament) {
    ChampionshipDatabase database{{"rows", R"({"championshipsJSON":[{"levelIndex":1},{"levelIndex":2},
        {"levelIndex":3,"tournamentNumber":1},{"levelIndex":4}]})"}};
    database.ReadDataFromJson();

    const auto level = [](int index) { return Field(&LevelInTournamentConfig::levelIndex, index); };
    ASSERT_THAT(database.championatsList, SizeIs(1));
    EXPECT_THAT(database.championatsList[0].tournamentsList,
                ElementsAre(FieldsAre("0", ElementsAre(level(1), level(2), level(4))),
                            FieldsAre("1", ElementsAre(level(3)))));
}

TEST(Configuration, ForeignRowsAreSkippedWithAWarning) {
    const Stage stage;
    CupsConfig league;
    league.cups.resize(5);

    league.ApplyRows({CupReward{10}, LevelInGamemode(), std::any(), CupReward{20}});

    EXPECT_THAT(league.cups, ElementsAre(Field(&CupReward::cups, 10), Field(&CupReward::cups, 20)));
    EXPECT_EQ(stage.CountLogged("[CupsConfig] Получена строка неправильного типа: "), 2);
}

TEST(Configuration, EveryCarAndPartCanBeHadWithoutAdsOrPurchasesOrIsSoldForAnAd) {
    const Stage stage;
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
        EXPECT_GT(settings.value(opening == 0 ? "carPriceTemplate" : "carPrice", 0), 0);
    }
    const bool chestsGiveParts = chests["rewards"].value("CarPartRewardChance", 0.0) > 0;
    const bool giftsGiveParts = std::ranges::any_of(
        gifts["rewards"], [](const Json& day) { return day["rewardType"] == "CUSTOMIZATION"; });
    ASSERT_FALSE(parts["carParts"].empty());
    for (const Json& part : parts["carParts"]) {
        SCOPED_TRACE(part["id"].get<std::string>());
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

}  // namespace
}  // namespace skidline::test
