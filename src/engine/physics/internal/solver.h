#pragma once

#include <memory>
#include <span>

#include "engine/physics/internal/link.h"
#include "engine/physics/internal/pair_finder.h"

namespace skidline::physics {

/// Hands a step's bodies, contacts and joints to Bullet, and moves the bodies by the result.
///
/// Bullet keeps nothing from step to step, so a body's mass, centre and colliders can change for free.
class Solver {
public:
    Solver();
    ~Solver();

    /// `bodies` are those awake, each at its `index`.
    void Advance(std::span<Body* const> bodies, PairFinder& pairs, std::span<const Link> links);

private:
    struct Bullet;
    std::unique_ptr<Bullet> bullet;
};

}  // namespace skidline::physics
