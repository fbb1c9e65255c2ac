#pragma once

#include <iterator>

namespace skidline {

/// The element at an index that may come from a save or a table, or null when there is none.
template <class List>
auto* ItemAt(List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

}  // namespace skidline
