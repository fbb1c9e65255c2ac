/*
 * Wires a button to open the help page, which consists of a web view and a notice with a button to
 * close both. The page is built from its template on request, under a canvas made once when the
 * button is wired.
 */
#include "content/services/help_page.h"

#include "content/ui/kit.h"
#include "services/web/sample_web_view.h"
#include "services/web/web_page_buttons.h"

namespace skidline {
namespace {

using namespace kit;

constexpr int kAboveEveryWindow = 900;

/// The page itself lies over this notice, or on a desktop in a window beside it.
void BuildHelpPage(SceneObject& root) {
    root.Add<SampleWebView>().Url = "help.html";

    const Window notice = MakeWindow(root, {.title = "Help", .size = {900, 520}, .closable = false});
    notice.view.startsShown = true;
    AddCaption(notice.body, TopStrip(20, 170), "The help page opens in its own window.", kBody.Wrapped());

    Button& close =
        AddButton(notice.body, "Close page", Bottom(0, 10, 420, 130), "Close", palette::kYellow).button;
    // The window is not closable by itself, so this button, which Escape also presses, is its way
    // out.
    close.keys = {Key::Escape};
    auto& closer = close.Object().Add<CloseWebPageButton>();
    closer._button = close;
    closer._webPageParent = root.Parent();
}

}  // namespace

void OpenHelpPageWith(Button& button) {
    auto& request = button.Object().Add<WebViewRequestButton>();
    request.pageTemplate = Template("Help page", BuildHelpPage);
    request._requestButton = button;
    request._parent = AddCanvas("Web pages", kAboveEveryWindow);
}

}  // namespace skidline
