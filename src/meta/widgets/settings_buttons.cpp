/*
 * Handles the buttons that change the language or toggle the settings. Both language buttons share
 * one helper; only SetLanguageButton subscribes itself to a click.
 */
#include "meta/widgets/settings_buttons.h"

#include "core/language_selector.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"

namespace skidline {

namespace {
void ChangeLanguage(std::string_view code) {
    Ref(Find<LanguageSelector>())->ChangeLanguage(code);
}
}  // namespace

void SetLanguageButton::OnStart() {
    _button->onClick.Subscribe(this, &SetLanguageButton::SetLanguage);
}

void SetLanguageButton::SetLanguage() {
    ChangeLanguage(_language);
    // Comes after the switch, so that the active scene, loaded again by its own name, starts in
    // the new language.
    Scenes::Current().Load(Scenes::Current().ActiveName());
}

void ChangelangButton::SelectLang() {
    ChangeLanguage(lang);
}

void ButtonSettingsGame::ToggleSettings() {
    settingsCanvas->SetActive(!settingsCanvas->IsActive());
}

}  // namespace skidline
