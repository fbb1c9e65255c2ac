#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace skidline {

class DataController;
class Image;
class Label;
class NewMetaUI;
class View;
struct LevelInTournamentConfig;
struct LevelInTournamentData;

/// One tournament's levels, in the player record and in the configuration.
const std::vector<LevelInTournamentData>& SavedLevels(int championship, int tournament);
const std::vector<LevelInTournamentConfig>& ConfiguredLevels(int championship, int tournament);

/// What a level's podium pays in one currency.
struct PrizeRange {
    int third = 0;
    int first = 0;

    /// "250 - 1000"
    std::string Text() const;
};

/// Given the best place so far, 0 for none; `currency` is a `DataController::CurrencyType`.
PrizeRange PrizesOnOffer(const LevelInTournamentConfig& level, int bestPlace, int currency);

/// A tournament's card: a cup for each level, and the car whose blueprints it pays.
class TournamentUIObject : public Component {
public:
    Ref<View> view;
    Ref<Label> tournamentName;
    Ref<SceneObject> tournamentLockImage;
    Ref<SceneObject> cupsLayout;
    Ref<Image> carTemplatesImage;
    Template cup;  ///< Its second image shows the cup.

    void SetupButton(NewMetaUI& browser, int championship, int tournament, bool opened);
    /// Nothing while it is locked.
    void OpenTournament();

private:
    void ShowCar();

    int championshipNumber = 0;
    int tournamentNumber = 0;
    bool isTournamentOpened = false;
    Ref<NewMetaUI> newMetaUI;
};

/// A level's card: the best place reached, and the money and blueprints still on offer.
class LevelUIObject : public Component {
public:
    Ref<View> view;
    Ref<Image> cupImage, carImage;
    Ref<Label> levelNameText, levelPlayerPositionText, availableTemplates, availableMoney;
    Ref<SceneObject> carMainObject, lockObject;

    void SetupButton(NewMetaUI& browser, int championship, int tournament, const std::string& sceneName,
                     int level, bool open);
    /// Nothing while it is locked.
    void OpenLevelUI();

private:
    void ShowCar(const LevelInTournamentConfig& config, int bestPlace, int language);

    int championshipNumber = 0;
    int tournamentNumber = 0;
    int levelIndex = 0;
    std::string levelName;  ///< Its scene's.
    bool isLevelOpened = false;
    Ref<NewMetaUI> newMetaUI;
    Ref<DataController> gameData;
};

/// Marks a championship's block. Nothing reads it.
class ChampionshipUIObject : public Component {
public:
    Ref<SceneObject> tournamentsLayout;
};

}  // namespace skidline
