#pragma once

#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace skidline {

class Button;
class ChestUI;
class ChestView;
class Image;
class Label;

/// Shows what a chest held. Each list has an entry for every slot, and there are at least five.
class OpenChestWindow : public Component {
public:
    std::vector<Ref<SceneObject>> itemRewards;  ///< Inactive until they are given a reward.
    std::vector<Ref<Image>> lootImages;
    std::vector<Ref<Image>> blueprintImages;  ///< Mark a car's picture as its blueprints.
    std::vector<Ref<Label>> lootAmounts;
    Ref<Button> collect, collect1;

    /// Without an amount, the slot's text stays as it is.
    void ShowSlot(int slot, const Sprite& picture, std::optional<int> amount = {}) const;
};

/// Offers to open a chest at once, for diamonds.
class BuyOpenChestWindow : public Component {
public:
    int _requariedDiamonds = 0;  ///< For the whole wait; a running chest costs its share of that.
    Ref<Button> _button;
    Ref<Label> _requariedDimondsText;
    Ref<Label> _moneyAmount, _blueprintsAmount, _diamondsAmount, _ticketsAmount, _carPartAmount;

    Event<bool> onPurchaseTried;  ///< False when the diamonds did not suffice.

    void Init(ChestUI& card, const ChestView& view);
    /// At the price of this moment.
    void BuyOpenChest();
    void TryBuy(int price);

private:
    void OnStart() override;
    void OnFrame() override { ShowPrice(); }

    /// False once the chest has been opened, or its card has gone.
    bool IsForSale() const;
    int Price() const;
    void ShowPrice() const;

    Ref<ChestUI> _chestUI;
};

}  // namespace skidline
