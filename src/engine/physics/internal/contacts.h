#pragma once

#include <span>
#include <vector>

#include "engine/physics/internal/convex.h"

// Contacts look one step ahead: a surface that a shape is about to reach gives a contact with a gap, and the
// solver lets that gap close but no more. So nothing tunnels, at any speed.
//
// Bullet's own contacts take the direction of least overlap at present, which at a seam between two road
// triangles or wall pieces may point straight back along the road. These take, of the directions that part
// the shapes now, the one that hinders the coming motion least, so a seam is never felt.
namespace skidline::physics {

struct Contact {
    Vec3 point;         ///< On the first shape.
    Vec3 normal;        ///< From the second shape toward the first.
    float gap = 0;      ///< Negative when they overlap.
    float impulse = 0;  ///< Filled in by the solver.
};

/// Appends the contacts of `a`, which moves by `motion` relative to `b` in this step, and whose turning
/// may bring it `margin` nearer.
void FindContacts(const Convex& a, const Convex& b, Vec3 motion, float margin, std::vector<Contact>& found);
/// As `FindContacts` for `shape` and each of the triangles whose bounds meet its `reach`, in turn. A ball
/// over a seam touches both triangles in the same way, so of a ball's contacts along the same normal only one
/// is kept.
void FindTriangleContacts(const Convex& shape, const Aabb& reach, std::span<const Convex* const> triangles,
                          Vec3 motion, float margin, std::vector<Contact>& found);

/// Cuts a pair's contacts from `first` on down to the four that hold it best: the deepest, then those that
/// spread widest around it. A box across several road triangles gives four for each, which the solver would
/// otherwise weigh against one another at length for the same hold.
void KeepFourOf(std::vector<Contact>& contacts, size_t first);

/// Whether the shapes overlap anywhere along the motion. Edges that pass closely may count.
bool OverlapAlong(const Convex& a, const Convex& b, Vec3 motion = {});

}  // namespace skidline::physics
