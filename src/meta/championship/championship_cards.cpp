/*
 * Fills the tournament and level cards of the championship browser. A card joins two records
 * addressed by the same championship, tournament and level numbers: the save, which holds the best
 * place, and the configuration, which holds names and cars. `SetupButton` stores the browser and
 * the numbers before it draws the card, and has to run before a press can be passed back to the
 * browser. Prizes come from the data controller, which is given the best place so far.
 */
#include "meta/championship/championship_cards.h"

#include <fmt/core.h>

#include "core/data_controller.h"
#include "core/language_selector.h"
#include "engine/scene/find.h"
#include "engine/ui/graphics.h"
#include "meta/championship/new_meta_ui.h"
#include "support/lists.h"

namespace skidline {

namespace {

struct CardWords {
    const char* level;  ///< Null to show the configured name.
    const char* place;
    const char* opened;
};

/// By language index.
constexpr std::array<CardWords, 5> kWords{{
    {nullptr, "место", "открыто"},
    {"Level ", "place", "opened"},
    {"Seviye ", "yer", "açıldı"},
    {"Nível ", "lugar", "aberto"},
    {"Nível ", "lugar", "abierto"},
}};

// A language index without a row in the table gets the English words.
const CardWords& WordsOf(int language) {
    const CardWords* words = ItemAt(kWords, language);
    return words ? *words : kWords[LanguageIndexOf("en")];
}

std::string LevelTitle(const LevelInTournamentConfig& config, int levelIndex, int language) {
    if (const char* word = WordsOf(language).level) return word + std::to_string(levelIndex + 1);
    // Only the row without a level word, the Russian one, gets here. The other languages count
    // from one: index 2 reads "Level 3" in English.
    return config.sceneNarrativeName == "Green fields" ? "Зеленые поля" : config.sceneNarrativeName;
}

/// In whole thousands.
std::string MoneyText(PrizeRange money, int bestPlace) {
    // The division drops the remainder: 2500 for third and 10000 for first read "2к - 10к". Once
    // first place is reached, the first prize stands alone.
    if (bestPlace == 1) return fmt::format("{}к", money.first / 1000);
    return fmt::format("{}к - {}к", money.third / 1000, money.first / 1000);
}

const CarData& SavedCar(const std::string& carTechName) {
    const auto* car =
        FindBy(DataController::instance->savingsData.carsData, &CarData::carTechName, carTechName);
    if (!car) throw std::invalid_argument("A championship level names the unknown car '" + carTechName + "'");
    // The search gives a pointer to a list element that must itself be dereferenced, hence the two
    // stars. The result refers to the saved car, not to a copy.
    return **car;
}

Sprite IconOf(const CarData& car) {
    return Ref(DataController::instance->carsDatabase.Find(car.id))->carIcon;
}

}  // namespace

// `at` throws `std::out_of_range` for a wrong number. The result refers into the save itself, so
// it must not be held across a change to these lists.
const std::vector<LevelInTournamentData>& SavedLevels(int championship, int tournament) {
    const auto& championships = DataController::instance->savingsData.championshipData;
    return championships.at(championship).tournamentsData.at(tournament).levelsInTournamentData;
}

const std::vector<LevelInTournamentConfig>& ConfiguredLevels(int championship, int tournament) {
    const auto& championships = DataController::instance->championatDatabase.championatsList;
    return championships.at(championship).tournamentsList.at(tournament).levelsInTournament;
}

std::string PrizeRange::Text() const {
    return fmt::format("{} - {}", third, first);
}

PrizeRange PrizesOnOffer(const LevelInTournamentConfig& level, int bestPlace, int currency) {
    const DataController& hub = *DataController::instance;
    return {.third = hub.CalculateCurrencyForPosition(level, bestPlace, 3, currency),
            .first = hub.CalculateCurrencyForPosition(level, bestPlace, 1, currency)};
}

void TournamentUIObject::SetupButton(NewMetaUI& browser, int championship, int tournament, bool opened) {
    newMetaUI = browser;
    championshipNumber = championship;
    tournamentNumber = tournament;
    tournamentName->text = std::to_string(tournament + 1);
    isTournamentOpened = opened;
    if (opened) tournamentLockImage->SetActive(false);

    const auto& levels = SavedLevels(championship, tournament);
    // A tournament without saved levels gets neither cups nor a car.
    if (levels.empty()) return;
    for (const LevelInTournamentData& level : levels) {
        // Inactive images are collected too, so switching one off in the template does not shift
        // the index of the cup's image.
        const auto images = Instantiate(cup, cupsLayout).GetAllInChildren<Image>(Include::Inactive);
        images.at(1)->sprite = browser.GetCupSprite(level);
    }
    // Reads the championship and tournament numbers stored above.
    ShowCar();
}

// Shows the first car that any level names. With levels naming "", "a" and "b", the image is
// hidden for the first, shown with the icon of "a" for the second, and the third is not looked at.
// If no level names a car, the image stays hidden.
void TournamentUIObject::ShowCar() {
    for (const LevelInTournamentConfig& level : ConfiguredLevels(championshipNumber, tournamentNumber)) {
        carTemplatesImage->Object().SetActive(!level.carTemplateName.empty());
        if (level.carTemplateName.empty()) continue;
        carTemplatesImage->sprite = IconOf(SavedCar(level.carTemplateName));
        return;
    }
}

void TournamentUIObject::OpenTournament() {
    if (isTournamentOpened) newMetaUI->OpenTournament(championshipNumber, tournamentNumber);
}

void LevelUIObject::SetupButton(NewMetaUI& browser, int championship, int tournament,
                                const std::string& sceneName, int level, bool open) {
    const int language = Ref(Find<LanguageSelector>())->languageIndex;
    newMetaUI = browser;
    gameData = DataController::instance;
    championshipNumber = championship;
    tournamentNumber = tournament;
    levelIndex = level;
    levelName = sceneName;
    isLevelOpened = open;
    lockObject->SetActive(!open);

    // One level number indexes both lists, so the save and the configuration must keep their
    // levels in the same order.
    const LevelInTournamentData& saved = SavedLevels(championship, tournament).at(level);
    const LevelInTournamentConfig& config = ConfiguredLevels(championship, tournament).at(level);
    const int bestPlace = saved.playerPosition;
    levelNameText->text = LevelTitle(config, level, language);
    // Place 0 means no result yet: the label turns transparent but stays active, and its text is
    // left alone.
    levelPlayerPositionText->color.a = bestPlace != 0 ? 1 : 0;
    if (bestPlace != 0)
        levelPlayerPositionText->text = fmt::format("{} {}", bestPlace, WordsOf(language).place);
    cupImage->sprite = browser.GetCupSprite(saved);
    availableMoney->text = MoneyText(PrizesOnOffer(config, bestPlace, DataController::kMoney), bestPlace);
    ShowCar(config, bestPlace, language);
}

void LevelUIObject::ShowCar(const LevelInTournamentConfig& config, int bestPlace, int language) {
    carMainObject->SetActive(!config.carTemplateName.empty());
    if (config.carTemplateName.empty()) return;

    const CarData& car = SavedCar(config.carTemplateName);
    // An owned car needs no more blueprints, so the word for "opened" replaces their range and the
    // picture is left as the template has it.
    if (car.IsOwned()) {
        availableTemplates->text = WordsOf(language).opened;
    } else {
        carImage->sprite = IconOf(car);
        availableTemplates->text = PrizesOnOffer(config, bestPlace, DataController::kBlueprints).Text();
    }
}

void LevelUIObject::OpenLevelUI() {
    if (isLevelOpened) newMetaUI->OpenLevelWindow(levelIndex);
}

}  // namespace skidline
