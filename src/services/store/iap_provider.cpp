/*
 * Loads the product catalogue, connects to the store, and turns its callbacks into lists of ids
 * and price texts. Control runs from InitializeIAP through OnConnected to the product fetch, whose
 * answer triggers the purchase fetch. Prices are cached by id when the products arrive;
 * confirmations and price queries read that cache and find nothing before then.
 */
#include "services/store/iap_provider.h"

#include "engine/base/json_asset.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "support/record_json.h"

namespace skidline {

// Describe binds keys to fields, so a key changed here no longer matches the catalogue's.
void GooglePrice::Describe(RecordFields& field) {
    field("data", data);
    field("num", num);
}

void IAPStoreId::Describe(RecordFields& field) {
    field("store", store);
    field("id", id);
}

void IAPProduct::Describe(RecordFields& field) {
    field("id", id);
    field("type", type);
    field("storeIDs", storeIDs);
    field("googlePrice", googlePrice);
}

void IAPProducts::Describe(RecordFields& field) {
    field("appleSKU", appleSKU);
    field("appleTeamID", appleTeamID);
    field("products", products);
}

void IAPProvider::InitializeIAP() {
    // Must be read before connecting, because OnConnected walks `_products`.
    _products = FromAsset<IAPProducts>(JsonAsset::Load(fmt::format("config/{}.json", CatalogPath))).products;
    Provided<Store>().Connect([self = Ref(this)] {
        if (self) self->OnConnected();
    });
}

// Pending orders and a lost connection need nothing from the game.
void IAPProvider::OnConnected() {
    Store& store = Provided<Store>();
    // The handlers are attached before the fetches below, so that no answer goes unheard.
    store.productsFetched.Subscribe(this, &IAPProvider::OnProductsFetched);
    store.purchasesFetched.Subscribe(this, &IAPProvider::OnPurchasesFetched);
    store.purchaseFailed.Subscribe(this, &IAPProvider::OnPurchaseFailed);
    store.purchaseConfirmed.Subscribe(this, &IAPProvider::OnPurchaseConfirmed);

    std::vector<Store::ProductDefinition> definitions;
    for (const IAPProduct& product : _products) {
        definitions.push_back({product.id, product.type});
        _catalogProvider.AddProduct(product.id, product.type);
    }
    store.FetchProducts(definitions);
    _catalogProvider.FetchProducts(store);
}

void IAPProvider::OnProductsFetched(const std::vector<Store::Product>& products) {
    // Can be asked before the prices are cached below, since the purchase handler does not use
    // them.
    Provided<Store>().FetchPurchases();
    Texts ids;
    for (const Store::Product& product : products) {
        ids.push_back(product.definition.id);
        // Keeps the first price: if a product arrives at "1.99" and later at "2.49", the cache
        // still says "1.99".
        _prices.try_emplace(product.definition.id, product.localizedPrice);
    }
    // Raised once the cache is filled, because listeners take it as the sign that prices can be
    // read.
    OnProductsFetchedEvent.Raise(ids);
}

// Flattens the orders and keeps duplicates: orders holding {a, b} and {a} give a, b, a.
void IAPProvider::OnPurchasesFetched(const std::vector<Store::Order>& orders) {
    Texts ids;
    for (const Store::Order& order : orders) {
        for (const std::string& id : order.productIds) {
            Log::Info("Purchase fetched {}", id);
            ids.push_back(id);
        }
    }
    OnPurchasesFetchedEvent.Raise(ids);
}

void IAPProvider::OnPurchaseConfirmed(const Store::Order& order) {
    Texts prices;
    bool allPriced = true;
    for (const std::string& id : order.productIds) {
        const auto price = _prices.find(id);
        allPriced = allPriced && price != _prices.end();
        // An unknown price still takes its place in the list; skipping it would shift the later
        // prices onto the wrong ids.
        prices.push_back(price != _prices.end() ? price->second : "");
        Log::Info("Confirmed {}", id);
    }
    if (!allPriced) Log::Error("Not all prices are available");
    // Raised even when prices are lacking, so the goods are still granted.
    OnPurchaseConfirmedEvent.Raise(order.productIds, prices);
}

// A failure ends in the log; no event tells the game of it.
void IAPProvider::OnPurchaseFailed(const Store::Order& order, const std::string& reason) {
    for (const std::string& id : order.productIds)
        Log::Error("Purchase failed {}. Filure reason {}", id, reason);
}

void IAPProvider::Purchasing(const std::string& id) {
    Store& store = Provided<Store>();
    // The store buys its own Product object, so the id is looked up in the store's list and not in
    // `_products`. The result comes later, through the confirmed or failed handler.
    for (const Store::Product& product : store.Products()) {
        if (product.definition.id == id) return store.Purchase(product);
    }
    Log::Error("No product find {}", id);
}

std::string IAPProvider::GetPrice(const std::string& id) const {
    if (const auto price = _prices.find(id); price != _prices.end()) return price->second;
    Log::Error("No find price for {}", id);
    return {};
}

}  // namespace skidline
