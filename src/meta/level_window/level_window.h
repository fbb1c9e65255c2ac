#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/price_tables.h"
#include "engine/base/event.h"
#include "engine/input/input.h"
#include "engine/math/color.h"
#include "meta/level_window/offer_widgets.h"

namespace skidline {

class AdsController;
class Button;
class CarCustomisationWindow;
class CarCustomization;
class DataController;
class LanguageSelector;
class NewMetaController;
class ParticleSystem;
class UiParticles;
class View;
struct CarData;

/// The car window: shows one car at a time on a turning stand, sells and upgrades it, hosts the garage and
/// makes the meta scene's ad offers. An owned car on show is the player's current car.
class LevelWindow : public Component {
public:
    /// One of the three upgrade buttons.
    struct ImpCarButtonUI {
        Ref<Button> uiButtonObject;
        Ref<Label> priceText;
        Ref<SceneObject> priceButton;
        Ref<SceneObject> maxLevelButton;
        Ref<SceneObject> grayImage;  ///< On while the price cannot be paid.
        Ref<SceneObject> imprProgressObject;
        std::vector<Ref<Image>> imprProgress;  ///< The pips; at least 8.
        std::vector<LevelOfImprovement> imprLevelList;
        Event<> buyImpr, canNotBuy;
    };
    using RewardForAdsButton = RewardForAdsParts;

    struct DifficultyText {
        std::string easy, normal, hard, veryHard;
    };
    using DifficultyTextEn = DifficultyText;
    using DifficultyTextTr = DifficultyText;
    using DifficultyTextPt = DifficultyText;
    using DifficultyTextEs = DifficultyText;

    static constexpr std::string_view kUpgradeSound = "buy_cashregister_01";

    Ref<View> levelWindow;
    Ref<SceneObject> carForUISpawnPoint;    ///< Holds the car on show and nothing else; it is what turns.
    std::vector<Ref<View>> levelUIElemets;  ///< Hidden while the garage is open.
    Ref<SceneObject> mainRaceButton, bonusLevelRaceButton;

    // The car's figures
    std::vector<Ref<Label>> carLevelTexts;
    Ref<Label> carRatingText, moneyText, levelDifficultyText;
    Ref<Image> levelDifficultyBG;
    Ref<Label> speedStats, handlingStats, massStats, accelerationStats;

    // For an owned car
    Ref<View> imprButtonsBlock, buyNewLevelBlock;
    Ref<View> carUpgradeButton;  ///< Optional.
    ImpCarButtonUI engineButton, nitroButton, handlingButton;
    Ref<ParticleSystem> upgradeParticles, newLevelParticles;

    // For a car on sale
    std::vector<Ref<View>> buyCarButtons;  ///< For blueprints.
    std::vector<Ref<BluePrintsProgress>> carBlueprintsProgressList;
    std::vector<Ref<BuyCarForResourcesButton>> buyCarForMoneyList, buyCarForDiamondsList;

    // Ad offers
    std::vector<Ref<ResourcesForAdsButton>> moneyForAdsButtons, templatesForAdsButtons;
    Ref<ResourcesForAdsButton> moneyForAdsUpgrade;  ///< The redraw never switches this one.
    RewardForAdsButton moneyForAdsButton, moneyForAdsButton1, templatesForAdsButton;
    Ref<UiParticles> blueprintsPatricles;

    DifficultyText difficultyTextRu{"Легко", "Нормально", "Сложно", "Очень сложно"};
    DifficultyTextEn difficultyTextEn{"Easy", "Normal", "Hard", "Very hard"};
    DifficultyTextTr difficultyTextTr{"Kolayca", "İyi", "Zor", "Çok zor"};
    DifficultyTextPt difficultyTextPt{"Fácil", "Normal", "Duro", "Muito difícil"};
    DifficultyTextEs difficultyTextEs{"Fácil", "Normal", "Duro", "Muy difícil"};

    Color blueColor = Color::Bytes(41, 18, 125);         ///< An empty pip.
    Color blueBrightColor = Color::Bytes(49, 156, 255);  ///< The pips of a full upgrade.
    Color greenColor = Color::Bytes(6, 208, 78);         ///< A bought pip.
    Color greenDifficulty = Color::Bytes(19, 143, 0);
    Color yellowDifficulty = Color::Bytes(215, 193, 0);
    Color orangeDifficulty = Color::Bytes(215, 142, 0);
    Color redDifficulty = Color::Bytes(215, 64, 0);

    Event<const CarData&> redrawn;  ///< With the car on show, for what the scene shows besides.

    // Opening, browsing and buying (level_window.cpp)

    void OpenWindowButton();
    /// Shows the current car, with the garage open.
    void Initialize();
    bool IsInitialized() const { return initialized; }
    /// Leaves for the championship browser.
    void CloseWindowButton();
    /// Picks the race button.
    void IsBonusLevel();
    void ChooseGameMode(std::string_view gameModeName);

    void PreviousCar();
    void NextCar();
    /// Neither redraws nor rebuilds the preview.
    void SetCurrentCarInShop(std::shared_ptr<CarData> car) { currentCarInShop = std::move(car); }
    const std::string& CurrentCarIdInShop() const;

    void BuyCarButton();  ///< For blueprints.
    void BuyCarForMoney();
    void BuyCarForDiamonds();
    /// Takes a `DataController::ImprType`.
    void BuyImproovementButton(int imprType);
    void CanNotBuyImpr() {}
    void IncreaseCarLevelButton();

    void HideCustomisationWindowButton();
    void ShowCustomisationWindowButton();
    /// Shows the garage, and notes that for the toggle below.
    void CustomisationWindowSwitcher();
    void CustomisationWindowSwitcherOLD();

    // The redraw (level_window_redraw.cpp)

    void UpdateUI();

    // The car on its stand (level_window_preview.cpp)

    void InitUICar();
    void InitUICarPart();
    /// Lets the finger that is down turn the car.
    void StartRotatingCarUI();

    // Ads (level_window_ads.cpp)

    void ShowRewardedAdsForMoney();
    void ShowRewardedAdsForTemplates();
    void ShowRewardedAdsForTicketsModWithPolice();
    void ShowRewardedAdsForTicketsModWithBlades();
    void ShowRewardedAdsForTicketsNitroMod();
    void ShowRewardedAdsForTicketsDescentMod();
    void ShowRewardedAdsForTicketsModBigfoots();
    void ShowInterstitial();
    /// Pays for a watched ad; ignores the placements of other screens.
    void ReceivingRewarded(const std::string& placement);
    void UpdateMoneyForAdsButtons();
    void UpdateTemplatesForAdsButtons();
    void HideLoadingOnAds() { ShowOffersAs(true); }
    void ShowLoadingOnAds() { ShowOffersAs(false); }

private:
    void OnFixedStep() override;

    void Browse(int step);
    void ShowWaysToBuy(const CarData& car, bool owned);
    void ShowUpgrade(ImpCarButtonUI& button, const CarData& car, int level) const;
    void ShowFigures(int rating);
    void ShowDifficulty(int rating);
    Sequence TurnCar();
    Sequence FollowDrag();
    void ShowOffersAs(bool ready);
    std::vector<Ref<ResourcesForAdsButton>> AllMoneyOffers() const;

    Ref<DataController> gameData;
    Ref<NewMetaController> metaController;
    Ref<CarCustomisationWindow> carCustomisationWindow;
    Ref<AdsController> adsController;
    Ref<LanguageSelector> currentLanguage;

    Ref<CarCustomization> uiCar;
    std::shared_ptr<CarData> currentCarInShop;
    std::vector<std::shared_ptr<CarData>> carsInShopData;  ///< In browsing order.
    SequenceHandle carUIRotatingLoop;
    float directionTouch = 75;  ///< The stand's speed, degrees a second.
    Touch theTouch;
    bool initialized = false;
    bool customisationWindowOpened = false;
    bool adsShown = false;
    bool loadingShown = false;
};

}  // namespace skidline
