/*
 * Checks how the game opens, scripts and closes its web pages, against a recording factory,
 * against programs that cannot serve as a browser, and against the real browser on a virtual
 * display. With the recorder, a test plays the part of the page by calling the handlers that the
 * game handed to Open. With a real process, it waits for lines in the game's log, since the
 * answers come at that program's own pace.
 */
#include <thread>

#include "content/services/help_page.h"
#include "content/ui/kit.h"
#include "driver/game.h"
#include "driver/virtual_display.h"
#include "engine/base/assets.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "platform/data_files.h"
#include "services/web/sample_web_view.h"
#include "services/web/web_page_buttons.h"

namespace skidline::test {
namespace {

using testing::ElementsAre;
using enum Device::Orientation;
using namespace std::string_literals;

// Makes a scene with a single button wired to the help page and opens the page by tapping it. The
// button stays underneath, so a test can check that it works again after closing.
void OpenHelp(Game& game) {
    Scenes::Current().Add("Help desk", [] {
        OpenHelpPageWith(
            kit::AddButton(kit::AddCanvas("Desk"), "Ask", kit::Bottom(0, 200, 400, 130), "Help").button);
    });
    Scenes::Current().Load("Help desk");
    game.WaitAndTap("Ask");
}

/// The other program runs on real time.
void AwaitLine(Game& game, const std::string& line) {
    game.WaitUntil(
        [&] {
            // Sleeps for about one real frame per check. Simulated frames alone could use up the
            // limit before the other process had time to answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            return game.CountLogged(line) > 0;
        },
        40);
}

/// Records what the game asks of its pages.
struct RecordingViews : WebViewFactory {
    // Writes into the factory that made it, so the records can still be read after the game has
    // closed and destroyed the page.
    struct View : WebView {
        explicit View(RecordingViews& owner) : views(owner) {}
        void Poll() override {}
        bool IsInitialized() const override { return true; }
        void SetMargins(int, int, int, int) override {}
        void SetTextZoom(int) override {}
        void SetVisibility(bool) override {}
        void LoadUrl(const std::string& url) override { views.loaded.push_back(url); }
        void EvaluateScript(const std::string& script) override { views.scripts.push_back(script); }
        RecordingViews& views;
    };

    // Keeps the handlers of the latest page, through which a test reports a load or a message as
    // the browser would.
    std::unique_ptr<WebView> Open(WebView::Handlers given, const WebView::Options&) override {
        handlers = std::move(given);
        ++opened;
        return std::make_unique<View>(*this);
    }

    int opened = 0;
    WebView::Handlers handlers;
    std::vector<std::string> loaded, scripts;
};

TEST(WebPage, OpensOnceAtATimeAndLoadsAnAddressOrACopyOfTheLocalPage) {
    RecordingViews views;
    Game game = Game::InMeta();
    World::Current().Provide<WebViewFactory>(views);
    const std::filesystem::path cache = Provided<DataFiles>().CacheFolder();

    for (const std::string url : {"https://example.org/a page?q=b c", "help.html"}) {
        SceneObject& desk = kit::AddCanvas("Desk");
        Button& ask = kit::AddButton(desk, "Ask", kit::Bottom(0, 200, 400, 130), "Help").button;
        auto& request = ask.Object().Add<WebViewRequestButton>();
        request.pageTemplate =
            Template("Page", [url](SceneObject& root) { root.Add<SampleWebView>().Url = url; });
        request._requestButton = ask;
        request._parent = desk;
        game.WaitAndTap("Ask");
        game.Step(2);
        // A second tap while the page is open must not open another: two rounds with two taps each
        // still give an opened count of 2.
        game.Tap("Ask");
        game.Step(2);
        Find<SampleWebView>()->CloseWebView();
        game.Step(2);
        // Leaves a single "Ask" button for the next round to find.
        Destroy(desk);
    }

    EXPECT_EQ(views.opened, 2);
    EXPECT_THAT(views.loaded, ElementsAre("https://example.org/a%20page?q=b%20c",
                                          "file://" + (cache / "help.html").string()));
    // Only help.html was asked for, but its picture and script must be copied beside it. Equal
    // sizes show that each copy is complete.
    for (const char* name : {"help.jpg", "help.js", "help.html"}) {
        EXPECT_EQ(std::filesystem::file_size(cache / name),
                  std::filesystem::file_size(Assets::Path("web/"s + name)));
    }
}

TEST(WebPage, RunsItsScriptsOnEveryLoadAndClosesOnTheMessage) {
    Game game = Game::InMeta();
    // Drops the requests made while the game started, so that the list holds just those of the
    // page.
    game.device.requestedOrientations.clear();
    RecordingViews views;
    World::Current().Provide<WebViewFactory>(views);
    OpenHelp(game);
    game.Step(2);

    views.handlers.loaded("file:///help.html");
    // Later lines index all four scripts, hence the assertion. Their order is checked too, with
    // the one that defines window.Skidline first and the one that calls it last.
    ASSERT_EQ(views.scripts.size(), 4u);
    EXPECT_THAT(views.scripts[0], testing::HasSubstr("window.Skidline = {"));
    EXPECT_THAT(views.scripts[1], testing::HasSubstr("aria-label"));
    EXPECT_THAT(views.scripts[2], testing::HasSubstr("zoom = '0.5'"));
    EXPECT_THAT(views.scripts[3], testing::HasSubstr("Skidline.call('ua='"));

    // A message other than "close" leaves the page open.
    views.handlers.message("ua=nothing");
    game.Step();
    EXPECT_TRUE(Find<SampleWebView>());
    views.handlers.message("close");
    game.Step(2);
    EXPECT_FALSE(Find<SampleWebView>());
    // Opening turns the device upright, and closing turns it back to the landscape that the game
    // was in.
    EXPECT_THAT(game.device.requestedOrientations, ElementsAre(Portrait, Landscape));
    EXPECT_EQ(game.CountLogged("CallFromJS[close]"), 1);
}

TEST(WebPage, CanBeClosedWhenItsProgramIsMissingOrDiesAndLeavesTheGameUpright) {
    // The first program does not exist, while the second starts and exits at once. Both must end
    // in a logged error and a page that the game's own button can close.
    for (const char* program : {"/nowhere/skidline_web", "/bin/true"}) {
        Game game = Game::InMeta({.portrait = true});
        game.Platform().webViews.program = program;
        OpenHelp(game);

        AwaitLine(game, "CallOnError[");
        game.WaitAndTap("Close page");
        game.Step(2);

        EXPECT_EQ(Find<WebViewObject>(), nullptr);
        // The game was already upright, so closing asks for Portrait again and not for Landscape.
        EXPECT_THAT(game.device.requestedOrientations, ElementsAre(Portrait, Portrait));
        EXPECT_TRUE(game.CanTap("Ask"));
    }
}

TEST(WebPage, InTheRealBrowserTheCloseButtonComesBackAndClosesIt) {
    // Declared before the game, so the display is up before the browser starts and goes away after
    // the game does.
    const VirtualDisplay display;
    if (!display.IsUp()) GTEST_SKIP() << "Xvfb is not installed";
    Game game = Game::InMeta();
    OpenHelp(game);
    AwaitLine(game, "CallFromJS[ua=");

    // Removes the close button and looks for it again 300 ms later. If it has not come back,
    // find() gives null, the script throws, and the awaited line never appears. The same line
    // reports the table rows and whether the picture has loaded.
    Find<WebViewObject>()->view->EvaluateScript(R"(
        const find = () => document.querySelector('[aria-label=Close]');
        find().remove();
        setTimeout(() => Skidline.call(`${find().textContent} ${document.querySelectorAll('tr').length} rows, ` +
                                       `picture ${document.images[0].naturalWidth > 0}`), 300);)");
    AwaitLine(game, "CallFromJS[× 5 rows, picture true]");

    // The 480 pixel wide page is zoomed to a half, which puts the button about 20 pixels from its corner.
    ASSERT_EQ(std::system("xdotool search --sync --onlyvisible --name 'Skidline page' mousemove --window %1 "
                          "457 18 click 1"),
              0);
    // The click went to the window itself, so this line shows that the button inside the page
    // reaches the game.
    AwaitLine(game, "CallFromJS[close]");
    game.Step(2);

    EXPECT_EQ(Find<SampleWebView>(), nullptr);
    EXPECT_THAT(game.device.requestedOrientations, ElementsAre(Portrait, Landscape));
}

}  // namespace
}  // namespace skidline::test
