/*
 * Sends analytics events on a bare stage and compares what the services received as exact text, so
 * names, field order and number types are all fixed by these tests. The later tests cover the paid
 * impression that goes to two services, the secrecy of the key, and the frame that the second
 * service needs to become ready.
 */
#include "driver/game.h"
#include "services/analytics/analytic_event_controller.h"
#include "services/analytics/app_metrica_activator.h"
#include "services/analytics/firebase_analitics.h"

namespace skidline::test {
namespace {

using namespace testing;

// Changing a name, the order of fields or a type breaks this test on purpose, since reports are
// read by them. A missing car is written as null, the time of 83.9 seconds is cut to 83, and the
// count of 6 given to ChoosenItem appears in none of its fields.
TEST(Analytics, EventsCarryTheirParametersInOrderAndType) {
    Stage stage;
    // Events that look up the connection themselves must now say false. VideoAdsWatch takes it as
    // an argument instead, which is why its line says true.
    stage.device.reachability = Device::Reachability::NotReachable;

    using namespace AnalyticEventController;
    LevelFinish("Meadow", 3, "EASY", 21, std::nullopt, 2, 126, 83.9f, "Main");
    VideoAdsStarted("rewarded", "carPart", "start");
    LevelStart("Docks", 4, "HARD", 60, "Mule", "GM_Bigfoots");
    OpenedCar("Gale", 5, 2);
    ChoosenItem("WHEEL", "wheel_star", 6);
    SkinUnlock("ROOF", "roof_fin", 7, false, "LOOTBOX");
    VideoAdsAvailable("interstitial", "interstitial", true);
    VideoAdsWatch("rewarded", "carPart", "canceled", true, 8);
    TemplatesForAds(9, 10, "Old Mule");
    InAppBuyed("noads", "$2.99");
    LoadingInfo("2_InitLoad");

    EXPECT_THAT(
        SentEvents(stage),
        ElementsAre(
            FieldsAre("level_finish", R"({"level_name_new":"Meadow","level_count":3,)"
                                      R"("difficulty":"EASY","car_rating":21,"car":null,)"
                                      R"("playerPosition":2,"money":126,"time":83,)"
                                      R"("gamemodeName":"Main"})"),
            FieldsAre("video_ads_started", R"({"ad_type":"rewarded","placement":"carPart",)"
                                           R"("result":"start","connection":false})"),
            FieldsAre("level_start", R"({"level_name_new":"Docks","level_count":4,"difficulty":"HARD",)"
                                     R"("car_rating":60,"car":"Mule","gamemodeName":"GM_Bigfoots"})"),
            FieldsAre("opened_car", R"({"car_name":"Gale","race_count":5,"carID":2})"),
            FieldsAre("choosen_item", R"({"item_type":"WHEEL","item_name":"wheel_star"})"),
            FieldsAre("skin_unlock", R"({"skin_type":"ROOF","skin_name":"roof_fin","level_count":7,)"
                                     R"("result_new":false,"open_type":"LOOTBOX"})"),
            FieldsAre("video_ads_available", R"({"ad_type":"interstitial","placement":"interstitial",)"
                                             R"("result":true,"connection":false})"),
            FieldsAre("video_ads_watch", R"({"ad_type":"rewarded","placement":"carPart",)"
                                         R"("result":"canceled","connection":true,"level_count":8})"),
            FieldsAre("templates_for_ads", R"({"level_number":9,"level_count":10,"car_name":"Old Mule"})"),
            FieldsAre("in_app_buyed", R"({"in_app_name":"noads","price":"$2.99"})"),
            FieldsAre("LoadingInfo", R"({"stepName":"2_InitLoad"})")));
}

// The two services name the ad unit differently: the first gets the one asked for, the second the
// one that was shown. The currency is not passed in, and both add USD.
TEST(Analytics, APaidImpressionReachesBothServices) {
    const Stage stage;
    AnalyticEventController::OnAdRevenuePaidEvent("asked", {"shown", "REWARDED", "House", "carPart", 0.25});

    // Throws if no such event was sent, so a lost report fails here and not in the comparison
    // below.
    const AnalyticsEvent revenue = SentEvents(stage, "ad_revenue").at(0);
    EXPECT_EQ(std::tuple(revenue["adUnitId"], revenue["currency"], revenue["adNetwork"],
                         revenue["adPlacementName"]),
              std::tuple("asked", "USD", "House", "carPart"));
    EXPECT_THAT(Provided<DataFiles>().Read(FileImpressionAnalytics::kFileName).value(),
                AllOf(HasSubstr("ad_impression"),
                      HasSubstr(R"({"ad_platform":"AppLovin","ad_source":"House","ad_unit_name":"shown",)"
                                R"("ad_format":"REWARDED","value":0.25,"currency":"USD"})")));
}

TEST(Analytics, TheKeyIsNeitherStoredNorLogged) {
    Stage stage;
    // Has to be in the settings before activation, which is when the key is read.
    stage.device.settings["SKIDLINE_ANALYTICS_KEY"] = "hush";
    AppMetricaActivator::Activate();

    // value() throws when there is no file, so the test cannot pass merely because nothing was
    // written.
    EXPECT_THAT(Provided<DataFiles>().Read(FileEventAnalytics::kFileName).value(), Not(HasSubstr("hush")));
    EXPECT_EQ(stage.CountLogged("hush"), 0);
}

// The instance is null in the frame in which the component is added and set after one step, so
// code that uses it that early has to expect null.
TEST(Analytics, TheSecondServiceIsReadyAFrameLater) {
    Stage stage;
    const auto& service = SceneObject::Create("Stays").Add<FirebaseAnalitics>();
    EXPECT_EQ(service.instance, nullptr);
    stage.Step();
    EXPECT_NE(service.instance, nullptr);
}

}  // namespace
}  // namespace skidline::test
