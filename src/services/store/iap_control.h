#pragma once

#include "engine/scene/component.h"
#include "services/store/iap_provider.h"

namespace skidline {

/// The purchase front: prices, purchases, and the goods that they grant.
class IAPControl : public Component {
public:
    static constexpr const char* NoAdsId = "noads";
    static constexpr const char* HundredMoney = "100kmoney";
    static constexpr const char* FiveHundredMoney = "500kmoney";

    static inline Ref<IAPControl> Instance;

    std::vector<std::string> IsBuyed;  ///< The lasting products seen in this run. Nothing of it is saved.
    bool ProductsFetched = false;

    std::string GetPrice(const std::string& id) const { return _iApProvider.GetPrice(id); }
    void Purchasing(const std::string& id) { _iApProvider.Purchasing(id); }
    bool OwnsNoAds() const;

    void OnProductsFetched(const IAPProvider::Texts& ids);
    void OnPurchasesFetched(const IAPProvider::Texts& ids);
    void OnPurchaseConfirmed(const IAPProvider::Texts& ids, const IAPProvider::Texts& prices);

private:
    void OnCreate() override;
    void OnStart() override;

    IAPProvider _iApProvider;
};

}  // namespace skidline
