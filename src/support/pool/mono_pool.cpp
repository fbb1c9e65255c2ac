/*
 * Lends out copies of a template and keeps returned ones for reuse. Idle copies are listed by
 * origin in state that belongs to the world, and their objects wait under one root. Pop notes the
 * origin in the copy, and Return finds the list by it.
 */
#include "support/pool/mono_pool.h"

#include <map>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace skidline {
namespace {

struct Pools {
    Pools() { KeepAcrossScenes(*_poolParent); }

    std::map<const PoolableMono*, std::vector<Ref<PoolableMono>>> _pools;
    Ref<SceneObject> _poolParent = SceneObject::Create("MonoPoolRoot");
};

}  // namespace

PoolableMono& PoolableMono::Pop() {
    // Popping from a copy draws on its origin's pool, so that copies do not start pools of their
    // own.
    PoolableMono& origin = _origin ? *_origin : *this;
    PoolableMono& copy = MonoPool::Get(origin);
    copy._origin = origin;
    return copy;
}

void PoolableMono::Return() {
    MonoPool::Return(_origin, *this);
}

bool PoolableMono::EqualsOrigin(const PoolableMono& other) const {
    return (_origin ? _origin.Get() : this) == (other._origin ? other._origin.Get() : &other);
}

PoolableMono& MonoPool::Take(PoolableMono& origin) {
    // The first take creates the list for this origin; Return ignores items whose origin has none.
    auto& idle = World::Current().Local<Pools>()._pools[&origin];
    PoolableMono& copy =
        idle.empty() ? Instantiate(origin.Object().Origin()).Require<PoolableMono>() : *idle.back();
    // The reference is to the component, not to the list entry, so it outlasts the removal.
    if (!idle.empty()) idle.pop_back();
    copy.Object().SetActive(true);
    copy.inPool = false;
    return copy;
}

void MonoPool::Return(const PoolableMono* origin, PoolableMono& item) {
    Pools& pools = World::Current().Local<Pools>();
    const auto idle = pools._pools.find(origin);
    if (idle == pools._pools.end()) return;
    // A second entry for the same item would let two users hold it at once.
    if (item.inPool)
        return Log::Error("[MonoPool] Попытка повторного возврата в пул. Объект: {}", item.Object().name);

    // Clear runs while the object is still active and under its user's parent.
    item.Clear();
    item.Object().SetActive(false);
    item.inPool = true;
    item.Object().SetParent(pools._poolParent, Keep::LocalPose);
    idle->second.emplace_back(item);
}

}  // namespace skidline
