#pragma once

namespace skidline {

struct MetaScreen;

/// Fills the meta scene's row of chests, tuned by `assets/config/chests.json`.
void AddChests(MetaScreen& screen);

}  // namespace skidline
