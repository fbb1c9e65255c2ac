/*
 * Declares preferences that live in memory between a load at construction and the flushes that
 * store them, each value under its key with its own type.
 */
#pragma once

#include <map>
#include <variant>

#include "platform/preferences.h"
#include "platform/stored_file.h"

namespace skidline {

/// Preferences in one JSON file of the data folder. Flushes when it is destroyed.
class FilePreferences : public Preferences {
public:
    explicit FilePreferences(DataFiles& files);
    ~FilePreferences() override;

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;

    void Flush() override;

private:
    using Value = std::variant<int, float, std::string>;

    // Defined in the .cpp, which is enough while only the getters there use it.
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void Parse(const std::string& text);

    StoredFile file;
    // The transparent std::less<> lets find and contains take a string_view without building a
    // string.
    std::map<std::string, Value, std::less<>> values;
    // Whether the map holds something that no Flush has handed over yet.
    bool changed = false;
};

}  // namespace skidline
