/*
 * Opens a page from a template under a chosen parent, and on another button clears away the pages
 * and their web views.
 */
#include "services/web/web_page_buttons.h"

#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "services/web/sample_web_view.h"

namespace skidline {

void WebViewRequestButton::OnStart() {
    _requestButton->onClick.Subscribe(this, &WebViewRequestButton::ToPage);
}

void WebViewRequestButton::ToPage() {
    // The Ref empties when the page is destroyed, so the next press opens a new one.
    if (!_webPage) _webPage = Instantiate(pageTemplate, _parent);
}

void CloseWebPageButton::OnStart() {
    _button->onClick.Subscribe(this, &CloseWebPageButton::DestroyWebPageGameobject);
}

void CloseWebPageButton::DestroyWebPageGameobject() {
    for (const auto& page : _webPageParent->Children()) Destroy(*page);
    // Web views sit on objects of their own, outside the page parent, so removing its children
    // does not reach them.
    for (WebViewObject* view : FindAll<WebViewObject>()) Destroy(view->Object());
    Object().SetActive(false);
}

}  // namespace skidline
