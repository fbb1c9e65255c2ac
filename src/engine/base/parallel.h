#pragma once

#include <functional>

namespace skidline {

/// Calls `work` for every index below `count`, on worker threads in batches of `batchSize`, and returns when
/// all are done. `work` must leave the scene alone: that belongs to the main thread.
void ParallelFor(int count, int batchSize, const std::function<void(int index)>& work);

}  // namespace skidline
