/*
 * Shows a web page in an embedded view. On start it asks for portrait, opens the view with its
 * handlers, waits until it is initialised, and loads a remote address or a cached copy of a
 * bundled page. When a page has loaded, scripts are injected, one of them for the close button.
 * The message "close" leads to CloseWebView, which sets the orientation and destroys both the
 * view's object and this one.
 */
#include "services/web/sample_web_view.h"

#include "core/data_controller.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "platform/data_files.h"
#include "platform/device.h"

namespace skidline {
namespace {

// `from` must not be empty: an empty text matches at every position, and the loop would never end.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // Resumes after the inserted text, so a replacement that contains `from` is not replaced
    // again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

/// Returns the path of the page's copy. Throws when one of its three files cannot be copied.
std::filesystem::path CopyLocalPage(const std::string& htmlName) {
    std::filesystem::path copy;
    // The ".html" comes last, so `copy` ends as the page's own path. For "help.html" the files are
    // help.jpg, help.js and help.html.
    for (const char* extension : {".jpg", ".js", ".html"}) {
        const std::string name = Replaced(htmlName, ".html", extension);
        copy = Provided<DataFiles>().CacheFolder() / name;
        std::filesystem::create_directories(copy.parent_path());
        std::filesystem::remove(copy);  // A copy of a read-only original is read-only too.
        std::filesystem::copy_file(Assets::Path("web/" + name), copy);
    }
    return copy;
}

/// A script of `assets/web/injected/`, with the web view's bridge names filled in.
std::string Script(std::string_view name) {
    const std::string source = Assets::Read(fmt::format("web/injected/{}.js", name));
    return Replaced(Replaced(source, "$BRIDGE", WebView::kBridgeObject), "$SCHEME", WebView::kMessageScheme);
}

}  // namespace

void AndroidUtils::ForceLandscape() {
    Provided<Device>().RequestOrientation(Device::Orientation::Landscape);
}

void AndroidUtils::ForcePortrait() {
    Provided<Device>().RequestOrientation(Device::Orientation::Portrait);
}

void SampleWebView::OnStart() {
    StartSequence(OpenPage());
}

Sequence SampleWebView::OpenPage() {
    AndroidUtils::ForcePortrait();
    auto opened = Provided<WebViewFactory>().Open(MakeHandlers(), {});
    webViewObject = SceneObject::Create("Web view").Add<WebViewObject>();
    // OnFrame polls the view without a null check, so no frame may pass between adding the
    // component and this line.
    webViewObject->view = std::move(opened);
    // If the view's object is destroyed during the wait, the null test keeps the view from being
    // touched.
    co_await Until([this] { return webViewObject && webViewObject->view->IsInitialized(); });

    WebView& view = *webViewObject->view;
    view.SetMargins(0, 0, 0, 0);
    view.SetTextZoom(100);
    view.SetVisibility(true);
    view.LoadUrl(
        Replaced(Url.starts_with("http") ? Url : "file://" + CopyLocalPage(Url).string(), " ", "%20"));
}

WebView::Handlers SampleWebView::MakeHandlers() {
    const auto logging = [](std::string_view prefix) {
        // "CallFromJS[" and "close" are logged as "CallFromJS[close]". The prefix is kept as a
        // view, so its text must outlive the handler; literals do.
        return [prefix](const std::string& message) { Log::Info("{}{}]", prefix, message); };
    };
    // The handlers capture this Ref instead of `this`, so a call that comes after the component is
    // destroyed finds it empty.
    const Ref self(this);
    return {
        .message =
            [=](const std::string& message) {
                logging("CallFromJS[")(message);
                if (self && message == "close") self->CloseWebView();
            },
        .error = logging("CallOnError["),
        .httpError = logging("CallOnHttpError["),
        .loaded =
            [=](const std::string& url) {
                logging("CallOnLoaded[")(url);
                if (self && self->webViewObject) self->OnPageLoaded();
            },
        .started = logging("CallOnStarted["),
        .hooked = logging("CallOnHooked["),
        .cookies = logging("CallOnCookies["),
    };
}

void SampleWebView::OnPageLoaded() {
    WebView& view = *webViewObject->view;
    // A newly loaded document has none of the scripts run in the one before, so they are injected
    // after each load.
    view.EvaluateScript(Script("bridge"));
    InjectCloseButtonRobust();
    view.EvaluateScript(Script("zoom"));
    view.EvaluateScript(Script("user_agent"));
}

void SampleWebView::InjectCloseButtonRobust() {
    // The bridge script is sent along, so this call does not rely on OnPageLoaded having run it.
    if (webViewObject) webViewObject->view->EvaluateScript(Script("bridge") + Script("close_button"));
}

void SampleWebView::CloseWebView() {
    // Without a live DataController the screen goes to landscape.
    if (DataController::instance && DataController::instance->IsVertical) {
        AndroidUtils::ForcePortrait();
    } else {
        AndroidUtils::ForceLandscape();
    }
    if (webViewObject) {
        webViewObject->view->SetVisibility(false);
        Destroy(webViewObject->Object());
        // Emptied before this object is destroyed, so that OnDestroy does not start a second
        // close.
        webViewObject = nullptr;
    }
    Destroy(Object());
}

void SampleWebView::OnDestroy() {
    // Handles destruction from elsewhere: the view sits on a separate object, which would
    // otherwise stay behind.
    if (webViewObject) CloseWebView();
}

}  // namespace skidline
