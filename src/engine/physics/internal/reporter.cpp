#include "engine/physics/internal/reporter.h"

#include "engine/physics/internal/simulation.h"

namespace skidline::physics {
namespace {

using Stage = ContactCalls::Stage;

std::uint64_t KeyOf(const Shape& a, const Shape& b) {
    return std::uint64_t{std::min(a.id, b.id)} << 32 | std::max(a.id, b.id);
}

std::uint64_t KeyOf(const Pair& pair) {
    return KeyOf(*pair.a, *pair.b);
}

bool IsAtRest(const Shape* shape) {
    return shape && (!shape->body || shape->body->asleep);
}

SceneObject* BodyObjectOf(const Collider& collider) {
    const Shape* shape = Simulation::ShapeOf(collider);
    return shape && shape->body ? &shape->body->object : nullptr;
}

template <class Report>
void SendToOwners(Collider& collider, Stage stage, Report& report) {
    SceneObject* bodyObject = BodyObjectOf(collider);
    ContactCalls::Send(collider.Object(), stage, report);
    if (bodyObject && bodyObject != &collider.Object()) ContactCalls::Send(*bodyObject, stage, report);
}

bool OwnersMayWant(const Collider& collider, Stage stage) {
    const SceneObject* bodyObject = BodyObjectOf(collider);
    return ContactCalls::MayWant(collider.Object(), stage) ||
           (bodyObject && ContactCalls::MayWant(*bodyObject, stage));
}

}  // namespace

void Reporter::Record(const PairFinder& pairs) {
    previous.swap(current);
    current.clear();
    ended.clear();
    points.clear();
    // A touch is large and slow to move, so the pairs' keys are sorted instead, and each touch is made in its
    // place. The triggers are numbered first, then the solids.
    const size_t triggers = pairs.triggers.size();
    byKey.clear();
    for (size_t i = 0; i < triggers; ++i) byKey.emplace_back(KeyOf(pairs.triggers[i]), i);
    for (size_t i = 0; i < pairs.solids.size(); ++i) byKey.emplace_back(KeyOf(pairs.solids[i]), triggers + i);
    std::ranges::sort(byKey);

    // The last step's touches are in key order up to its dormant ones, which follow. So are this step's,
    // whose dormant ones are appended after the search. The two searches are walked together, so that a touch
    // found again is continued as it is made.
    const size_t searchedBefore = searched;
    size_t last = 0;
    for (const auto& [key, index] : byKey) {
        while (last < searchedBefore && previous[last].key < key) ++last;
        Touch* before = last < searchedBefore && previous[last].key == key ? &previous[last] : nullptr;
        if (index < triggers) {
            RecordTrigger(pairs.triggers[index], key, before);
        } else {
            const Pair& pair = pairs.solids[index - triggers];
            RecordSolid(pair, key, std::span(pairs.contacts).subspan(pair.firstContact, pair.contactCount),
                        before);
        }
    }

    const size_t found = searched = current.size();
    for (size_t i = 0; i < previous.size(); ++i) {
        Touch& before = previous[i];
        if (before.continued) continue;
        if (i >= searchedBefore) {
            const auto search = std::span(current).first(found);
            const size_t now = std::ranges::lower_bound(search, before.key, {}, &Touch::key) - search.begin();
            if (now < found && current[now].key == before.key) {
                Continue(before, current[now], before.a.Get() == current[now].a.Get());
                continue;
            }
        }
        if (before.touching && before.a && before.b) {
            // Sleepers are not searched, so what they touched they still touch.
            const Shape *a = Simulation::ShapeOf(*before.a), *b = Simulation::ShapeOf(*before.b);
            before.dormant =
                IsAtRest(a) && IsAtRest(b) && (a->body || b->body) && KeyOf(*a, *b) == before.key;
            before.isNew = false;
            before.pointCount = 0;
            (before.dormant ? current : ended).push_back(std::move(before));
        }
    }
}

Reporter::Touch& Reporter::Add(const Pair& pair, std::uint64_t key, Touch* before) {
    if (!before) return current.emplace_back(key, pair.a->collider, pair.b->collider);
    // Its key is of the same two shapes, so of the same colliders, still alive; perhaps the other way round.
    // Taking over the references spares counting their holders up for the new touch and down for the old.
    before->sameSide = before->a.Get() == &pair.a->collider;
    Ref<Collider>& first = before->sameSide ? before->a : before->b;
    Ref<Collider>& second = before->sameSide ? before->b : before->a;
    return current.emplace_back(key, std::move(first), std::move(second));
}

void Reporter::RecordTrigger(const Pair& pair, std::uint64_t key, Touch* before) {
    Touch& touch = Add(pair, key, before);
    touch.isTrigger = touch.touching = true;
    if (before) Continue(*before, touch, before->sameSide);
}

void Reporter::RecordSolid(const Pair& pair, std::uint64_t key, std::span<const Contact> contacts,
                           Touch* before) {
    // The points are gathered first, as a pair without any has no touch, and its touch of the last step
    // then ends.
    const size_t firstPoint = points.size();
    bool touching = false;
    Vec3 impulse;
    // The strongest point comes first. Its strength is worked out again only when another point takes its
    // place: a square root for each contact would wait on each one's impulse.
    float strongest = 0;
    for (const Contact& contact : contacts) {
        if (contact.gap > kSkin && contact.impulse <= 0) continue;
        touching |= contact.gap <= kSkin;
        impulse += contact.normal * contact.impulse;
        points.push_back({contact.point, contact.normal, contact.normal * contact.impulse});
        if (points.size() == firstPoint + 1) strongest = glm::length(points.back().impulse);
        if (contact.impulse > strongest) {
            std::swap(points[firstPoint], points.back());
            strongest = glm::length(points[firstPoint].impulse);
        }
    }
    if (points.size() == firstPoint) return;

    Touch& touch = Add(pair, key, before);
    touch.touching = touching;
    touch.relativeVelocity = pair.relativeVelocity;
    touch.impulse = impulse;
    touch.firstPoint = firstPoint;
    touch.pointCount = points.size() - firstPoint;
    if (before) Continue(*before, touch, before->sameSide);
}

void Reporter::Continue(Touch& before, Touch& now, bool sameSide) {
    before.continued = true;
    now.isNew = !before.touching;
    now.touching = true;
    if (before.touching || now.isTrigger) return;

    // A fast crash is braked over two steps: one closes the gap, the next stops it. It is reported as one.
    const float side = sameSide ? 1 : -1;
    now.relativeVelocity = before.relativeVelocity * side;
    now.impulse += before.impulse * side;
    points[now.firstPoint].impulse += before.impulse * side;
}

void Reporter::Send() {
    for (const Touch& touch : ended) Send(touch, Stage::Exit);
    for (const bool triggers : {true, false}) {
        for (Touch& touch : current) {
            if (touch.isTrigger != triggers || !touch.touching || (touch.dormant && !triggers)) continue;
            if (touch.a->IsActiveAndEnabled() && touch.b->IsActiveAndEnabled()) {
                Send(touch, touch.isNew ? Stage::Enter : Stage::Stay);
            } else if (touch.isNew) {
                touch.touching = false;  // An earlier call switched it off: no enter, so no exit.
            }
        }
    }
}

void Reporter::Send(const Touch& touch, Stage stage) {
    Collider &a = *touch.a, &b = *touch.b;
    if (touch.isTrigger) {
        SendToOwners(a, stage, b);
        SendToOwners(b, stage, a);
        return;
    }
    std::span<const ContactPoint> own;
    if (touch.pointCount > 0) own = std::span(points).subspan(touch.firstPoint, touch.pointCount);
    const Collision forA{&a, &b, touch.relativeVelocity, touch.impulse, own};
    SendToOwners(a, stage, forA);
    // Most touches are on the track, which wants none of them: spare it the flipped copy.
    if (!OwnersMayWant(b, stage)) return;

    flipped.resize(own.size());
    std::ranges::transform(own, flipped.begin(), [](const ContactPoint& point) {
        return ContactPoint{point.point, -point.normal, -point.impulse};
    });
    const Collision forB{&b, &a, -touch.relativeVelocity, -touch.impulse, flipped};
    SendToOwners(b, stage, forB);
}

}  // namespace skidline::physics
