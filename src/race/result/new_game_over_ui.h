#pragma once

#include <string>

#include "engine/scene/template.h"
#include "race/result/result_screen.h"

namespace skidline {

class UiParticles;

/// The result screen: plays back what the race has paid, makes at most one offer for an ad, shows the
/// blueprints and the car part, and returns to the meta scene.
class NewGameOverUI : public ResultScreen {
public:
    Ref<View> positionBG;
    Ref<SceneObject> newPositionNumberPosition;  ///< Where the badge makes way for the windows.
    Ref<View> cupView;
    Ref<Image> cupImage;
    std::vector<Sprite> cupSprites;  ///< For no podium, then for places 1 to 3.

    Ref<View> moneyCounterView;
    Ref<Label> playerMoney;
    Ref<SceneObject> uiDiamonds;

    Ref<View> rewardView;
    Ref<SceneObject> trophiesObject;
    Ref<Label> finalTrophies;
    Ref<SceneObject> crystalsObject;
    Ref<Label> finalDiamonds;
    Ref<UiParticles> defaultMoneyParticles;
    Ref<UiParticles> diamondsParticles;

    // The gold cups that lead to the bonus race
    Ref<View> bonusLevelProgressObject;
    Ref<SceneObject> bonusLevelProgressLayout;
    Template cupProgress;  ///< A slot: an image, with a view of the won cup below it.
    Ref<View> goldCupFly;
    Ref<View> bonusLevelButtons;

    // Double money
    Ref<View> extraMoneyBlock;
    Ref<Label> moneyCountButtonText;
    Ref<Label> extraMoneyCountButtonText;
    Ref<Label> extraMoneyCountText;
    Ref<UiParticles> greenButtonMoneyParticles;  ///< Of the accept button.
    Ref<UiParticles> grayButtonMoneyParticles;

    // Blueprints
    Ref<View> carOpeningWindow;
    Ref<Image> newCarImageProgress;
    Ref<Label> templatesCountText;
    Ref<View> extraTemplatesBlock;
    Ref<Label> templatesCountButtonText;
    Ref<Label> extraTemplatesCountButtonText;
    std::vector<Ref<SceneObject>> clameTemplatesButtons;

    void GameOverUIStart();

    // The outcome of a rewarded ad. Other screens' placements are ignored.
    void ReceivingRewarded(const std::string& placement);
    /// Goes the way of the offer's decline button.
    void ReceivingCanseling(const std::string& placement);

    // Buttons
    void TakeExtraMoneyRewardButton();
    void LooseExtraMoneyRewardButton();
    void TakeExtraTemplatesButton();
    void LooseExtraTemplatesRewardButton();
    void TakeCar();
    void TakeCarPartButton() { RequestCarPartAd(); }
    void ReplayBonusLevelButton();
    void CompleteBonusLevelButton();

private:
    const GameOverData& Outcome() const override;

    Sequence GameoverUICoorutine();
    void CountRewards();
    void OfferBonusReplay();
    Sequence ShowGoldCups();
    void LightCup(int slot);
    void OfferDoubleMoney();
    void CloseMoneyOffer(UiParticles& burst);
    void DoubleBlueprints();

    Sequence WindowsAfterClame();
    bool HasBlueprints() const;
    Sprite BlueprintCarIcon() const;
    Sequence OpeningCarCoorutine();

    std::vector<Ref<Image>> cupsList;
    bool endChoosingOfClameOrLooseExtraTemplates = false;
    bool carTaken = false;
    bool endOfOpeningCarWindow = false;
};

}  // namespace skidline
