/*
 * Turns a tween's share from 0 to 1 into a whole number and writes it to the label.
 */
#include "support/counting_text.h"

#include "engine/ui/graphics.h"

namespace skidline {

Tween CountText(Label& label, int from, int to, float seconds, const std::string& suffix,
                const std::string& prefix) {
    // In doubles: a float cannot hold every balance.
    const auto write = [&label, from, to, prefix, suffix](double share) {
        // Widening before the subtraction avoids int overflow. The cast cuts toward zero: 0 to 5
        // at 0.5 shows 2.
        const auto value = static_cast<int>(from + (static_cast<double>(to) - from) * share);
        label.text = prefix + std::to_string(value) + suffix;
    };
    write(0);
    return TweenValue(label, 0, 1, seconds, write);
}

}  // namespace skidline
