#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/sprite.h"
#include "rewards/chests/chest_view.h"

namespace skidline {

class Button;
class Image;
class Label;
class OpenChestWindow;
class RewardParticlesController;

/// One chest's card. A tap starts its timer, offers to skip the wait, or opens it.
class ChestUI : public Component {
public:
    int _modeCount = 4;  ///< Slices in the ticket draw.

    Ref<Label> TimerText;
    Ref<SceneObject> ready;
    Color backgroundColorOnReady, backgroundColorOnRunning;
    Ref<Image> _mainImage;
    Sprite _openChestSprite;
    Ref<Image> background, timerBackground;
    Ref<SceneObject> tapToOpen;
    Ref<Button> ChestButton;
    Template openWindowPrefab;   ///< Has an `OpenChestWindow`.
    Template skipWindowPrefab;   ///< Has a `BuyOpenChestWindow`.
    Vec3 _runningTimerPosition;  ///< Local.
    Sprite money, diamonds;
    Ref<RewardParticlesController> _moneyParticles, _blueprintsParticles, _diamondsParticles,
        _ticketsParticles;

    std::shared_ptr<ChestView::Chest> linkedChest;

    void Init(std::shared_ptr<ChestView::Chest> chest, ChestView& row, SceneObject* parentOfWindows);
    void OnClick();
    /// Lets the rewards fly, then takes the card out of the row. Only the first call counts.
    void DelayedDestroy();

    // The draw (chest_ui_rewards.cpp). A grant that finds nothing to give leaves its slot hidden.

    /// Draws each kind by its own chance and guarantee, grants what is won and saves.
    void GetAllRewards(OpenChestWindow& window);
    /// Draws a single kind, taking the chances as shares of 100. A card grants each kind only once this way.
    void GetReward(OpenChestWindow& window, int slot);
    void MoneyReward(OpenChestWindow& window, int slot);
    void DiamondsReward(OpenChestWindow& window, int slot);
    void BluePrintsReward(OpenChestWindow& window, int slot);
    void TicketReward(OpenChestWindow& window, int slot);
    void CarPartReward(OpenChestWindow& window, int slot);
    void SetTicketsParticles(OpenChestWindow& window, int count, const Sprite& picture);

private:
    struct RewardKind;
    static const std::array<RewardKind, 5> kRewardKinds;

    void OnFrame() override { ShowState(); }

    void ShowState();
    void OfferSkip();
    void Open();
    static void CountOpening();
    Sequence LeaveRow();

    Ref<SceneObject> windowsParent;
    Ref<ChestView> view;
    bool collected = false;
    bool _moneyRecieved = false;
    bool _diamondsRecieved = false;
    bool _blueprintsRecieved = false;
    bool _ticketsRecieved = false;
    bool _carPartRecieved = false;
};

}  // namespace skidline
