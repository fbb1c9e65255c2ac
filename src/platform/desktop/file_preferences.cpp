/*
 * Loads all preferences into a map once, answers every read from it, and writes it back whole.
 * Setters only change the map and mark it; Flush does the storing, and does nothing while the mark
 * is off.
 */
#include "platform/desktop/file_preferences.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/json_nesting.h"

namespace skidline {

using Json = nlohmann::json;

FilePreferences::FilePreferences(DataFiles& files) : file(files, "preferences.json") {
    // Parse fills the map as it goes, so a file refused halfway would leave its first entries
    // behind.
    if (!file.Load([this](const std::string& text) { Parse(text); })) values.clear();
}

FilePreferences::~FilePreferences() {
    FilePreferences::Flush();
}

// A number that its type cannot hold makes the file damaged, as in the save: it would come back changed, or,
// as an infinite float, as a null that the next start could not read.
void FilePreferences::Parse(const std::string& text) {
    RefuseDeepNesting(text);
    // A top level that is not an object throws here.
    for (const auto& [key, value] : Json::parse(text).get<Json::object_t>()) {
        if (value.is_number_integer()) {
            // The parser keeps non-negative numbers as unsigned. Read as signed,
            // 18446744073709551615 could turn into -1 and pass; here 2147483647 fits and
            // 2147483648 is refused.
            const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= INT_MAX
                                                         : std::in_range<int>(value.get<std::int64_t>());
            if (!fits) throw std::out_of_range("\"" + key + "\" is too large for a whole number");
            values[key] = value.get<int>();
        } else if (value.is_number()) {
            if (std::abs(value.get<double>()) > std::numeric_limits<float>::max())
                throw std::out_of_range("\"" + key + "\" is too large for a number");
            values[key] = value.get<float>();
        } else {
            // Throws for a bool, null, array or object, so one such value refuses the whole file.
            values[key] = value.get<std::string>();
        }
    }
}

void FilePreferences::Flush() {
    if (!changed) return;
    Json json = Json::object();
    // A float of 2 is written as 2.0, so Parse gives it back as a float and not an int.
    for (const auto& entry : values)
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    // If the store is not accepted the mark stays on, and the next Flush tries again.
    changed = !file.StoreBehind(json.dump(2, ' ', false, Json::error_handler_t::replace));
}

template <class T>
T FilePreferences::Get(std::string_view key, T fallback) const {
    const auto entry = values.find(key);
    // The type must match, with no conversion: after SetInt of 1, GetFloat with a fallback of 0.5
    // returns 0.5.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void FilePreferences::Set(std::string_view key, Value value) {
    values[std::string(key)] = std::move(value);
    changed = true;
}

bool FilePreferences::HasKey(std::string_view key) const {
    return values.contains(key);
}

int FilePreferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float FilePreferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
    // The fallback becomes a std::string because Get looks for exactly that type in the variant.
    return Get(key, std::string(fallback));
}

void FilePreferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void FilePreferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) return DeleteKey(key);  // JSON cannot hold it.
    Set(key, value);
}

void FilePreferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void FilePreferences::DeleteKey(std::string_view key) {
    // Deleting a key that is not there causes no write.
    if (values.erase(std::string(key)) > 0) changed = true;
}

}  // namespace skidline
