#pragma once

namespace skidline {

/// A race's tuning window and handling panel, with the buttons that open them. They go at the finish.
void AddRaceTools();

}  // namespace skidline
