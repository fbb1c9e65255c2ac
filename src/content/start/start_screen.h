#pragma once

namespace skidline {

class StartScreenLoading;

/// Adds the title, the play button and the landscape behind them to the scene that is being built. The caller
/// gives the result its `gameLoader`.
StartScreenLoading& AddStartScreen();

}  // namespace skidline
