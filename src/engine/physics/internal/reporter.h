#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/internal/pair_finder.h"

namespace skidline::physics {

/// Compares each step's pairs with the last one's, and sends the enter, stay and exit calls.
class Reporter {
public:
    /// Takes what it needs from the shapes, which the calls may then remove.
    void Record(const PairFinder& pairs);
    void Send();

private:
    struct Touch {
        Touch(const Pair& pair, std::uint64_t key);

        std::uint64_t key = 0;
        Ref<Collider> a, b;
        bool isTrigger = false;
        bool touching = false;  ///< False while they are only about to touch.
        bool isNew = true;
        bool dormant = false;
        Vec3 relativeVelocity, impulse;
        size_t firstPoint = 0, pointCount = 0;
    };

    void RecordSolid(const Pair& pair, std::uint64_t key, std::span<const Contact> contacts);
    void Continue(const Touch& before, Touch& now);
    void Send(const Touch& touch, ContactCalls::Stage stage);

    std::vector<Touch> current, previous, ended;
    /// How many of `current` this step's search found; they come first, in key order.
    size_t searched = 0;
    /// This step's pairs' keys, each of one pair, and their places: the triggers' first, then the solids'.
    std::vector<std::pair<std::uint64_t, size_t>> byKey;
    std::vector<ContactPoint> points, flipped;
};

}  // namespace skidline::physics
