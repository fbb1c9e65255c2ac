#pragma once

#include "driver/game.h"

namespace skidline::test {

/// A new player's hub on the game's own tables, loaded but still in the start scene.
class LoadedHub : public testing::Test {
protected:
    LoadedHub() {
        hub.InitLoad();
        hub.DataChanged.Subscribe([this] { ++changes; });
    }

    Game game;
    DataController& hub = game.Hub();
    SavingsForSDKs& record = game.Record();
    int changes = 0;  ///< How often `DataChanged` was raised.
};

}  // namespace skidline::test
