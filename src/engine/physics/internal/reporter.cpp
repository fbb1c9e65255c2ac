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
    return shape && shape->body ? &shape->body->state.Object() : nullptr;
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

Reporter::Touch::Touch(const Pair& pair, std::uint64_t key)
    : key(key), a(pair.a->collider), b(pair.b->collider) {}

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
    for (const auto& [key, index] : byKey) {
        if (index < triggers) {
            Touch& touch = current.emplace_back(pairs.triggers[index], key);
            touch.isTrigger = touch.touching = true;
        } else {
            const Pair& pair = pairs.solids[index - triggers];
            RecordSolid(pair, key, std::span(pairs.contacts).subspan(pair.firstContact, pair.contactCount));
        }
    }

    // The last step's touches are in key order up to its dormant ones, which follow. So are this step's,
    // whose dormant ones are appended after the search.
    const size_t found = current.size(), searchedBefore = std::exchange(searched, found);
    size_t now = 0;
    for (size_t i = 0; i < previous.size(); ++i) {
        Touch& before = previous[i];
        if (i < searchedBefore) {
            while (now < found && current[now].key < before.key) ++now;
        } else {
            const auto search = std::span(current).first(found);
            now = std::ranges::lower_bound(search, before.key, {}, &Touch::key) - search.begin();
        }
        if (now < found && current[now].key == before.key) {
            Continue(before, current[now]);
        } else if (before.touching && before.a && before.b) {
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

void Reporter::RecordSolid(const Pair& pair, std::uint64_t key, std::span<const Contact> contacts) {
    Touch& touch = current.emplace_back(pair, key);
    touch.relativeVelocity = pair.relativeVelocity;
    touch.firstPoint = points.size();
    for (const Contact& contact : contacts) {
        if (contact.gap > kSkin && contact.impulse <= 0) continue;
        touch.touching |= contact.gap <= kSkin;
        touch.impulse += contact.normal * contact.impulse;
        points.push_back({contact.point, contact.normal, contact.normal * contact.impulse});
        if (contact.impulse > glm::length(points[touch.firstPoint].impulse)) {
            std::swap(points[touch.firstPoint], points.back());
        }
    }
    touch.pointCount = points.size() - touch.firstPoint;
    if (touch.pointCount == 0) current.pop_back();
}

void Reporter::Continue(const Touch& before, Touch& now) {
    now.isNew = !before.touching;
    now.touching = true;
    if (before.touching || now.isTrigger) return;

    // A fast crash is braked over two steps: one closes the gap, the next stops it. It is reported as one.
    const float side = before.a.Get() == now.a.Get() ? 1 : -1;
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
