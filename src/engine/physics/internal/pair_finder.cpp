#include "engine/physics/internal/pair_finder.h"

namespace skidline::physics {
namespace {

bool IsDynamic(const Shape& shape) {
    return shape.body && !shape.body->state.isKinematic;
}

Vec3 RelativeMotion(const Shape& a, const Shape& b) {
    return a.body->Motion() - (b.body ? b.body->Motion() : Vec3());
}

}  // namespace

void PairFinder::Clear() {
    solids.clear();
    contacts.clear();
    triggers.clear();
}

bool PairFinder::MayMeet(const Shape& a, const Shape& b) const {
    return a.reach.Overlaps(b.reach) && layers.Meet(a.Layer(), b.Layer()) &&
           a.collider.IsActiveAndEnabled() && b.collider.IsActiveAndEnabled();
}

void PairFinder::AddBetween(Body& a, Body& b) {
    const size_t before = solids.size();
    for (Shape* shapeA : a.shapes) {
        if (!shapeA->reach.Overlaps(b.reach)) continue;
        for (Shape* shapeB : b.shapes) {
            if (MayMeet(*shapeA, *shapeB)) Add(*shapeA, *shapeB);
        }
    }
    if (solids.size() == before) return;
    a.Wake();
    b.Wake();
}

void PairFinder::AddAgainstStatic(Body& body, Shape& fixed) {
    gatheredFrom = nullptr;
    for (Shape* shape : body.shapes) {
        if (!IsApartFromMesh(*shape, fixed) && MayMeet(*shape, fixed)) Add(*shape, fixed);
    }
}

bool PairFinder::IsApartFromMesh(const Shape& shape, const Shape& mesh) const {
    return gatheredFrom == &mesh && nearby.empty() && !shape.collider.isTrigger && !mesh.collider.isTrigger;
}

void PairFinder::Add(Shape& a, Shape& b) {
    if (a.collider.isTrigger || b.collider.isTrigger) return triggers.push_back({&a, &b});
    // A level's meshes spread wide, so a body's reach often meets a mesh's bounds far from all of its
    // triangles; such a pair gives no contact, and is spared the rest.
    if (b.triangles && TrianglesNear(*a.body, b).empty()) return;

    Pair pair{&a, &b, contacts.size()};
    pair.movesA = IsDynamic(a) && !layers.Yields(b.Layer(), a.Layer());
    pair.movesB = IsDynamic(b) && !layers.Yields(a.Layer(), b.Layer());
    if (!pair.movesA && !pair.movesB) return;

    const Vec3 motion = RelativeMotion(a, b);
    const float margin = kSkin + a.body->spinReach + (b.body ? b.body->spinReach : 0);
    if (b.triangles)
        FindTriangleContacts(a.convex, a.reach, TrianglesNear(*a.body, b), motion, margin, contacts);
    else
        FindContacts(a.convex, b.convex, motion, margin, contacts);
    // Most pairs have no more than four, and are spared the call.
    if (contacts.size() - pair.firstContact > 4) KeepFourOf(contacts, pair.firstContact);

    pair.contactCount = contacts.size() - pair.firstContact;
    pair.relativeVelocity = (b.body ? b.body->state.velocity : Vec3()) - a.body->state.velocity;
    if (pair.contactCount > 0) solids.push_back(pair);
}

const std::vector<const Convex*>& PairFinder::TrianglesNear(Body& body, const Shape& mesh) {
    if (gatheredFrom != &mesh) {
        nearby.clear();
        mesh.triangles->Collect(body.reach, nearby, body.NearOf(*mesh.triangles));
    }
    gatheredFrom = &mesh;
    return nearby;
}

void PairFinder::GatherTriangles(const Shape& mesh, const Aabb& box) {
    nearby.clear();
    mesh.triangles->Collect(box, nearby);
    gatheredFrom = nullptr;
}

bool PairFinder::Overlaps(const Convex& probe, const Shape& shape, Vec3 motion) {
    const Aabb swept = probe.bounds.Swept(motion);
    if (!swept.Overlaps(shape.convex.bounds)) return false;
    if (!shape.triangles) return OverlapAlong(probe, shape.convex, motion);
    GatherTriangles(shape, swept);
    return std::ranges::any_of(nearby, [&](const Convex* each) {
        return swept.Overlaps(each->bounds) && OverlapAlong(probe, *each, motion);
    });
}

void PairFinder::ConfirmTriggers() {
    std::erase_if(triggers, [this](const Pair& pair) {
        // A kinematic body has made its move already, so it is swept back to where it came from.
        const auto sweep = [](const Body* body) {
            return !body ? Vec3() : body->state.isKinematic ? -body->Motion() : body->Motion();
        };
        // A trigger's box was placed only as far as its reach needed.
        pair.a->Place();
        pair.b->Place();
        return !Overlaps(pair.a->convex, *pair.b, sweep(pair.a->body) - sweep(pair.b->body));
    });
}

}  // namespace skidline::physics
