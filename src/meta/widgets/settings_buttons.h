#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skidline {

class Button;

/// Makes a button switch the language and reload the scene, so that texts written by rules follow too.
class SetLanguageButton : public Component {
public:
    Ref<Button> _button;
    std::string _language;  ///< Such as "ru".

    void SetLanguage();

private:
    void OnStart() override;
};

/// Switches the language without a reload.
class ChangelangButton : public Component {
public:
    std::string lang;

    void SelectLang();
};

/// Switches the settings on and off.
class ButtonSettingsGame : public Component {
public:
    Ref<SceneObject> settingsCanvas;

    void ToggleSettings();
};

}  // namespace skidline
