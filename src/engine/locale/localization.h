#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

namespace skidline {

using LocaleTable = std::map<std::string, std::string, std::less<>>;

/// Reads lines of `Key = text`, where `\n` is a line break and `#` starts a comment line. A line without
/// " = " is a `FatalError`. Of a repeated key the first line counts, and the key is added to `repeatedKeys`.
LocaleTable ParseLocale(std::string_view contents, std::string_view fileName,
                        std::vector<std::string>* repeatedKeys = nullptr);

/// The interface's texts in the chosen language, from `assets/locale/<code>.txt`.
class Localization {
public:
    static constexpr std::array<std::string_view, 5> kLanguages{"ru", "en", "tr", "pt", "es"};

    static Localization& Current();

    /// An index into `kLanguages`; English until one is loaded.
    int LanguageIndex() const { return languageIndex; }
    void LoadLanguage(int index);
    Event<> languageChanged;

    /// A key is its English caption. An unknown one logs an error and is shown as it is.
    std::string Text(std::string_view key) const;

private:
    const LocaleTable& Table() const;

    int languageIndex = 1;
    mutable std::optional<LocaleTable> table;  ///< Read when first needed.
};

}  // namespace skidline
