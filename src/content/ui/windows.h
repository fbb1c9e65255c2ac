#pragma once

#include "content/ui/pictures.h"
#include "engine/ui/controls.h"
#include "engine/ui/view.h"
#include "support/appearing_disappearing.h"

/// Things that come and go. All start hidden unless said otherwise.
namespace skidline::kit {

/// An empty block that animates in and out.
View& AddView(Node parent, std::string name, const Place& place = Stretch(),
              View::Motion motion = View::Motion::Pop, bool startsShown = false);

/// Darkens the parent and keeps touches from what lies behind.
Image& AddDimmer(Node parent);

struct WindowStyle {
    std::string title;     ///< A localisation key; empty leaves the ribbon for a rule to write.
    Vec2 size{900, 700};   ///< Of the panel. Up to 1000 wide fits portrait, up to 920 high landscape.
    bool closable = true;  ///< Has the red cross, which Escape presses too.
    Color color = palette::kPanel;
    Color ribbonColor = palette::kOrange;
};

/// A modal window: a dimmer, and a panel with a title ribbon.
struct WindowFrame {
    SceneObject& root;
    Image& panel;
    SceneObject& body;  ///< The panel's inside, below the ribbon: 80 narrower and 130 lower than it.
    Label& title;
    Button* close;  ///< Null unless closable. It does nothing until a rule binds it, or `HideOnClose`.
};

struct Window : WindowFrame {
    View& view;

    void HideOnClose() const { close->onClick.Subscribe(&view, &View::Hide); }
};

struct Popup : WindowFrame {
    AppearingDisappearing& appearing;

    void HideOnClose() const { close->onClick.Subscribe(&appearing, &AppearingDisappearing::Disappearing); }
};

enum class Appear {
    Scale,  ///< Pops in, and waits at scale 0.
    Alpha   ///< Fades in, and switches itself off in its first frames unless `CancelAlphaZeroOnStart`.
};

Window AddWindow(Node parent, std::string name, const WindowStyle& style);
Popup AddPopup(Node parent, std::string name, const WindowStyle& style, Appear mode = Appear::Scale);

// The same on an object that exists, such as the root of a template; it comes to cover its parent.
Window MakeWindow(Node root, const WindowStyle& style);
Popup MakePopup(Node root, const WindowStyle& style, Appear mode = Appear::Scale);

/// Makes any object appear and disappear, without a frame.
AppearingDisappearing& MakeAppearing(Node object, Appear mode);

}  // namespace skidline::kit
