/*
 * Sells from a fixed price list and keeps nothing but a JSON array of ordered ids. Outcomes don't
 * come back from the calls: they are posted to the current world, which then raises the fetched,
 * confirmed or failed signal. `FetchPurchases` looks only through what `FetchProducts` has
 * gathered, so products must be fetched first. A purchase runs from `Purchase` through a button on
 * the sheet to `Confirm` or `Fail`.
 */
#include "platform/desktop/stand_ins/local_store.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_nesting.h"
#include "engine/locale/localization.h"
#include "engine/scene/world.h"
#include "platform/desktop/stand_ins/system_sheet.h"

namespace skidline {
namespace {

struct Listing {
    std::string_view id;
    std::string_view titleKey;
    std::string_view price;
};

constexpr Listing kListings[] = {
    {"noads", "No ads", "$2.99"},
    {"100kmoney", "100,000 coins", "$1.99"},
    {"500kmoney", "500,000 coins", "$6.99"},
};

// Null for an id that is not listed. Otherwise the pointer is into the static table and stays
// valid.
const Listing* ListingOf(std::string_view id) {
    const Listing* listing = std::ranges::find(kListings, id, &Listing::id);
    return listing != std::end(kListings) ? listing : nullptr;
}

}  // namespace

LocalStore::LocalStore() : file(Provided<DataFiles>(), "orders.json") {}

void LocalStore::Connect(std::function<void()> onConnected) {
    file.Load([this](const std::string& text) {
        RefuseDeepNesting(text);
        // Text that is not an array of strings throws before the assignment, so `orderedIds` keeps
        // what it had.
        orderedIds = nlohmann::json::parse(text).get<std::vector<std::string>>();
    });
    World::Current().Post(std::move(onConnected));
}

void LocalStore::FetchProducts(const std::vector<ProductDefinition>& definitions) {
    // `definitions` is copied, as the caller's vector may be gone when the task runs.
    World::Current().Post([this, definitions] {
        products.clear();
        for (const ProductDefinition& definition : definitions) {
            // A definition without a listing is left out, so `products` can be shorter than
            // `definitions`.
            if (const Listing* listing = ListingOf(definition.id))
                products.push_back({definition, std::string(listing->price)});
        }
        productsFetched.Raise(products);
    });
}

void LocalStore::FetchPurchases() {
    World::Current().Post([this] {
        std::vector<Order> orders;
        for (const Product& product : products) {
            if (IsOwned(product.definition)) orders.push_back({{product.definition.id}});
        }
        purchasesFetched.Raise(orders);
    });
}

bool LocalStore::IsOwned(const ProductDefinition& product) const {
    // A consumable bought twice leaves its id in `orderedIds` twice and still does not count as
    // owned, so it can be bought again.
    return product.type != ProductType::Consumable && std::ranges::count(orderedIds, product.id) > 0;
}

void LocalStore::Purchase(const Product& product) {
    using namespace SystemSheet;
    const std::string id = product.definition.id;
    const Listing* listing = ListingOf(id);
    if (!listing) return Fail(id, "ProductUnavailable");
    if (sheet) return Fail(id, "ExistingPurchasePending");
    if (IsOwned(product.definition)) return Fail(id, "DuplicateTransaction");

    constexpr Color kInk = Color::Hex(0x1c2230), kGrey = Color::Hex(0x6b7488), kGreen = Color::Hex(0x1f9d55);
    const Localization& words = Localization::Current();
    sheet = Open("Purchase sheet", 1);
    AddCover(*sheet, kBlack.WithAlpha(0.65f));
    SceneObject& card = AddBox(*sheet, "Card", {}, {900, 560}, kWhite).Object();
    AddText(card, words.Text(listing->titleKey), {0, 190}, {800, 90}, 64, kInk);
    AddText(card, product.localizedPrice, {0, 95}, {800, 80}, 56, kGreen);
    AddText(card, words.Text("This is a test store. No money is charged."), {0, -25}, {800, 110}, 36, kGrey);

    Button& cancel = AddButton(card, "Cancel purchase", {-210, -180}, kGrey);
    cancel.keys = {Key::Escape};
    // The state is read before `Destroy`, so only the press that closes the sheet goes on to
    // report a result. A press on a sheet already being destroyed reports nothing.
    const auto closeSheet = [this] {
        const bool wasOpen = !sheet->IsBeingDestroyed();
        Destroy(*sheet);
        return wasOpen;
    };
    // `id` and `closeSheet` are copied, as both locals are gone by the time of a click.
    cancel.onClick.Subscribe([=, this] {
        if (closeSheet()) Fail(id, "UserCancelled");
    });
    AddButton(card, "Confirm purchase", {210, -180}, kGreen).onClick.Subscribe([=, this] {
        if (closeSheet()) Confirm(id);
    });
}

void LocalStore::Confirm(const std::string& id) {
    // The whole list is written, so the id has to be in it first. If the write fails it comes out
    // again, or the product would count as owned without a stored order.
    orderedIds.push_back(id);
    if (!file.Store(nlohmann::json(orderedIds).dump())) {
        orderedIds.pop_back();
        return Fail(id, "PurchasingUnavailable");
    }
    World::Current().Post([this, id] { purchaseConfirmed.Raise({{id}}); });
}

void LocalStore::Fail(const std::string& id, const std::string& reason) {
    World::Current().Post([this, id, reason] { purchaseFailed.Raise({{id}}, reason); });
}

}  // namespace skidline
