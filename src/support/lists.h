#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

namespace skidline {

/// The element at an index that may come from a save or a table, or null when there is none.
template <class List>
auto* ItemAt(List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

/// The first element whose `field` (a member pointer or a function) equals `key`, or null.
template <class List, class Field, class Key>
auto* FindBy(List& list, Field field, const Key& key) {
    const auto match =
        std::ranges::find_if(list, [&](const auto& each) { return std::invoke(field, each) == key; });
    return match == list.end() ? nullptr : &*match;
}

/// The same for a list of `shared_ptr` or `Ref`: the entry itself, or an empty one.
template <class List, class Field, class Key>
typename List::value_type FindEntry(const List& list, Field field, const Key& key) {
    const auto* entry = FindBy(list, field, key);
    return entry ? *entry : typename List::value_type();
}

}  // namespace skidline
