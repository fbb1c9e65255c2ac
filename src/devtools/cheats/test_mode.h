#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace skidline {

class Button;

/// The meta scene's cheat panel. It destroys its object unless `DataController::TestMode` is set.
class TestMode : public Component {
public:
    Ref<Button> changeFontsButton, addMoneyButton, addDiamondsButton, addChest, addCups;
    Ref<Button> addModeBigfootTickets, addModeNitroTickets, addModeChallengesTickets;
    Ref<Button> openCurrentCar, openAllCustomization, resetProgress;

    int addMoneyCount = 10000;
    int addDiamondsCount = 100;
    int addCupsCount = 50;
    int addTicketsCount = 3;  ///< Plainly added, also to the -1 of a locked mode.
    std::string fontAsset;

    Template loadLevelButton;  ///< Has a `TestLoadLevelButton`; copied for every level of every mode.
    Ref<SceneObject> loadLevelButtonsParent;

    void ChangeFonts();
    void AddMoney();
    void AddDiamonds();
    void AddChestTo3Amount();
    /// Goes back to the start scene, so that the league sees the cups afresh.
    void AddCups();
    void AddBigfootTickets();
    void AddModeNitroTickets();
    void AddModeChallengesTickets();
    /// Gives and chooses the car that the level window shows.
    void OpenCurrentCar();
    void OpenAllCustomization();
    /// Back to the start scene with a fresh record, as a player who has raced before.
    void ResetProgress();

    // Left for the scene to bind.
    void AddModePoliceTickets();
    /// Only saves and redraws.
    void AddModeTickets4();

private:
    void OnCreate() override;
    void OnStart() override;
    void BindButtons();
    void ListLevels();
    void AddTickets(int& counter) const;
};

}  // namespace skidline
