#include "platform/store.h"

#include <fstream>

#include "driver/game.h"
#include "platform/desktop/stand_ins/local_notifications.h"
#include "services/ads/ads_controller.h"
#include "services/idle_services.h"
#include "services/notifications/mobile_notifications.h"
#include "services/store/iap_control.h"

namespace skidline::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

void Order(Game& game, const std::string& id, std::string_view answer) {
    game.WaitUntil([] { return IAPControl::Instance->ProductsFetched; });
    IAPControl::Instance->Purchasing(id);
    game.Tap(answer);
    game.Step(2);
}

TEST(Purchases, MoneyIsGrantedOnlyWhenConfirmedAndNeverRestored) {
    Game game = Game::InMeta();
    game.ExpectError("Purchase failed 100kmoney. Filure reason UserCancelled");
    const int money = game.Record().money;

    Order(game, "100kmoney", "Cancel purchase");
    Order(game, "500kmoney", "Confirm purchase");
    game.Restart();
    game.Wait(0.5f);

    EXPECT_EQ(game.Saved().money, money + 500'000);
    ASSERT_EQ(game.Events("in_app_buyed").size(), 1u);
    EXPECT_EQ(game.Events("in_app_buyed")[0]["price"], "$6.99");
}

TEST(Purchases, NoAdsOutlastsARestartAndSparesRewardedAds) {
    Game game = Game::InMeta();
    Order(game, "noads", "Confirm purchase");
    game.Restart();
    game.Wait(0.5f);

    for (int request = 0; request < 2; ++request)
        AdsController::Instance->ShowInterstitialAds("interstitial");

    EXPECT_THAT(IAPControl::Instance->IsBuyed, ElementsAre("noads"));
    EXPECT_FALSE(game.Shows("Close ad"));
    EXPECT_TRUE(AdsController::Instance->ShowRewardedAds("carPart"));
}

TEST(Purchases, AProductWithoutAPriceIsStillGrantedAndShiftsNoOtherPrice) {
    Game game = Game::InMeta();
    game.ExpectError("Not all prices are available");
    game.Wait(0.5f);
    const int money = game.Record().money;

    Provided<Store>().purchaseConfirmed.Raise({{"mystery", "100kmoney"}});

    const auto events = game.Events("in_app_buyed");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(std::pair(events[0]["price"], events[1]["price"]),
              std::pair(std::string(), std::string("$1.99")));
    EXPECT_EQ(game.Record().money, money + 100'000);
}

TEST(Services, UnreadableOrdersAndSchedulesAreKeptAndStopNothing) {
    Game game = Game::InMeta();
    for (const char* name : {"orders.json", "notifications.json"}) {
        std::ofstream(game.DataFolder() / name) << "[7, tw";
        game.ExpectError(name);
    }
    game.Restart();
    Order(game, "noads", "Confirm purchase");
    MobileNotifications::instance->RegisterNotificationChestReady(1);

    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(game.DataFolder())) {
        copies += entry.is_regular_file() &&
                  game.Platform().files.Read(entry.path().filename().string()) == "[7, tw";
    }
    EXPECT_EQ(copies, 2);
    EXPECT_TRUE(IAPControl::Instance->OwnsNoAds());
}

TEST(Notifications, SpeakTheDevicesLanguageUntilTheFirstRaceAndTheSavedOneAfter) {
    const struct {
        int raceCount;
        const char *device, *saved, *title;
    } cases[] = {{1, "tr", "ru", "Sandıktan çıkan ödül."},
                 {1, "de", "ru", "Reward from the chest."},
                 {2, "tr", "ru", "Награда из сундука."},
                 {2, "tr", "de", "Reward from the chest."}};
    Game game = Game::InMeta();
    for (const auto& each : cases) {
        game.device.language = each.device;
        game.Record().raceCount = each.raceCount;
        game.Record().language = each.saved;
        MobileNotifications::instance->RegisterNotificationChestReady(1);
        EXPECT_EQ(World::Current().Local<LocalNotifications>().Schedule().back().notification.title,
                  each.title);
    }
}

TEST(Notifications, FallDueAcrossARestartUnlessCancelledInTheirOwnRun) {
    Game game = Game::InMeta();
    MobileNotifications::instance->RegisterNotificationChestReady(0.5f);
    MobileNotifications::instance->RegisterNotificationChestReady(0.25f);
    MobileNotifications::instance->CancelLastChestNotification();
    game.Restart();
    MobileNotifications::instance->CancelLastChestNotification();

    game.MoveClock(29min);
    EXPECT_THAT(game.shownNotifications, ElementsAre());
    game.MoveClock(2min);
    game.Step();
    EXPECT_THAT(game.shownNotifications, ElementsAre("Reward from the chest."));
}

TEST(SceneDependency, ADuplicateLeavesTheLiveOneInPlaceToLiftItsPanels) {
    Stage stage;
    auto& live = SceneObject::Create("First").Add<SceneDependency>();
    SceneObject::Create("Second").Add<SceneDependency>();
    live._uiContainers = {SceneObject::Create("Panel")};

    live.AccountAdsBanner(50);
    stage.Step(2);

    EXPECT_EQ(SceneDependency::instance, &live);
    EXPECT_EQ(live._uiContainers[0]->LocalPosition(), Vec3(0, 150, 0));
}

}  // namespace
}  // namespace skidline::test
