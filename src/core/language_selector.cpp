/*
 * Applies a chosen language to the record, then to the interface, and saves last.
 */
#include "core/language_selector.h"

#include "core/data_controller.h"
#include "engine/locale/localization.h"
#include "engine/scene/find.h"

namespace skidline {

int LanguageIndexOf(std::string_view code) {
    const auto& codes = Localization::kLanguages;
    const auto* match = std::ranges::find(codes, code);
    // "en" must stay in the list, or this fallback would call itself without end.
    return match == codes.end() ? LanguageIndexOf("en") : static_cast<int>(match - codes.begin());
}

void LanguageSelector::ChangeLanguage(std::string_view lang) {
    languageIndex = LanguageIndexOf(lang);
    // Without a hub the language still switches but is not remembered.
    DataController* hub = Find<DataController>();
    // Before the switch, whose listeners may read the record.
    if (hub) hub->savingsData.language = lang;
    Localization::Current().LoadLanguage(languageIndex);
    if (hub) hub->Save();
}

}  // namespace skidline
