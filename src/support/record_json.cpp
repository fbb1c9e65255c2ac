/*
 * Turns a record's walk over its own fields into JSON text, or fills the fields from it. The same
 * calls drive both directions: one visitor appends each value to a string, the other descends
 * through parsed JSON and overwrites each value. The reader keeps a stack with one place for the
 * root and one for each open member or list item, so a successful enter must be matched by one
 * `Leave`. The functions at the end choose the visitor and how unknown keys and errors are
 * treated.
 */
#include "support/record_json.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/errors.h"
#include "engine/base/json_asset.h"

namespace skidline {
namespace {

/// Appends straight to the text, building no document: the player record is saved in the middle of races.
class Writer : public RecordFields {
public:
    std::string text;

    void Placeholder(std::string_view key, std::string_view json) override {
        EnterMember(key);
        text += json;
    }

private:
    bool EnterMember(std::string_view key) override {
        // A comma is due unless the object was just opened: after `{"a":1` the next key gets one,
        // after `{` it does not. `text` must not be empty here; `BeginObject` sees to that before
        // a record names its members.
        if (text.back() != '{') text += ',';
        text.append("\"").append(key).append("\":");
        return true;
    }
    void EnterItem(size_t index) override {
        if (index > 0) text += ',';
    }
    void Leave() override {}
    void BeginObject() override { text += '{'; }
    void EndObject() override { text += '}'; }
    std::optional<size_t> BeginList() override {
        text += '[';
        // Without a stored length `Visit` keeps the list as it is and writes the items it has.
        return std::nullopt;
    }
    void EndList() override { text += ']'; }

    void Scalar(bool& value) override { text += value ? "true" : "false"; }
    void Scalar(int& value) override { text += std::to_string(value); }
    void Scalar(std::int64_t& value) override { text += std::to_string(value); }
    // JSON cannot say "infinite" or "not a number", and one such value would make the whole text unreadable.
    void Scalar(float& value) override { text += fmt::to_string(std::isfinite(value) ? value : 0); }
    void Scalar(double& value) override { text += fmt::to_string(std::isfinite(value) ? value : 0); }
    void Scalar(std::string& value) override {
        // Bytes that are not valid UTF-8 become U+FFFD; with its default handler `dump` would
        // throw on them.
        text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
};

class Reader : public RecordFields {
public:
    enum class UnknownKeys { Ignore, Refuse };

    Reader(const JsonAsset& root, UnknownKeys policy) : path{{root}}, unknownKeys(policy) {}

    void Placeholder(std::string_view key, std::string_view) override {
        // Counted as known, so that `Refuse` accepts a text that has this key.
        path.back().knownKeys.push_back(key);
    }

private:
    struct Place {
        JsonAsset json;
        // These are views, so a key's characters must live at least until `EndObject` has checked
        // them.
        std::vector<std::string_view> knownKeys;
        std::vector<JsonAsset> items;
    };

    const JsonAsset& Here() const { return path.back().json; }

    bool EnterMember(std::string_view key) override {
        path.back().knownKeys.push_back(key);
        // On false the caller skips both the visit and `Leave`, so nothing may have been pushed by
        // then.
        if (!Here().Has(key)) return false;
        path.push_back({Here()[key]});
        return true;
    }
    void EnterItem(size_t index) override { path.push_back({path.back().items[index]}); }
    void Leave() override { path.pop_back(); }
    void BeginObject() override {}
    void EndObject() override {
        // Runs before `Leave`, while the last place is still this object's and holds the keys its
        // walk named.
        if (unknownKeys == UnknownKeys::Refuse) Here().AllowOnly(path.back().knownKeys);
    }
    // The items stay in the list's own place, where `EnterItem` finds them by index.
    std::optional<size_t> BeginList() override { return (path.back().items = Here().Items()).size(); }
    void EndList() override {}

    void Scalar(bool& value) override { value = Here().As<bool>(); }
    void Scalar(int& value) override { value = Here().As<int>(); }
    void Scalar(std::int64_t& value) override { value = Here().As<std::int64_t>(); }
    void Scalar(float& value) override { value = Here().As<float>(); }
    void Scalar(double& value) override { value = Here().As<double>(); }
    void Scalar(std::string& value) override { value = Here().As<std::string>(); }

    std::vector<Place> path;
    UnknownKeys unknownKeys;
};

}  // namespace

std::string detail::WriteJson(const RecordWalk& walk) {
    Writer writer;
    walk(writer);
    return std::move(writer.text);
}

bool detail::ReadStoredJson(std::string_view text, std::string* problem, const RecordWalk& walk) {
    try {
        Reader reader(JsonAsset::Parse(text, "JSON"), Reader::UnknownKeys::Ignore);
        walk(reader);
        return true;
    } catch (const FatalError& error) {
        // The record may be half filled by now; `FromJson` drops it when this returns false.
        if (problem) *problem = error.what();
        return false;
    }
}

void detail::ReadAssetJson(const JsonAsset& json, const RecordWalk& walk) {
    Reader reader(json, Reader::UnknownKeys::Refuse);
    walk(reader);
}

}  // namespace skidline
