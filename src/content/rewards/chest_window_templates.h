#pragma once

#include "engine/scene/template.h"

namespace skidline {

/// Has an `OpenChestWindow`: the chest shakes, bursts open and deals its rewards as cards.
Template OpenChestWindowTemplate();
/// Has a `BuyOpenChestWindow` that asks `fullPrice` diamonds for the whole wait.
Template SkipChestWindowTemplate(int fullPrice);

}  // namespace skidline
