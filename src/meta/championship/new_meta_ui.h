#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace skidline {

class DataController;
class Label;
class LevelUIObject;
class LevelWindow;
class NewMetaController;
class TournamentUIObject;
class View;
struct LevelInTournamentData;

/// The championship browser: the tournaments of one championship, or the levels of one tournament, as cards.
/// It lives on the meta controller's object, and saves every choice at once.
class NewMetaUI : public Component {
public:
    Ref<View> tournamentsView, levelsView;
    Ref<Label> championshipName;
    Ref<SceneObject> tournamentsBox, levelsBox;  ///< The cards' parents.
    Template tournamentCard;                     ///< Has a `TournamentUIObject`.
    Template levelCard;                          ///< Has a `LevelUIObject`.
    std::array<Sprite, 5> cupSprites;            ///< Not raced; first, second, third; any other place.
    Ref<View> bonusLevelWindow;
    Ref<Label> bonusLevelName, bonusLevelReward;
    Ref<SceneObject> championshipsBox, nextChampionshipButton, previousChampionshipButton;  ///< Unused.

    /// Opens the browser where the player left it. Call it before anything else.
    void Initialise();

    void OpenChampionship(int championshipNumber);
    void NextChampionship() { StepChampionship(1); }
    void PreviousChampionship() { StepChampionship(-1); }
    void OpenTournament(int championshipNumber, int tournamentNumber);
    void CloseTournament() { StepChampionship(0); }
    void OpenLevelWindow(int levelIndex);

    Sprite GetCupSprite(const LevelInTournamentData& level) const;

private:
    void OpenCurrentChampionship();
    void StepChampionship(int by);
    void ShowBonusLevel();

    Ref<DataController> gameData;
    Ref<NewMetaController> metaController;
    Ref<LevelWindow> levelWindow;
    std::vector<Ref<TournamentUIObject>> tournamentUIObjectsList;
    std::vector<Ref<LevelUIObject>> levelUIObjectsList;
    SequenceHandle openingChampionship, tournamentUICorutine;  ///< The reveals of those two lists.
};

}  // namespace skidline
