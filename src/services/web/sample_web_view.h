#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "platform/web_view.h"

namespace skidline {

class Label;

/// Asks the device to hold the screen one way.
namespace AndroidUtils {
void ForceLandscape();
void ForcePortrait();
}  // namespace AndroidUtils

/// Ties an embedded web view's life to a scene object.
class WebViewObject : public Component {
public:
    std::unique_ptr<WebView> view;

private:
    void OnFrame() override { view->Poll(); }
};

/// A full-screen web page in portrait, with a close button floating on it.
class SampleWebView : public Component {
public:
    std::string Url;    ///< An address beginning with "http", or a ".html" file in `assets/web/`.
    Ref<Label> status;  ///< Unused.

    /// Also destroys this object, and turns the screen back to the game's own orientation.
    void CloseWebView();
    void InjectCloseButtonRobust();

private:
    void OnStart() override;
    void OnDestroy() override;
    Sequence OpenPage();
    WebView::Handlers MakeHandlers();
    void OnPageLoaded();

    Ref<WebViewObject> webViewObject;
};

}  // namespace skidline
