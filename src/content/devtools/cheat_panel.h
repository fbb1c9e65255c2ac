#pragma once

namespace skidline {

struct MetaScreen;

/// The `TestMode` window and the button that opens it; neither stays outside test mode.
void AddCheatPanel(MetaScreen& screen);

}  // namespace skidline
