#pragma once

namespace skidline {

class DailyRewards1;
class JsonAsset;
struct MetaScreen;

/// Adds the week of gifts, set by `assets/config/daily_rewards.json`, and binds its menu entry.
DailyRewards1& AddDailyGifts(MetaScreen& screen);

/// Fills in the chain's days and cars. A mistake is a `FatalError` that names the entry.
void ReadDailyGifts(const JsonAsset& config, DailyRewards1& chain);

}  // namespace skidline
