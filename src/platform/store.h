#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/event.h"

namespace skidline {

/// The store's purchase service. Its answers arrive on the main thread, in a later frame than the request.
class Store {
public:
    enum class ProductType { Consumable, NonConsumable, Subscription, Undetermined };

    struct ProductDefinition {
        std::string id;
        ProductType type = ProductType::Consumable;
    };
    struct Product {
        ProductDefinition definition;
        std::string localizedPrice;
    };
    struct Order {
        std::vector<std::string> productIds;
    };

    virtual ~Store() = default;

    virtual void Connect(std::function<void()> onConnected) = 0;
    /// Answers with those of them that the store sells.
    virtual void FetchProducts(const std::vector<ProductDefinition>& definitions) = 0;
    /// Answers with the confirmed orders of products that are not used up.
    virtual void FetchPurchases() = 0;
    /// Those fetched so far.
    virtual const std::vector<Product>& Products() const = 0;
    virtual void Purchase(const Product& product) = 0;

    Event<const std::vector<Product>&> productsFetched;
    Event<const std::vector<Order>&> purchasesFetched;
    Event<const Order&> purchaseConfirmed;
    Event<const Order&, const std::string&> purchaseFailed;  ///< With the reason's name.
};

/// Collects product definitions to fetch together.
class CatalogProvider {
public:
    void AddProduct(std::string id, Store::ProductType type) { definitions.push_back({std::move(id), type}); }
    void FetchProducts(Store& store) const { store.FetchProducts(definitions); }

private:
    std::vector<Store::ProductDefinition> definitions;
};

}  // namespace skidline
