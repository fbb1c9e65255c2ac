#include <nlohmann/json.hpp>

#include "core/record/savings_for_sdks.h"
#include "driver/game.h"
#include "platform/preferences.h"
#include "services/ads/ads_controller.h"
#include "support/record_json.h"

namespace skidline::test {
namespace {

using namespace testing;
using Json = nlohmann::ordered_json;

// Every key of the save file, at every depth and in its order, as the record is defined; written out by hand,
// so that a field renamed or moved in the code fails here, where writing and reading it back would agree.

/// A record as a new install makes it.
constexpr std::string_view kFreshRecord = R"({
    "playTime": 0, "idSave": 0, "isFirstSession": true, "language": "ru", "promptDone": false,
    "newPlayerName": "Hello!", "openLevels": [false, false, false], "raceCount": 1, "money": 100,
    "diamonds": 22, "gears": 0, "currentLevel": 0, "currentCar": "", "openedCars": 0, "engineLevel": 0,
    "controlLevel": 0, "nitroLevel": 0, "failCount": 0, "difficulty": 0, "winStreak": 0, "loseStreak": 0,
    "midStreak": 0, "moneyForAdsLevel": 0, "moneyForAdsRang": 1, "templatesForAdsLevel": 0,
    "templatesForAdsRang": 1, "extraMoneyCountUp": 1, "extraTemplatesCountUp": 2, "inBonusLevel": false,
    "currentBonusLevel": 0, "goldCupsCount": 0, "cupsCount": 0, "claimedCapRewards": [],
    "modTicketsWithThePolice": -1, "modWithBladesOnTheWayTickets": -1, "nitroModTickets": -1,
    "descentModTickets": -1, "bigFootsModTickets": -1, "modTicketsWithThePoliceAds": 1,
    "modWithBladesOnTheWayTicketsAds": 1, "nitroModTicketsAds": 1, "descentModTicketsAds": 1,
    "bigFootsModTicketsAds": 1, "rarityChests": [], "moneyChestRewardCounter": 0,
    "diamondsChestRewardCounter": 0, "blueprintsChestRewardCounter": 0, "ticketsChestRewardCounter": 0,
    "carPartChestRewardCounter": 0, "levelsData": [], "carsData": [], "carPartsData": [],
    "championshipData": [],
    "currentChampionshipData": {"currentChampionship": 0, "currentTournament": 0, "currentLevel": 0},
    "playerCustomization": {"wheelId": "", "capotCarPartId": "", "roofCarPartId": "", "colorId": ""},
    "achievementData": [], "gameModesProgress": []
})";

/// One of every nested kind, each value told apart from every other of its type, so that a value read into
/// its neighbour's field shows too.
constexpr std::string_view kEveryKind = R"({
    "playTime": 12.5, "idSave": 2, "isFirstSession": false, "language": "tr", "promptDone": true,
    "newPlayerName": "Ada", "openLevels": [true, false, true], "raceCount": 3, "money": 4, "diamonds": 5,
    "gears": 6, "currentLevel": 7, "currentCar": "Comet", "openedCars": 8, "engineLevel": 9,
    "controlLevel": 10, "nitroLevel": 11, "failCount": -2, "difficulty": 3, "winStreak": 12,
    "loseStreak": 13, "midStreak": 14, "moneyForAdsLevel": 15, "moneyForAdsRang": 16,
    "templatesForAdsLevel": 17, "templatesForAdsRang": 18, "extraMoneyCountUp": -1,
    "extraTemplatesCountUp": 19, "inBonusLevel": true, "currentBonusLevel": 20, "goldCupsCount": 21,
    "cupsCount": 22, "claimedCapRewards": [23, 24], "modTicketsWithThePolice": 25,
    "modWithBladesOnTheWayTickets": 26, "nitroModTickets": 27, "descentModTickets": 28,
    "bigFootsModTickets": 29, "modTicketsWithThePoliceAds": 0, "modWithBladesOnTheWayTicketsAds": 30,
    "nitroModTicketsAds": 31, "descentModTicketsAds": 32, "bigFootsModTicketsAds": 33,
    "rarityChests": [3, 1, 2, 0], "moneyChestRewardCounter": 34, "diamondsChestRewardCounter": 35,
    "blueprintsChestRewardCounter": 36, "ticketsChestRewardCounter": 37, "carPartChestRewardCounter": 38,
    "levelsData": [{"levelPassed": true}],
    "carsData": [{
        "carTechName": "Comet car", "id": "Comet", "openingProcent": 39,
        "carSettingsData": {"carNarrativeName": "The Comet", "isDefault": true, "carPrice": 40,
                            "carPriceTemplate": 41, "maxRang": 4, "carOpeningType": 2},
        "engineLevel": 42, "handlingLevel": 43, "nitroLevel": 44, "carLevel": 45, "currentRang": 46,
        "amountOfTemplates": 47}],
    "carPartsData": [{"id": "roof_fin", "carPartName": "Fin roof", "openingProcent": 48}],
    "championshipData": [{
        "championshipName": "Spring", "playerPosition": 49, "championshipPassed": true,
        "tournamentsData": [{
            "tournamentName": "0", "playerPosition": 50, "tournamentPassed": true,
            "levelsInTournamentData": [{"sceneName": "Meadow", "playerPosition": 51, "levelPassed": true}]}]}],
    "currentChampionshipData": {"currentChampionship": 52, "currentTournament": -1, "currentLevel": 53},
    "playerCustomization": {"wheelId": "wheel_rally", "capotCarPartId": "hood_scoop",
                            "roofCarPartId": "roof_fin", "colorId": "red"},
    "achievementData": [{"achieventName": "First win", "achieventType": "First_place", "currentValue": 54,
                         "opened": true}],
    "gameModesProgress": [{
        "modeIndex": 55, "currentLevelIndex": 56, "completedLevels": 57, "gameModeName": "GM_Bigfoots",
        "gameModeNarrativeName": "Big wheels", "gameModeImage": {}, "gameModeTicketImage": {},
        "requiredCups": 58}]
})";

/// "key.key[0].key = value" for every value, in the order of the text.
std::vector<std::string> Leaves(const Json& json, const std::string& path = "") {
    std::vector<std::string> leaves;
    const auto add = [&](const std::string& at, const Json& value) {
        std::ranges::move(Leaves(value, at), std::back_inserter(leaves));
    };
    if (json.is_object() && !json.empty()) {
        for (const auto& [key, value] : json.items()) add(path.empty() ? key : path + "." + key, value);
    } else if (json.is_array() && !json.empty()) {
        for (size_t i = 0; i < json.size(); ++i) add(path + "[" + std::to_string(i) + "]", json[i]);
    } else {
        // A whole number the same however it is written, as the reader takes it.
        const bool whole = json.is_number_float() && json.get<double>() == std::floor(json.get<double>());
        leaves.push_back(path + " = " + (whole ? Json(json.get<std::int64_t>()) : json).dump());
    }
    return leaves;
}

TEST(SaveFormat, AFreshRecordHasEveryKeyInOrderWithItsFreshValue) {
    const std::string written = ToJson(SavingsForSDKs{});
    EXPECT_THAT(Leaves(Json::parse(written)), ElementsAreArray(Leaves(Json::parse(kFreshRecord))));
    EXPECT_EQ(written, Json::parse(written).dump()) << "compact";
}

TEST(SaveFormat, EveryNestedRecordIsReadAndWrittenUnderItsOwnKeysInOrder) {
    const std::optional<SavingsForSDKs> read = FromJson<SavingsForSDKs>(kEveryKind);
    ASSERT_TRUE(read);
    EXPECT_THAT(Leaves(Json::parse(ToJson(*read))), ElementsAreArray(Leaves(Json::parse(kEveryKind))));
}

// The keys of the preference store, and the kind of each value, as a new install leaves them once it has met
// an interstitial and raced the police. The records that the chests, the daily rewards and the refill timers
// keep under their keys are pinned where those are played.
TEST(PreferenceKeys, KeepTheirNamesAndKinds) {
    Game game = Game::InMeta({.edit = [](SavingsForSDKs& record) { record.modTicketsWithThePolice = 1; }});
    AdsController::Instance->ShowInterstitialAds("interstitial");
    game.TapAndSettle("Modes");
    game.TapAndSettle("Police Chase");
    game.Tap("Mode popup/Start");
    game.WaitForScene();

    const Preferences& store = Provided<Preferences>();
    EXPECT_EQ(store.GetString("1_StartLoading"), "1_StartLoading");
    EXPECT_EQ(store.GetInt("FirstLaunch"), 1);
    EXPECT_EQ(store.GetFloat("MasterVolume", 1), -10);
    EXPECT_EQ(store.GetInt("TheFirstInterMissed"), 1);
    EXPECT_THAT(store.GetString("2 GameMode"), StartsWith(R"({"lastTickTimeString":")"));
}

}  // namespace
}  // namespace skidline::test
