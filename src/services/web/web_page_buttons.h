#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace skidline {

class Button;

/// Opens a web page, one at a time.
class WebViewRequestButton : public Component {
public:
    Template pageTemplate;
    Ref<Button> _requestButton;
    Ref<SceneObject> _parent;

    void ToPage();

private:
    void OnStart() override;

    Ref<SceneObject> _webPage;
};

/// Removes every web page from the game's side, and then hides itself.
class CloseWebPageButton : public Component {
public:
    Ref<Button> _button;
    Ref<SceneObject> _webPageParent;

    void DestroyWebPageGameobject();

private:
    void OnStart() override;
};

}  // namespace skidline
