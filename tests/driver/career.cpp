/*
 * Plays a whole career through the real scenes and reports how the player stood after each main
 * race. PlayCareer owns the game and the loop; Player does what a person would do in it: race,
 * claim offers, note the standing, then spend. Most steps go through taps or the windows' own
 * handlers, and the saved record is read afterwards to see what really changed. The order of
 * claiming, noting and spending matters, because each changes or records the same savings.
 */
#include "driver/career.h"

#include <stdexcept>

#include "core/config/cups_config.h"
#include "core/game_modes.h"
#include "core/scenes_controller.h"
#include "driver/autopilot.h"
#include "driver/game.h"
#include "meta/level_window/level_window.h"
#include "race/drivers/drivers_controller.h"
#include "race/race_controller.h"
#include "race/result/gameover_controller.h"
#include "rewards/chests/chest_view.h"
#include "rewards/daily/daily_rewards1.h"
#include "rewards/league/league_ads_request_window.h"
#include "rewards/league/league_open_button.h"
#include "rewards/league/league_steps.h"
#include "rewards/league/league_view.h"

namespace skidline::test {
namespace {

using namespace std::chrono_literals;
using Opening = CarSettings::CarOpeningType;
using ChestState = ChestView::Chest::ChestState;

constexpr float kSettleSeconds = 1.2f;

bool InMeta(const Game& game) {
    // Only the start of the name is compared, so a scene whose name adds something to it counts as
    // well.
    return game.SceneName().starts_with(ScenesController::kMetaScene);
}

/// The price of the cheapest upgrade that the current car may still take, if any.
std::optional<int> CheapestUpgrade(const DataController& hub) {
    const auto car = hub.savingsData.FindCar(hub.savingsData.currentCar);
    if (!car) return {};
    const CarImp& prices = hub.playerImprDatabase.root;
    std::optional<int> cheapest;
    for (const auto& [level, table] : {std::pair{car->engineLevel, &prices.levelOfEngine},
                                       std::pair{car->nitroLevel, &prices.levelOfNitro},
                                       std::pair{car->handlingLevel, &prices.levelOfControl}}) {
        // A level is also the index of its next price, so a track is skipped at the car's cap and
        // at the end of its table. With prices of 500 for the engine and 300 for nitro, and
        // handling at its cap, the result is 300; with all three full it is empty.
        if (level >= car->GetMaxImprLevel() || level >= std::ssize(*table)) continue;
        const int price = table->at(static_cast<size_t>(level)).price;
        if (!cheapest || price < *cheapest) cheapest = price;
    }
    return cheapest;
}

int CarsOwned(const SavingsForSDKs& record) {
    return static_cast<int>(
        std::ranges::count_if(record.carsData, [](const auto& car) { return car->IsOwned(); }));
}

bool AnyModeOpen(const SavingsForSDKs& record) {
    // Each mode names the record's field that holds its tickets. Any value but kModeLocked counts
    // as open, whatever the number of tickets.
    return std::ranges::any_of(kTicketedModes,
                               [&](const TicketedMode& mode) { return record.*mode.tickets != kModeLocked; });
}

// Holds references only, so the game and the report must outlive it. Counters in the report go up
// as things are claimed or bought.
class Player {
public:
    Player(Game& on, CareerReport& into) : game(on), report(into) {}

    /// Returns the player's place.
    int Race();
    void ClaimOffers();
    void Spend();
    void Note(int race, int place);

private:
    void DismissPopups();
    void ClaimDailyGifts();
    void ClaimLeagueSteps();
    void OpenChests();
    bool BuyACar();

    Game& game;
    CareerReport& report;
};

/// Starts whatever race the meta scene has due, the way a player does, and drives it to the flag.
int Player::Race() {
    // The first race is already running when the career begins, so the way through the meta scene
    // is skipped then.
    if (!Find<RaceController>()) {
        DismissPopups();
        game.WaitAndTap(game.Record().inBonusLevel ? "Bonus race" : "Race");

        game.WaitUntil([] { return Find<RaceController>() != nullptr; }, 20);
        game.WaitForScene();
    }
    // This autopilot lives for one statement, so its fingers are lifted before the result screen
    // is touched.
    Autopilot(game).DriveToTheFlag();
    game.WaitUntil([] { return Find<GameoverController>() != nullptr; });
    // Read before the results are left, since the controller belongs to the scene that is about to
    // go.
    const int place = Find<GameoverController>()->gameoverData.raceData.playerPosition;
    game.LeaveResults();
    game.Wait(kSettleSeconds);
    if (!InMeta(game)) throw std::runtime_error("The result screen led to " + game.SceneName());
    return place;
}

void Player::ClaimDailyGifts() {
    auto* chain = Find<DailyRewards1>();
    if (!chain) return;
    for (size_t day = 0; day < chain->rewards.size(); ++day) {
        if (!chain->rewards[day].IsClaimable()) continue;
        chain->ClaimReward(static_cast<int>(day));
        ++report.giftsClaimed;
        game.Wait(kSettleSeconds);
        // The window need not come up after each claim, so its button is tapped only when it is
        // there.
        if (game.CanTap("Gift/Great")) game.TapAndSettle("Gift/Great");
    }
}

void Player::ClaimLeagueSteps() {
    auto* button = Find<LeagueOpenButton>();
    if (!button || !button->_view) return;
    LeagueView* view = button->_view;
    const auto& steps = view->CupsConfig().cups;
    for (size_t i = 0; i < steps.size(); ++i) {
        const SavingsForSDKs& record = game.Record();
        // Skips steps that the cups do not reach yet and those already taken. The record is
        // fetched anew for each step, as a claim may change it.
        if (record.cupsCount < steps[i].cups || IsClaimed(steps[i], record)) continue;
        view->OnClick(static_cast<int>(i));
        game.Step(2);
        if (auto* window = Find<LeagueAdsRequestWindow>()) window->Collect();  // The plain claim, no ad.
        game.Wait(kSettleSeconds);
        // Adds 1 only if the record now shows the step as claimed, so a click without effect is
        // not counted.
        report.leagueSteps += IsClaimed(steps[i], game.Record());
    }
}

/// Opens the chests that are ready, and starts the next one, by tapping their cards.
void Player::OpenChests() {
    auto* row = Find<ChestView>();
    if (!row) return;
    for (size_t i = 0; i < row->Chests.size(); ++i) {
        if (row->Chests[i]->State != ChestState::Ready) continue;
        // Cards are numbered from 1 and the row from 0, so the chest at index 0 is "Chest 1".
        const std::string card = "Chest " + std::to_string(i + 1);
        if (!game.CanTap(card)) continue;
        game.Tap(card);
        game.Wait(2.5f);
        if (game.CanTap("Collect")) game.Tap("Collect");
        game.Wait(3.2f);
        ++report.chestsOpened;
        return OpenChests();  // The row has closed up.
    }
    // While one chest is running no other is started.
    if (std::ranges::any_of(row->Chests,
                            [](const auto& chest) { return chest->State == ChestState::Running; }))
        return;
    for (size_t i = 0; i < row->Chests.size(); ++i) {
        const std::string card = "Chest " + std::to_string(i + 1);
        // Starts the first chest that is waiting and can be tapped, then returns, which leaves the
        // rest for a later visit.
        if (row->Chests[i]->State == ChestState::Waiting && !row->Chests[i]->opened && game.CanTap(card)) {
            game.Tap(card);
            game.Step();
            return;
        }
    }
}

/// The meta scene's prompts, one by one: a new mode is revealed, the rest are taken up or waved away.
void Player::DismissPopups() {
    // The limit keeps a prompt that comes back each time from holding up the career for good.
    // Normally the loop ends at the first look that finds nothing showing.
    for (int turn = 0; turn < 8; ++turn) {
        game.Wait(0.5f);
        // Tested before the general case below, which would otherwise send the new mode away with
        // Escape and not reveal it.
        if (game.CanTap("New mode/Reveal")) {
            game.TapAndSettle("New mode/Reveal");
        } else if (game.CanTap("Upgrade prompt/Continue")) {
            game.TapAndSettle("Upgrade prompt/Continue");
        } else if (game.Shows("New mode") || game.Shows("Rating prompt") || game.Shows("Upgrade prompt") ||
                   game.Shows("League screen") || game.Shows("Daily gifts")) {
            game.Press(Key::Escape);
        } else {
            return;
        }
    }
}

void Player::ClaimOffers() {
    // Prompts go first, so that they do not lie over the chest cards tapped later.
    DismissPopups();
    ClaimDailyGifts();
    ClaimLeagueSteps();
    OpenChests();
}

/// A car that the player's money, diamonds or blueprints reach, bought in the garage.
bool Player::BuyACar() {
    auto* shop = Find<LevelWindow>();
    if (!shop) throw std::runtime_error("No garage in the scene " + game.SceneName());
    LevelWindow& window = *shop;
    const SavingsForSDKs& record = game.Record();
    const std::vector<std::shared_ptr<CarData>> cars = record.carsData;  // Buying one may rebuild the list.
    for (const std::shared_ptr<CarData>& car : cars) {
        if (car->IsOwned()) continue;
        const CarSettings& settings = car->carSettingsData;
        // The buy calls below take no car, so the window has to be set to this one first.
        window.SetCurrentCarInShop(car);
        switch (settings.carOpeningType) {
            case Opening::Templates:
                // Here continue moves on to the next car, while break leads to the ownership check
                // after the switch. A price equal to what the player has is still within reach.
                if (car->amountOfTemplates < settings.carPriceTemplate) continue;
                window.BuyCarButton();
                break;
            case Opening::Money:
                if (record.money < settings.carPrice) continue;
                window.BuyCarForMoney();
                break;
            case Opening::Diamonds:
                if (record.diamonds < settings.carPrice) continue;
                window.BuyCarForDiamonds();
                break;
        }
        // Ownership decides and not the call itself: if the purchase did not go through, the next
        // car is tried and nothing is counted. After a success the caller starts again with a
        // fresh list.
        if (!car->IsOwned()) continue;
        ++report.carsBought;
        return true;
    }
    return false;
}

void Player::Spend() {
    while (BuyACar()) game.Step();
    LevelWindow& window = *Find<LevelWindow>();
    DataController& hub = game.Hub();
    // Ends when the money runs out, when nothing is left to upgrade or when a purchase has no
    // effect; the limit of 100 is a backstop.
    for (int bought = 0; bought < 100; ++bought) {
        // With every track full the car's level is raised, which may lift the cap. If the level
        // stays as it was, there is nothing more to buy.
        if (!CheapestUpgrade(hub)) {
            const int level = hub.GetCurrentCar()->carLevel;
            window.IncreaseCarLevelButton();
            if (hub.GetCurrentCar()->carLevel == level) break;
        }
        // Looked up again because a raised level can make upgrades available that were not there a
        // moment ago.
        const std::optional<int> price = CheapestUpgrade(hub);
        if (!price || game.Record().money < *price) break;
        const auto car = hub.GetCurrentCar();
        // The cheapest of the three, as the garage shows their prices side by side.
        const CarImp& prices = hub.playerImprDatabase.root;
        int type = 0;
        for (const auto& [index, level, table] :
             {std::tuple{0, car->engineLevel, &prices.levelOfEngine},
              std::tuple{1, car->nitroLevel, &prices.levelOfNitro},
              std::tuple{2, car->handlingLevel, &prices.levelOfControl}}) {
            // These limits must match those in CheapestUpgrade, or the price might be found on no
            // track and type would stay 0. On equal prices the first track wins: engine and nitro
            // both at 300 give type 0.
            if (level < car->GetMaxImprLevel() && level < std::ssize(*table) &&
                table->at(static_cast<size_t>(level)).price == *price) {
                type = index;
                break;
            }
        }
        const int money = game.Record().money;
        window.BuyImproovementButton(type);
        game.Step();
        // Unchanged money means that nothing was bought, and another try would go the same way.
        if (game.Record().money == money) break;
        ++report.upgradesBought;
    }
}

void Player::Note(int race, int place) {
    const SavingsForSDKs& record = game.Record();
    const std::optional<int> upgrade = CheapestUpgrade(game.Hub());
    // Race counts from 0 here, and at() throws if it passes the end of the array. With no upgrade
    // left, upgradeAffordable is false however much money there is.
    report.afterRace.at(static_cast<size_t>(race)) = {
        .place = place,
        .money = record.money,
        .diamonds = record.diamonds,
        .cups = record.cupsCount,
        .upgradeAffordable = upgrade && record.money >= *upgrade,
        .modeOpen = AnyModeOpen(record),
        .carsOwned = CarsOwned(record),
    };
}

}  // namespace

CareerReport PlayCareer(const CareerPlan& plan) {
    // The report has a fixed array with one place for each race, hence the upper limit.
    if (plan.races < 1 || plan.races > CareerPlan::kMostRaces) throw std::invalid_argument("Too many races");
    CareerReport report;
    Game game({.portrait = plan.portrait, .seed = plan.seed});
    game.Play();  // Return on the start screen, as the Play button does.
    game.WaitUntil([] { return Find<RaceController>() != nullptr; }, 20);
    game.frameSeconds = 1.0f / 30;
    Player player(game, report);
    while (report.racesPlayed < plan.races) {
        // Read before the race, as it tells which kind comes next and finishing that race may
        // change it.
        const bool bonus = game.Record().inBonusLevel;
        const int place = player.Race();
        if (bonus) continue;  // A bonus race is a gift between races, not one of the mode's.
        const int race = report.racesPlayed++;
        player.ClaimOffers();
        // Noted after the claims but before spending, which would otherwise hide what the player
        // could have afforded.
        player.Note(race, place);
        player.Spend();
        // With 4 races per sitting the breaks come after races 4, 8 and 12. The number is a
        // divisor, so it must not be 0.
        if (report.racesPlayed % plan.racesPerSitting == 0) {
            // The clock moves before the restart, so that the new session already begins at the
            // later time and can offer new gifts.
            game.clock.now += 20h;
            game.Restart();
            game.Wait(kSettleSeconds);
            player.ClaimOffers();
            player.Spend();
        }
    }
    return report;
}

}  // namespace skidline::test
