#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/store.h"

namespace skidline {

class RecordFields;

struct GooglePrice {
    std::vector<float> data{0, 0, 0, 0};
    float num = 0;

    void Describe(RecordFields& field);
};

struct IAPStoreId {
    std::string store;
    std::string id;

    void Describe(RecordFields& field);
};

/// One entry of the product catalogue. Only its id and type are used.
struct IAPProduct {
    std::string id;
    Store::ProductType type = Store::ProductType::Consumable;
    std::vector<IAPStoreId> storeIDs;
    GooglePrice googlePrice;

    void Describe(RecordFields& field);
};

struct IAPProducts {
    std::string appleSKU;
    std::string appleTeamID;
    std::vector<IAPProduct> products;

    void Describe(RecordFields& field);
};

/// Adapts the store's purchase service to product ids and price texts.
class IAPProvider : public Tracked {
public:
    using Texts = std::vector<std::string>;

    static constexpr std::string_view CatalogPath = "IAPProductCatalog";

    Event<const Texts&> OnProductsFetchedEvent;
    /// Ids and their prices, pair by pair; a price that is not known is empty.
    Event<const Texts&, const Texts&> OnPurchaseConfirmedEvent;
    Event<const Texts&> OnPurchasesFetchedEvent;

    /// Reads the catalogue and connects; the products arrive later.
    void InitializeIAP();
    /// Logs an error and gives the empty text when there is none.
    std::string GetPrice(const std::string& id) const;
    void Purchasing(const std::string& id);

private:
    void OnConnected();
    void OnProductsFetched(const std::vector<Store::Product>& products);
    void OnPurchasesFetched(const std::vector<Store::Order>& orders);
    void OnPurchaseConfirmed(const Store::Order& order);
    void OnPurchaseFailed(const Store::Order& order, const std::string& reason);

    CatalogProvider _catalogProvider;
    std::vector<IAPProduct> _products;
    std::map<std::string, std::string> _prices;
};

}  // namespace skidline
