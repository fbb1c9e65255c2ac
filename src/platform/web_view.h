#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace skidline {

/// One embedded browser page. Destroying it closes the page.
class WebView {
public:
    /// A page sends a message with `window.Skidline.call(text)`, or by navigating to the scheme and the text.
    static constexpr std::string_view kBridgeObject = "Skidline";
    static constexpr std::string_view kMessageScheme = "skidline:";

    using Handler = std::function<void(const std::string&)>;
    struct Handlers {
        Handler message, error, httpError, loaded, started, hooked, cookies;
    };
    struct Options {
        bool transparent = false;
        bool zoom = true;
        std::string userAgent;  ///< Empty for the browser's own.
        bool forceDarkMode = false;
    };

    virtual ~WebView() = default;

    /// Calls the handlers for what has happened since the last call.
    virtual void Poll() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetMargins(int left, int top, int right, int bottom) = 0;
    virtual void SetTextZoom(int percent) = 0;
    virtual void SetVisibility(bool visible) = 0;
    virtual void LoadUrl(const std::string& url) = 0;
    virtual void EvaluateScript(const std::string& script) = 0;
};

class WebViewFactory {
public:
    virtual ~WebViewFactory() = default;

    /// Always gives a view; one that cannot run reports that through its error handler.
    virtual std::unique_ptr<WebView> Open(WebView::Handlers handlers, const WebView::Options& options) = 0;
};

}  // namespace skidline
