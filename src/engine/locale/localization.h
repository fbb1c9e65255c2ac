#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace skidline {

/// The interface's texts in the chosen language, from `assets/locale/<code>.txt`.
class Localization {
public:
    static constexpr std::array<std::string_view, 5> kLanguages{"ru", "en", "tr", "pt", "es"};

    static Localization& Current();

    /// An index into `kLanguages`; English until one is loaded.
    int LanguageIndex() const;
    void LoadLanguage(int index);
    Event<> languageChanged;

    /// A key is its English caption. An unknown one logs an error and is shown as it is.
    std::string Text(std::string_view key) const;
};

}  // namespace skidline
