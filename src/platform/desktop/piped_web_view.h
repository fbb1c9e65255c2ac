#pragma once

#include <filesystem>

#include "platform/web_view.h"

namespace skidline {

/// Shows each page in a window of the program `skidline_web`, so that the game links no browser and outlives
/// one that crashes. They exchange one JSON list a line: a verb, then its arguments.
class PipedWebViews : public WebViewFactory {
public:
    PipedWebViews();

    std::filesystem::path program;  ///< Beside the game's own.

    std::unique_ptr<WebView> Open(WebView::Handlers handlers, const WebView::Options& options) override;
};

}  // namespace skidline
