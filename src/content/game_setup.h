#pragma once

#include <string>

namespace skidline {

/// What a phone build fixes in its start scene.
struct GameSetup {
    bool portrait = false;
    bool testMode = false;
    std::string scene;  ///< A scene to open in place of the usual first one; empty for none.

    /// This world's set-up, for the recipes of scenes and templates.
    static const GameSetup& Current();
};

/// Adds every scene to the current world and opens the first.
void StartGame(const GameSetup& setup);

}  // namespace skidline
