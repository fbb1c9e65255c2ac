#pragma once

namespace skidline {

struct MetaScreen;

/// Keeps the money and diamond counters current, and flies the last race's cups and blueprints in.
void AddCounters(MetaScreen& screen);

}  // namespace skidline
