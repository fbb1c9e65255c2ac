/*
 * Holds the lookups and checks that the table readers share. `Text` fetches a table's raw text,
 * and `Table` parses it and limits its keys. The other helpers resolve a name or fail on the JSON
 * value at fault, so that the error points at the entry.
 */
#include "core/config/config_reader.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"

namespace skidline {

std::string ConfigReader::UniqueKeys::Add(const JsonAsset& key) {
    auto text = key.As<std::string>();
    if (!seen.insert(text).second) key.Fail(fmt::format("\"{}\" is listed twice", text));
    return text;
}

TextAsset ConfigReader::Text(std::string_view table) const {
    const std::string name = fmt::format("config/{}.json", table);
    return {name, sources.readAsset(name)};
}

JsonAsset ConfigReader::Table(std::string_view table, const std::vector<std::string_view>& keys) const {
    JsonAsset json = Text(table).Parse();
    json.AllowOnly(keys);
    return json;
}

std::vector<JsonAsset> ConfigReader::AtLeastOne(const JsonAsset& list) {
    std::vector<JsonAsset> items = list.Items();
    if (items.empty()) list.Fail("needs at least one entry");
    return items;
}

void ConfigReader::FailUnknown(const JsonAsset& name, std::string_view kind) {
    name.Fail(fmt::format("there is no {} named \"{}\"", kind, name.As<std::string>()));
}

// A missing member and an empty one both read as "" and pass. `row[key]` is therefore reached only
// when the member is present.
void ConfigReader::CheckName(const JsonAsset& row, std::string_view key, std::string_view kind,
                             const std::function<bool(const std::string&)>& exists) {
    const auto name = row.Get<std::string>(key, "");
    if (!name.empty() && !exists(name)) FailUnknown(row[key], kind);
}

// Gives the component on the prototype itself, so what `ReadCars` assigns through the reference
// lands on the template.
CarConfig& ConfigReader::CarNamed(const JsonAsset& name) const {
    const Template car = sources.carTemplate(name.As<std::string>());
    if (!car) FailUnknown(name, "car");
    return car.Prototype().Require<CarConfig>();
}

void ConfigReader::CheckScene(const JsonAsset& name) const {
    if (!sources.hasScene(name.As<std::string>())) FailUnknown(name, "scene");
}

}  // namespace skidline
