/*
 * Reads JSON through handles that know their file and path, so a complaint can say where it arose.
 * Parse makes the root handle, operator[] and Items make child handles, and As checks a value's
 * type and range before converting it. Bad content ends in a FatalError, raised by Fail or by the
 * catch blocks in Parse.
 */
#include "engine/base/json_asset.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "engine/base/errors.h"
#include "engine/base/json_nesting.h"

namespace skidline {

using Json = nlohmann::ordered_json;

struct JsonAsset::Node {
    std::shared_ptr<const Json> value;  ///< Keeps the whole document alive.
    std::string file;
    std::string path;

    Node Child(const Json& child, std::string childPath) const {
        // Shares ownership of the document while pointing at the child, so a handle stays valid
        // after its parent is gone.
        return {std::shared_ptr<const Json>(value, &child), file, std::move(childPath)};
    }
};

JsonAsset::JsonAsset(Node place) : node(std::make_shared<Node>(std::move(place))) {}

JsonAsset JsonAsset::Load(std::string_view assetName) {
    return Parse(Assets::Read(assetName), assetName);
}

JsonAsset JsonAsset::Parse(std::string_view text, std::string_view fileName) {
    try {
        RefuseDeepNesting(text);
        auto document = std::make_shared<Json>(Json::parse(text, nullptr, true, /*ignore_comments=*/true));
        return JsonAsset({std::move(document), std::string(fileName), ""});
    } catch (const Json::exception& error) {
        throw FatalError(fmt::format("{}: {}", fileName, error.what()));
    } catch (const std::length_error& error) {
        throw FatalError(fmt::format("{}: {}", fileName, error.what()));
    }
}

bool JsonAsset::Has(std::string_view key) const {
    // contains answers false on a non-object, which would pass a wrong type off as a missing key.
    if (!node->value->is_object()) Fail("expected an object");
    return node->value->contains(std::string(key));
}

JsonAsset JsonAsset::operator[](std::string_view key) const {
    if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
    const std::string name(key);
    // The root has an empty path, so "car" stays "car" and its "wheels" becomes "car.wheels".
    return JsonAsset(node->Child(node->value->at(name), node->path.empty() ? name : node->path + "." + name));
}

std::vector<std::string> JsonAsset::Keys() const {
    if (!node->value->is_object()) Fail("expected an object");
    std::vector<std::string> keys;
    // ordered_json keeps members in file order.
    for (const auto& member : node->value->items()) keys.push_back(member.key());
    return keys;
}

void JsonAsset::AllowOnly(const std::vector<std::string_view>& keys) const {
    for (const std::string& key : Keys()) {
        if (std::ranges::find(keys, key) == keys.end()) Fail(fmt::format("unknown key \"{}\"", key));
    }
}

std::vector<JsonAsset> JsonAsset::Items() const {
    if (!IsList()) Fail("expected a list");
    std::vector<JsonAsset> items;
    for (const Json& item : *node->value) {
        // items.size() is the index of the item about to be added: the third of "cars" gets the
        // path "cars[2]".
        items.push_back(JsonAsset(node->Child(item, fmt::format("{}[{}]", node->path, items.size()))));
    }
    return items;
}

std::vector<JsonAsset> JsonAsset::Items(std::string_view key) const {
    // A missing key counts as an empty list, but a key that holds something other than a list
    // still fails.
    return Has(key) ? (*this)[key].Items() : std::vector<JsonAsset>();
}

bool JsonAsset::IsNumber() const {
    return node->value->is_number();
}

bool JsonAsset::IsText() const {
    return node->value->is_string();
}

bool JsonAsset::IsList() const {
    return node->value->is_array();
}

void JsonAsset::Fail(std::string_view complaint) const {
    // Does not return, so callers go on without an else. A message reads like "cars.json:
    // cars[2].mass: expected a number".
    throw FatalError(
        fmt::format("{}: {}{}{}", node->file, node->path, node->path.empty() ? "" : ": ", complaint));
}

template <>
bool JsonAsset::As() const {
    if (!node->value->is_boolean()) Fail("expected true or false");
    return node->value->get<bool>();
}

template <>
int JsonAsset::As() const {
    // A double holds any 32-bit int exactly, so the range can be tested before narrowing:
    // 3000000000 is refused. So is 1.0, which the parser stores as floating point.
    if (!node->value->is_number_integer() || node->value->get<double>() < std::numeric_limits<int>::min() ||
        node->value->get<double>() > std::numeric_limits<int>::max()) {
        Fail("expected a whole number");
    }
    return node->value->get<int>();
}

template <>
std::int64_t JsonAsset::As() const {
    const Json& value = *node->value;
    // The parser stores non-negative integers as unsigned, so 9223372036854775808 fits there but
    // not in an int64_t.
    const bool tooLarge =
        value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>());
    if (!value.is_number_integer() || tooLarge) Fail("expected a whole number");
    return value.get<std::int64_t>();
}

template <>
double JsonAsset::As() const {
    if (!IsNumber()) Fail("expected a number");
    return node->value->get<double>();
}

template <>
float JsonAsset::As() const {
    // 1e39 fits a double but not a float, so it is refused here.
    if (!IsNumber() || std::abs(node->value->get<double>()) > std::numeric_limits<float>::max()) {
        Fail("expected a number");
    }
    return node->value->get<float>();
}

template <>
std::string JsonAsset::As() const {
    if (!IsText()) Fail("expected a text");
    return node->value->get<std::string>();
}

template <>
Vec2 JsonAsset::As() const {
    const auto items = Items();
    if (items.size() != 2) Fail("expected two numbers");
    return {items[0].As<float>(), items[1].As<float>()};
}

template <>
Vec3 JsonAsset::As() const {
    const auto items = Items();
    if (items.size() != 3) Fail("expected three numbers");
    return {items[0].As<float>(), items[1].As<float>(), items[2].As<float>()};
}

template <>
Color JsonAsset::As() const {
    // A value that is not text already fails in the inner conversion, with that one's message.
    const auto color = ParseColor(As<std::string>());
    if (!color) Fail("expected a colour such as \"#ff8800\"");
    return *color;
}

}  // namespace skidline
