#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skidline {

class Label;

/// Shows a product's price once the store has given it.
class BuyInAppButton : public Component {
public:
    std::string _id;
    Ref<Label> _price;

private:
    void OnStart() override;
    Sequence ShowPriceWhenKnown();
};

/// The no-ads offer; its object goes once that is owned.
class NoAdsButton : public Component {
public:
    static constexpr const char* NoAdsId = "noads";

    void PurchaseNoAds();
    void PurchaseFailed();

private:
    void OnStart() override;
};

}  // namespace skidline
