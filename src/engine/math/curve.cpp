/*
 * Finds the keys around a time by binary search and interpolates between them.
 */
#include "engine/math/curve.h"

#include <algorithm>

#include "engine/math/math.h"

namespace skidline {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key later than `time`; at a time shared by two keys, the second one's value
    // counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& previous = *(next - 1);
    return Lerp(previous.value, next->value, InverseLerp(previous.time, next->time, time));
}

}  // namespace skidline
