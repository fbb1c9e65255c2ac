#include "driver/game.h"
#include "services/analytics/analytic_event_controller.h"
#include "services/analytics/app_metrica_activator.h"
#include "services/analytics/firebase_analitics.h"

namespace skidline::test {
namespace {

using namespace testing;

TEST(Analytics, EventsCarryTheirParametersInOrderAndType) {
    Stage stage;
    stage.device.reachability = Device::Reachability::NotReachable;

    AnalyticEventController::LevelFinish("Meadow", 3, "EASY", 21, std::nullopt, 2, 126, 83.9f, "Main");
    AnalyticEventController::VideoAdsStarted("rewarded", "carPart", "start");

    EXPECT_THAT(SentEvents(stage),
                ElementsAre(FieldsAre("level_finish", R"({"level_name_new":"Meadow","level_count":3,)"
                                                      R"("difficulty":"EASY","car_rating":21,"car":null,)"
                                                      R"("playerPosition":2,"money":126,"time":83,)"
                                                      R"("gamemodeName":"Main"})"),
                            FieldsAre("video_ads_started", R"({"ad_type":"rewarded","placement":"carPart",)"
                                                           R"("result":"start","connection":false})")));
}

TEST(Analytics, APaidImpressionReachesBothServices) {
    const Stage stage;
    AnalyticEventController::OnAdRevenuePaidEvent("asked", {"shown", "REWARDED", "House", "carPart", 0.25});

    EXPECT_EQ(SentEvents(stage, "ad_revenue").at(0)["adUnitId"], "asked");
    EXPECT_THAT(Provided<DataFiles>().Read(FileImpressionAnalytics::kFileName).value(),
                AllOf(HasSubstr("ad_impression"),
                      HasSubstr(R"("ad_source":"House","ad_unit_name":"shown",)"
                                R"("ad_format":"REWARDED","value":0.25,"currency":"USD"})")));
}

TEST(Analytics, TheKeyIsNeitherStoredNorLogged) {
    Stage stage;
    stage.device.settings["SKIDLINE_ANALYTICS_KEY"] = "hush";
    AppMetricaActivator::Activate();

    EXPECT_THAT(Provided<DataFiles>().Read(FileEventAnalytics::kFileName).value(), Not(HasSubstr("hush")));
    EXPECT_EQ(stage.CountLogged("hush"), 0);
}

TEST(Analytics, TheSecondServiceIsReadyAFrameLater) {
    Stage stage;
    const auto& service = SceneObject::Create("Stays").Add<FirebaseAnalitics>();
    EXPECT_EQ(service.instance, nullptr);
    stage.Step();
    EXPECT_NE(service.instance, nullptr);
}

}  // namespace
}  // namespace skidline::test
