#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace skidline::physics {

/// A list that holds up to `kRoom` items in itself and only a longer one on the heap. A shape's few corners
/// and planes then lie beside the rest of it, rather than each list behind a pointer of its own somewhere
/// else: the search for contacts reads the planes of every triangle near a wheel, step after step.
///
/// Once a list has outgrown its room it stays on the heap, which it keeps for its next filling.
template <class T, size_t kRoom>
class SmallList {
public:
    SmallList() = default;
    SmallList(const SmallList& other) { *this = other; }
    SmallList& operator=(const SmallList& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    SmallList& operator=(std::initializer_list<T> items) {
        assign(items.begin(), items.end());
        return *this;
    }

    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T* data() { return first; }
    const T* data() const { return first; }
    T* begin() { return first; }
    T* end() { return first + count; }
    const T* begin() const { return first; }
    const T* end() const { return first + count; }
    T& operator[](size_t i) { return first[i]; }
    const T& operator[](size_t i) const { return first[i]; }
    T& front() { return first[0]; }
    const T& front() const { return first[0]; }
    T& back() { return first[count - 1]; }
    const T& back() const { return first[count - 1]; }

    void clear() { count = 0; }
    /// New items are made as `T{}` makes them, as `std::vector::resize` makes them.
    void resize(size_t size) {
        Reserve(size);
        std::fill(first + std::min(count, size), first + size, T{});
        count = size;
    }
    /// The item is made before the list grows, so it may be made from one of the list's own.
    template <class... Args>
    T& emplace_back(Args&&... args) {
        T item(std::forward<Args>(args)...);
        Reserve(count + 1);
        return first[count++] = item;
    }
    void push_back(const T& item) { emplace_back(item); }
    template <class Iterator>
    void assign(Iterator from, Iterator to) {
        Reserve(static_cast<size_t>(std::distance(from, to)));
        count = static_cast<size_t>(std::copy(from, to, first) - first);
    }

private:
    size_t Capacity() const { return first == room.data() ? kRoom : heap.size(); }
    void Reserve(size_t size) {
        if (size <= Capacity()) return;
        std::vector<T> grown(std::max(size, 2 * Capacity()));
        std::copy(first, first + count, grown.begin());
        heap.swap(grown);
        first = heap.data();
    }

    T* first = room.data();
    size_t count = 0;
    std::array<T, kRoom> room;
    std::vector<T> heap;  ///< Only once the room is outgrown.
};

}  // namespace skidline::physics
