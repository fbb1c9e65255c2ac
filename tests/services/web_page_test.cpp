#include <thread>

#include "content/services/help_page.h"
#include "content/ui/kit.h"
#include "driver/game.h"
#include "driver/virtual_display.h"
#include "engine/scene/scenes.h"
#include "services/web/sample_web_view.h"

namespace skidline::test {
namespace {

using testing::ElementsAre;
using enum Device::Orientation;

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
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            return game.CountLogged(line) > 0;
        },
        40);
}

TEST(WebPage, CanBeClosedWhenItsProgramIsMissingOrDiesAndLeavesTheGameUpright) {
    for (const char* program : {"/nowhere/skidline_web", "/bin/true"}) {
        Game game = Game::InMeta({.portrait = true});
        game.Platform().webViews.program = program;
        OpenHelp(game);

        AwaitLine(game, "CallOnError[");
        game.WaitAndTap("Close page");
        game.Step(2);

        EXPECT_EQ(Find<WebViewObject>(), nullptr);
        EXPECT_THAT(game.device.requestedOrientations, ElementsAre(Portrait, Portrait));
        EXPECT_TRUE(game.CanTap("Ask"));
    }
}

TEST(WebPage, InTheRealBrowserTheCloseButtonComesBackAndClosesIt) {
    const VirtualDisplay display;
    if (!display.IsUp()) GTEST_SKIP() << "Xvfb is not installed";
    Game game = Game::InMeta();
    OpenHelp(game);
    AwaitLine(game, "CallFromJS[ua=");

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
    AwaitLine(game, "CallFromJS[close]");
    game.Step(2);

    EXPECT_EQ(Find<SampleWebView>(), nullptr);
    EXPECT_THAT(game.device.requestedOrientations, ElementsAre(Portrait, Landscape));
}

}  // namespace
}  // namespace skidline::test
