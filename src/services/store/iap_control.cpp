/*
 * Turns store results into game effects. On start it subscribes to the provider's events and then
 * initialises it. Fetched purchases bring back the no-ads state; confirmed ones grant money or
 * no-ads and are reported to analytics.
 */
#include "services/store/iap_control.h"

#include "core/data_controller.h"
#include "engine/scene/find.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytic_event_controller.h"
#include "services/store/store_buttons.h"
#include "support/single_instance.h"

namespace skidline {
namespace {

void SwitchAdsOff() {
    AdsController::Instance->DisableAds();
    // There may be no such button in the scene. One that starts later checks OwnsNoAds and removes
    // itself.
    if (auto* button = Find<NoAdsButton>()) Destroy(button->Object());
}

}  // namespace

void IAPControl::OnCreate() {
    ClaimInstance(Instance, *this);
}

void IAPControl::OnStart() {
    // Subscribed before InitializeIAP, so that nothing raised during it is missed.
    _iApProvider.OnProductsFetchedEvent.Subscribe(this, &IAPControl::OnProductsFetched);
    _iApProvider.OnPurchasesFetchedEvent.Subscribe(this, &IAPControl::OnPurchasesFetched);
    _iApProvider.OnPurchaseConfirmedEvent.Subscribe(this, &IAPControl::OnPurchaseConfirmed);
    _iApProvider.InitializeIAP();
}

bool IAPControl::OwnsNoAds() const {
    return std::ranges::find(IsBuyed, NoAdsId) != IsBuyed.end();
}

void IAPControl::OnProductsFetched(const IAPProvider::Texts&) {
    ProductsFetched = true;
}

void IAPControl::OnPurchasesFetched(const IAPProvider::Texts& ids) {
    // Only the lasting product is restored. Money ids in fetched orders are passed over, so a
    // fetch does not pay them out.
    if (std::ranges::find(ids, NoAdsId) == ids.end()) return;
    SwitchAdsOff();
    if (!OwnsNoAds()) IsBuyed.emplace_back(NoAdsId);
}

void IAPControl::OnPurchaseConfirmed(const IAPProvider::Texts& ids, const IAPProvider::Texts& prices) {
    // One order can hold several ids, matched to prices by index; `at` throws if the price list is
    // shorter.
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] == NoAdsId) {
            SwitchAdsOff();
            IsBuyed.emplace_back(NoAdsId);
        } else if (ids[i] == HundredMoney) {
            DataController::instance->AddMoney(100'000);
        } else if (ids[i] == FiveHundredMoney) {
            DataController::instance->AddMoney(500'000);
        }
        // An id that matches no branch grants nothing but is still reported.
        AnalyticEventController::InAppBuyed(ids[i], prices.at(i));
    }
}

}  // namespace skidline
