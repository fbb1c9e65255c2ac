#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace skidline {

namespace detail {
const std::vector<Ref<Component>>& ComponentsOfType(const std::type_info& type, bool (*matches)(Component&));

/// Found by the type once in each world, and from then on through the world's own slot for it: the
/// interface, the cameras and the effects look theirs up every frame.
template <class T>
const std::vector<Ref<Component>>& ComponentsOfType() {
    struct Known {
        const std::vector<Ref<Component>>* members = nullptr;
    };
    Known& known = World::Current().Local<Known>();
    if (!known.members) {
        known.members =
            &ComponentsOfType(typeid(T), [](Component& each) { return ComponentAs<T>(&each) != nullptr; });
    }
    return *known.members;
}

inline bool IsFindable(const Component* component) {
    return component && component->Object().IsActiveInHierarchy() && !component->IsBeingDestroyed();
}
}  // namespace detail

/// The first `T` on an active object, or null. Indexed by type, so cheap enough for every frame.
template <class T>
T* Find() {
    for (Component* component : detail::ComponentsOfType<T>()) {
        if (detail::IsFindable(component)) return static_cast<T*>(component);
    }
    return nullptr;
}

/// Calls `each` with every `T` on an active object, enabled or not, without building a list: for the lists of
/// hundreds that the interface walks every frame. `each` must not add components, nor activate or deactivate
/// anything.
template <class T, class Each>
void ForEachFound(Each each) {
    const std::vector<Ref<Component>>& members = detail::ComponentsOfType<T>();
    for (size_t i = 0; i < members.size(); ++i) {  // Not by iterator, which an addition would leave dangling.
        Component* component = members[i];
        if (detail::IsFindable(component)) each(*static_cast<T*>(component));
    }
}

/// Every `T` on an active object, enabled or not, in place of what `found` held: for one who lists them every
/// frame or step and keeps the list, which then rarely needs room.
template <class T>
void FindAll(std::vector<T*>& found) {
    found.clear();
    ForEachFound<T>([&](T& each) { found.push_back(&each); });
}

/// Every `T` on an active object, enabled or not.
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> found;
    // Nearly all are findable; the interface lists hundreds every frame.
    found.reserve(detail::ComponentsOfType<T>().size());
    FindAll(found);
    return found;
}

/// The objects without a parent: those that survive scene loads, then the scene's own.
std::vector<SceneObject*> TopLevelObjects();

}  // namespace skidline
