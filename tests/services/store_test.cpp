/*
 * Drives purchases, ads, local notifications and scene start-up through a whole simulated game and
 * checks what the record, the event log and the notification schedule end up holding. Most tests
 * start from Game::InMeta, act through the live singletons and read the result back, often after a
 * Restart to see what was really stored. An error that a test provokes is announced with
 * ExpectError before the step that causes it. Tests that need no full game use a bare Stage and
 * add just the objects they examine.
 */
#include "platform/store.h"

#include <fstream>

#include "driver/game.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "platform/desktop/stand_ins/local_notifications.h"
#include "services/ads/ads_controller.h"
#include "services/idle_services.h"
#include "services/notifications/mobile_notifications.h"
#include "services/store/iap_control.h"

namespace skidline::test {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;

// Waits until the product list is in, asks for the product and then taps the dialog button
// labelled with the given answer. The two frames at the end let the answer travel back before the
// caller looks at the outcome.
void Order(Game& game, const std::string& id, std::string_view answer) {
    game.WaitUntil([] { return IAPControl::Instance->ProductsFetched; });
    IAPControl::Instance->Purchasing(id);
    game.Tap(answer);
    game.Step(2);
}

// Cancels the 100,000 pack and buys the 500,000 one, so the saved money may rise by exactly
// 500,000. An amount of 600,000 would mean that the cancelled order was paid out, and 1,000,000
// that the restart granted the confirmed one again.
TEST(Purchases, MoneyIsGrantedOnlyWhenConfirmedAndNeverRestored) {
    Game game = Game::InMeta();
    game.ExpectError("Purchase failed 100kmoney. Filure reason UserCancelled");
    const int money = game.Record().money;

    Order(game, "100kmoney", "Cancel purchase");
    Order(game, "500kmoney", "Confirm purchase");
    game.Restart();
    game.Wait(0.5f);

    EXPECT_EQ(game.Saved().money, money + 500'000);
    // The event list spans the restart, so a repeated grant would show up as a second entry. The
    // assertion also guards the index on the next line.
    ASSERT_EQ(game.Events("in_app_buyed").size(), 1u);
    EXPECT_EQ(game.Events("in_app_buyed")[0]["price"], "$6.99");
}

TEST(Purchases, NoAdsOutlastsARestartAndSparesRewardedAds) {
    Game game = Game::InMeta();
    Order(game, "noads", "Confirm purchase");
    // The store keeps what lasts, and restores it at every start.
    std::map<std::string, Store::ProductType> types;
    // Collects the catalogue by id, so the comparison does not depend on the order in which the
    // store lists it. An extra, missing or wrongly typed product fails.
    for (const Store::Product& product : Provided<Store>().Products())
        types[product.definition.id] = product.definition.type;
    using enum Store::ProductType;
    EXPECT_EQ(types, (std::map<std::string, Store::ProductType>{
                         {"100kmoney", Consumable}, {"500kmoney", Consumable}, {"noads", NonConsumable}}));
    game.Restart();
    game.Wait(0.5f);

    // Neither of two requests in a row may put up an interstitial once the product is owned.
    for (int request = 0; request < 2; ++request)
        AdsController::Instance->ShowInterstitialAds("interstitial");

    // The list must hold the id exactly once: the restart has to bring the purchase back without
    // adding it a second time.
    EXPECT_THAT(IAPControl::Instance->IsBuyed, ElementsAre("noads"));
    EXPECT_FALSE(game.Shows("Close ad"));
    EXPECT_TRUE(AdsController::Instance->ShowRewardedAds("carPart"));
}

TEST(Purchases, AProductWithoutAPriceIsStillGrantedAndShiftsNoOtherPrice) {
    Game game = Game::InMeta();
    game.ExpectError("Not all prices are available");
    // Lets the game's own product list arrive first, so that 100kmoney has its price before the
    // confirmation is raised.
    game.Wait(0.5f);
    const int money = game.Record().money;

    // Raises the store's event directly, with two ids in one confirmation, the first of which has
    // no price. The events must come out in the same order as "" and "$1.99". Leaving the missing
    // price out would move "$1.99" onto the first product.
    Provided<Store>().purchaseConfirmed.Raise({{"mystery", "100kmoney"}});

    const auto events = game.Events("in_app_buyed");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(std::pair(events[0]["price"], events[1]["price"]),
              std::pair(std::string(), std::string("$1.99")));
    // Only the known pack pays out: the unknown id gets its event but adds no money.
    EXPECT_EQ(game.Record().money, money + 100'000);
}

TEST(Purchases, EachIdKeepsItsFirstPriceAndOneNeverSoldHasNone) {
    Game game = Game::InMeta();
    game.ExpectError("No find price for chrome");
    // The normal catalogue has to be in before the second list is raised, because the test relies
    // on 100kmoney already costing $1.99.
    game.Wait(0.5f);

    // Offers gold at $1 and later at $2, and 100kmoney at a new price of $9. The first price stays
    // in both cases, within one list and across two, while gems between the repeated ids still
    // gets its own $3.
    Provided<Store>().productsFetched.Raise({{{"gold", Store::ProductType::Consumable}, "$1"},
                                             {{"gems", Store::ProductType::Consumable}, "$3"},
                                             {{"gold", Store::ProductType::Consumable}, "$2"},
                                             {{"100kmoney", Store::ProductType::Consumable}, "$9"}});

    const auto& store = *IAPControl::Instance;
    EXPECT_EQ(std::vector({store.GetPrice("gold"), store.GetPrice("gems"), store.GetPrice("100kmoney")}),
              std::vector<std::string>({"$1", "$3", "$1.99"}));
    EXPECT_EQ(store.GetPrice("chrome"), "");
}

// Puts broken JSON in place of the saved orders and schedules. The game must start, sell and
// schedule as usual, and the broken text must still be found in the data folder afterwards.
TEST(Services, UnreadableOrdersAndSchedulesAreKeptAndStopNothing) {
    Game game = Game::InMeta();
    for (const char* name : {"orders.json", "notifications.json"}) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the restart reads it.
        std::ofstream(game.DataFolder() / name) << "[7, tw";
        game.ExpectError(name);
    }
    game.Restart();
    Order(game, "noads", "Confirm purchase");
    MobileNotifications::instance->RegisterNotificationChestReady(1);

    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(game.DataFolder())) {
        // Adds 1 for each file that holds the broken text, whatever its name, since the content
        // may have been moved aside. Testing for a regular file first keeps Read away from
        // folders.
        copies += entry.is_regular_file() &&
                  game.Platform().files.Read(entry.path().filename().string()) == "[7, tw";
    }
    // Buying and scheduling came after the restart, so new data has had its chance to overwrite
    // the old text. One copy for each of the two files must remain.
    EXPECT_EQ(copies, 2);
    EXPECT_TRUE(IAPControl::Instance->OwnsNoAds());
}

// At a raceCount of 1 the device's language decides, and at 2 the saved one does: "tr" on the
// device with "ru" saved gives Turkish first and Russian later. A language without texts, here
// "de", falls back to English on either path.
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
        // Earlier rounds stay in the schedule, so the newest entry is the one that belongs to this
        // case.
        EXPECT_EQ(World::Current().Local<LocalNotifications>().Schedule().back().notification.title,
                  each.title);
    }
}

TEST(Notifications, AskForTheirPermissionAndComeOnTwoLoudChannels) {
    // Stands in for the system's notification service. It refuses the permission, so the component
    // has to ask for it, and it keeps copies of what it is told. Being declared before the stage,
    // it is destroyed after it and outlives the objects that use it.
    struct Device : NotificationService {
        std::vector<std::string> asked;
        std::vector<std::tuple<std::string, std::string, std::string, Importance>> channels;
        bool HasPermission(std::string_view) const override { return false; }
        void RequestPermission(std::string_view permission) override { asked.emplace_back(permission); }
        void RegisterChannel(const Channel& channel) override {
            channels.emplace_back(channel.id, channel.name, channel.description, channel.importance);
        }
        int Send(const Notification&, std::string_view) override { return 1; }
        void Cancel(int) override {}
    } device;
    Stage stage;
    // Must come before the component is added and stepped, or its start would reach another
    // service and nothing would be recorded.
    World::Current().Provide<NotificationService>(device);

    SceneObject::Create("Notifications").Add<MobileNotifications>();
    stage.Step();

    EXPECT_THAT(device.asked, ElementsAre("android.permission.POST_NOTIFICATIONS"));
    using enum NotificationService::Importance;
    EXPECT_THAT(device.channels,
                ElementsAre(std::tuple("daily_rewards", "Daily rewards", "Daily reward is ready", High),
                            std::tuple("chest_ready", "Chest ready", "Chest is ready", High)));
}

TEST(Notifications, ReadAsWrittenInEachLanguage) {
    const struct {
        const char* language;
        std::array<const char*, 4> chestThenDaily;
    } cases[] = {
        {"ru",
         {"Награда из сундука.", "Сундук взломан, его пора открыть!", "Ежедневная награда.",
          "Награда ждет! Не забудьте ее забрать."}},
        {"en",
         {"Reward from the chest.", "The chest is cracked, it's time to open it!", "Daily reward.",
          "Your reward awaits! Don't forget to claim it."}},
        {"tr",
         {"Sandıktan çıkan ödül.", "Sandık çatlamış, açma zamanı geldi!", "Günlük ödül.",
          "Ödülünüz sizi bekliyor! Talep etmeyi unutmayın."}},
        {"pt",
         {"Recompensa do baú.", "O baú está rachado, é hora de abri-lo!", "Recompensa diária.",
          "A sua recompensa está à sua espera! Não se esqueça de a resgatar."}},
        {"es",
         {"Recompensa del cofre.", "El cofre está roto, ¡es hora de abrirlo!", "Recompensa diaria.",
          "¡Tu recompensa te espera! No olvides reclamarla."}},
    };
    Game game = Game::InMeta();
    // A reference, so it shows the entries that are added in each round below.
    const auto& schedule = World::Current().Local<LocalNotifications>().Schedule();
    for (const auto& each : cases) {
        // The saved language takes effect here because the starting record counts as being past
        // the first race.
        game.Record().language = each.language;
        MobileNotifications::instance->RegisterNotificationChestReady(1);
        MobileNotifications::instance->RegisterNotificationDaiyReward(1);
        // The chest is registered before the daily reward, so the last two entries are chest and
        // daily in that order, with those of earlier languages in front of them.
        const auto& chest = schedule.end()[-2].notification;
        const auto& daily = schedule.back().notification;
        EXPECT_THAT((std::array{chest.title, chest.text, daily.title, daily.text}),
                    testing::ElementsAreArray(each.chestThenDaily))
            << each.language;
    }
}

TEST(Notifications, GoOnTheirOwnChannelsAtTheLocalTimeTheyAreDue) {
    Game game = Game::InMeta({.language = "es"});
    // The argument is in hours: 3600 / 3600 is one hour, 60 / 3600 is one minute, and 90 / 60 is
    // an hour and a half, which is the 90min expected below.
    MobileNotifications::instance->RegisterNotificationChestReady(3600 / 3600.0f);
    MobileNotifications::instance->RegisterNotificationChestReady(60 / 3600.0f);
    MobileNotifications::instance->RegisterNotificationDaiyReward(90 / 60.0f);

    std::vector<std::tuple<std::string, std::string, std::chrono::seconds>> scheduled;
    for (const auto& [id, channel, notification] : World::Current().Local<LocalNotifications>().Schedule()) {
        EXPECT_EQ(std::pair(notification.smallIcon, notification.largeIcon),
                  std::pair("icon_small"s, "icon_large"s));
        // Rounding to whole seconds absorbs the float error of fractions such as 60 / 3600.
        // Measuring from the wall clock checks that the due time is local.
        scheduled.emplace_back(
            channel, notification.text,
            std::chrono::round<std::chrono::seconds>(notification.fireTime - Time::Wall().Now()));
    }
    EXPECT_THAT(
        scheduled,
        ElementsAre(std::tuple("chest_ready", "El cofre está roto, ¡es hora de abrirlo!", 1h),
                    std::tuple("chest_ready", "El cofre está roto, ¡es hora de abrirlo!", 1min),
                    std::tuple("daily_rewards", "¡Tu recompensa te espera! No olvides reclamarla.", 90min)));
}

// Schedules a chest for 30 minutes and another for 15, then cancels the latest. Had that failed,
// the 15 minute one would show by minute 29. The cancel after the restart must find nothing to
// cancel, or the 30 minute one would be missing at minute 31.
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
    // The panel list is filled after the component is added but before the first step. A banner
    // height of 50 is expected to lift the panel by 150.
    live._uiContainers = {SceneObject::Create("Panel")};

    live.AccountAdsBanner(50);
    stage.Step(2);

    EXPECT_EQ(SceneDependency::instance, &live);
    EXPECT_EQ(live._uiContainers[0]->LocalPosition(), Vec3(0, 150, 0));
}

TEST(SceneDependency, EachSceneHasItsOwn) {
    Stage stage;
    for (const char* scene : {"First", "Second"}) {
        // The callback runs later, when the scene loads, so it takes its copy of the name instead
        // of a reference to the loop variable.
        Scenes::Current().Add(scene, [scene] { SceneObject::Create(scene).Add<SceneDependency>(); });
    }
    for (const char* scene : {"First", "Second"}) {
        Scenes::Current().Load(scene);
        // Loading spreads over frames, so both conditions are needed before the new scene's
        // objects can be examined. The second round shows that the first scene's instance does not
        // keep the place.
        stage.WaitUntil(
            [scene] { return Scenes::Current().ActiveName() == scene && !Scenes::Current().IsLoading(); });
        stage.Step(2);
        ASSERT_TRUE(SceneDependency::instance);
        EXPECT_EQ(SceneDependency::instance->Object().name, scene);
    }
}

}  // namespace
}  // namespace skidline::test
