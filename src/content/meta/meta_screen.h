#pragma once

#include "content/ui/kit.h"

namespace skidline {

class LevelWindow;

/// The frame of the meta scene: the places that its features fill, laid out for the game's orientation.
/// A feature is a `void AddSomething(MetaScreen&)`, called from `meta_scene.cpp`.
struct MetaScreen {
    LevelWindow& levelWindow;

    // Layers, back to front; each covers the screen. Within one, later children lie in front.
    SceneObject& home;       ///< The car window and everything named below.
    SceneObject& windows;    ///< What the player opens.
    SceneObject& popups;     ///< What opens by itself, or over a window.
    SceneObject& particles;  ///< Flying rewards.

    kit::Counter money;
    kit::Counter diamonds;
    kit::Counter cups;

    // Finished buttons, to bind and to put a badge on.
    kit::ButtonParts modesButton;          ///< "Modes"
    kit::ButtonParts dailyButton;          ///< "Daily"
    kit::ButtonParts storeButton;          ///< "Store"
    kit::ButtonParts championshipsButton;  ///< "Championships"
    kit::ButtonParts settingsButton;       ///< "Settings"

    // Empty rectangles, of one size in both orientations.
    SceneObject& leagueSlot;  ///< 520 x 110
    SceneObject& chestRow;    ///< 730 x 200
    SceneObject& cheatSlot;   ///< 110 x 70
    SceneObject& carArea;     ///< Around the car on its stand; where blueprints fly to. Its size varies.
};

/// Builds the frame, with a car window that is not wired yet.
MetaScreen AddMetaScreen();

}  // namespace skidline
