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
        Touch(std::uint64_t key, Ref<Collider> a, Ref<Collider> b)
            : key(key), a(std::move(a)), b(std::move(b)) {}

        std::uint64_t key = 0;
        Ref<Collider> a, b;
        bool isTrigger = false;
        bool touching = false;  ///< False while they are only about to touch.
        bool isNew = true;
        bool dormant = false;
        bool continued = false;  ///< A touch of the next step has taken its place.
        bool sameSide = false;   ///< Whether that touch has the colliders in the same order.
        Vec3 relativeVelocity, impulse;
        size_t firstPoint = 0, pointCount = 0;
    };

    /// Each records the pair's touch, if it has one, continuing `before`, last step's touch of the pair.
    void RecordTrigger(const Pair& pair, std::uint64_t key, Touch* before);
    void RecordSolid(const Pair& pair, std::uint64_t key, std::span<const Contact> contacts, Touch* before);
    /// Appends the pair's touch, which takes over the references of `before`.
    Touch& Add(const Pair& pair, std::uint64_t key, Touch* before);
    void Continue(Touch& before, Touch& now, bool sameSide);
    void Send(const Touch& touch, ContactCalls::Stage stage);

    std::vector<Touch> current, previous, ended;
    /// How many of `current` this step's search found; they come first, in key order.
    size_t searched = 0;
    /// This step's pairs' keys, each of one pair, and their places: the triggers' first, then the solids'.
    std::vector<std::pair<std::uint64_t, size_t>> byKey;
    std::vector<ContactPoint> points, flipped;
};

}  // namespace skidline::physics
