/*
 * Drives two shop buttons through the live `IAPControl`: one fills in a product's price, the other
 * offers no-ads.
 */
#include "services/store/store_buttons.h"

#include "engine/base/log.h"
#include "engine/ui/graphics.h"
#include "services/store/iap_control.h"

namespace skidline {

void BuyInAppButton::OnStart() {
    StartSequence(ShowPriceWhenKnown());
}

Sequence BuyInAppButton::ShowPriceWhenKnown() {
    // Before the fetch, GetPrice would log an error and leave the label empty.
    co_await Until([] { return IAPControl::Instance->ProductsFetched; });
    _price->text = IAPControl::Instance->GetPrice(_id);
}

void NoAdsButton::OnStart() {
    // Handles ownership known before this button starts; if it is learned later, IAPControl
    // destroys the button.
    if (IAPControl::Instance->OwnsNoAds()) Destroy(Object());
}

void NoAdsButton::PurchaseNoAds() {
    IAPControl::Instance->Purchasing(NoAdsId);
}

void NoAdsButton::PurchaseFailed() {
    Log::Info("Purchase failed");
}

}  // namespace skidline
