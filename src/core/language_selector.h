#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace skidline {

/// A language code's position in `Localization::kLanguages`; English's for any other code.
int LanguageIndexOf(std::string_view code);

/// Switches the interface's language and remembers the choice. Lives on the hub's object.
class LanguageSelector : public Component {
public:
    int languageIndex = 0;

    void ChangeLanguage(std::string_view lang);
};

}  // namespace skidline
