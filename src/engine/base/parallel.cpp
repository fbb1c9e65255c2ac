/*
 * Runs an indexed job through TBB, one call per batch start.
 */
#include "engine/base/parallel.h"

#include <algorithm>

#include <tbb/parallel_for.h>

namespace skidline {

void ParallelFor(int count, int batchSize, const std::function<void(int)>& work) {
    tbb::parallel_for(0, count, batchSize, [&](int first) {
        // With `count` 10 and `batchSize` 4, the batch from 8 ends at 10, not 12.
        const int end = std::min(first + batchSize, count);
        for (int index = first; index < end; ++index) work(index);
    });
}

}  // namespace skidline
