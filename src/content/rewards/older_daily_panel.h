#pragma once

#include "engine/scene/template.h"

namespace skidline {

/// The earlier daily rewards as a popup, from `assets/config/older_daily_rewards.json`. It has a
/// `DailyRewards` with a stored record of its own.
Template OlderDailyPanelTemplate();

}  // namespace skidline
