#pragma once

#include <memory>
#include <optional>

namespace skidline {

class DataController;
struct CarData;

/// The first car that is neither owned nor a starting car: the one that gears open next. Null when none is
/// left.
std::shared_ptr<CarData> NextCarForGears(const DataController& hub);
/// Its price in gears; empty beyond the end of the price table.
std::optional<int> NextGearPrice(const DataController& hub);

}  // namespace skidline
