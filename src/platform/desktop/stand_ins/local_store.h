#pragma once

#include "engine/scene/scene_object.h"
#include "platform/store.h"
#include "platform/stored_file.h"

namespace skidline {

/// A store that charges nothing. It asks on a sheet, and keeps the orders in `orders.json`.
class LocalStore : public Store {
public:
    LocalStore();

    void Connect(std::function<void()> onConnected) override;
    void FetchProducts(const std::vector<ProductDefinition>& definitions) override;
    void FetchPurchases() override;
    const std::vector<Product>& Products() const override { return products; }
    void Purchase(const Product& product) override;

private:
    bool IsOwned(const ProductDefinition& product) const;
    void Confirm(const std::string& id);
    void Fail(const std::string& id, const std::string& reason);

    StoredFile file;
    std::vector<std::string> orderedIds;
    std::vector<Product> products;
    Ref<SceneObject> sheet;
};

}  // namespace skidline
