/*
 * Owns the tree of scene objects and drives the life of their components, from creation to the
 * last callback. Objects hang below three roots: the scene, those kept across scenes, and the
 * prototypes that templates are built into. A change of activity first updates the flags of a
 * whole subtree and only then calls the components, so callbacks see a consistent tree. New
 * components wait in `unstarted` until `StartNewComponents` puts them on the step and frame lists.
 * Destruction has two steps as well: dooming only marks and queues, and `DestroyDoomed` says
 * farewell and frees.
 */
#include "engine/scene/scene_graph.h"

#include "engine/scene/find.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace skidline {
namespace {

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    // The item must be among these owners, as the result of the search is used unchecked. Whoever
    // drops the returned pointer destroys the item.
    const auto place = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
    auto taken = std::move(*place);
    owners.erase(place);
    return taken;
}

}  // namespace

SceneGraph& SceneGraph::Current() {
    return World::Current().Local<SceneGraph>();
}

SceneGraph::SceneGraph() {
    // The roots have no parent to take their activity from, so it is set by hand. `prototypes` is
    // not switched on here.
    persistent.activeInHierarchy = scene.activeInHierarchy = true;
}

SceneObject& SceneGraph::Create(std::string name, SceneObject* parent) {
    SceneObject& owner = parent ? *parent : scene;
    SceneObject& object = *owner.children.emplace_back(new SceneObject(std::move(name), &owner));
    object.siblingIndex = static_cast<std::uint32_t>(owner.children.size() - 1);
    object.layer = owner.layer;
    object.activeInHierarchy = owner.activeInHierarchy;
    // Under a doomed owner the newcomer is doomed too, but not queued, since it goes when the
    // owner does.
    object.doomed = owner.doomed;
    return object;
}

SceneObject& SceneGraph::Construct(const Template& source, SceneObject* parent) {
    SceneObject& root = Create(source.Name(), parent);
    root.origin = source;
    root.underConstruction = true;
    // Holds back `OnCreate` and `OnEnable` while the recipe adds and wires parts. `Finish` then
    // wakes them all together.
    root.activeInHierarchy = false;
    try {
        source.Contents().recipe(root);
    } catch (...) {
        // A half-built object is queued for destruction like any other, and the caller still gets
        // the exception.
        Doom(root);
        throw;
    }
    return root;
}

SceneObject& SceneGraph::Finish(SceneObject& constructed) {
    constructed.underConstruction = false;
    Refresh(constructed);
    return constructed;
}

SceneObject& SceneGraph::PrototypeOf(const Template& source) {
    // One prototype for each name, built on first demand and again if the old one is gone.
    // Templates of the same name therefore share it.
    Ref<SceneObject>& prototype = prototypesByName[source.Name()];
    if (!prototype) prototype = Finish(Construct(source, &prototypes));
    return *prototype;
}

void SceneGraph::Adopt(Component& component) {
    // Remembers for each class which type indexes it belongs in, so `matches` runs only for the
    // first component of a class.
    const auto [entry, isNewType] = indexesFor.try_emplace(typeid(component));
    if (isNewType) {
        for (auto& [type, index] : indexes) {
            if (index.matches(component)) entry->second.push_back(&index);
        }
    }
    for (TypeIndex* index : entry->second) {
        ComponentList& members = index->members;
        // Entries of destroyed components are swept out only when the list is full, just before it
        // would have to grow. Adding thus stays cheap, and dead entries cannot pile up.
        if (members.size() == members.capacity()) std::erase(members, nullptr);
        members.emplace_back(component);
    }
    Refresh(component);
}

void SceneGraph::Move(SceneObject& object, SceneObject* newParent) {
    SceneObject& owner = newParent ? *newParent : scene;
    if (object.doomed) doomedObjects.emplace_back(object);  // It may be leaving the ancestor that doomed it.
    owner.children.push_back(TakeOut(object.parent->children, object));
    // The siblings behind the object have moved up one place. This must come before `parent`
    // changes, or the wrong list would be renumbered.
    object.parent->RenumberChildren();
    object.parent = &owner;
    object.siblingIndex = static_cast<std::uint32_t>(owner.children.size() - 1);
    object.InvalidatePose();
    if (owner.doomed) MarkDoomed(object);
}

void SceneGraph::KeepAcrossScenes(SceneObject& object) {
    // `Move` leaves activity alone, so it is brought up to date afterwards.
    Move(object, &persistent);
    Refresh(object);
}

void SceneGraph::UpdateActivity(SceneObject& object, ComponentList& changed) {
    const bool isActive = object.active && !object.underConstruction && object.parent->activeInHierarchy;
    // Nothing below can have changed either, so the walk stops here. Parents are handled before
    // children, as each child reads its parent's new flag.
    if (isActive == object.activeInHierarchy) return;
    object.activeInHierarchy = isActive;
    for (const auto& component : object.components) {
        if (!isActive) component->StopAllSequences();
        // Only noted here. Calling now would let a callback see a tree that is half switched over.
        changed.emplace_back(*component);
    }
    for (const auto& child : object.children) UpdateActivity(*child, changed);
}

void SceneGraph::Refresh(SceneObject& object) {
    ComponentList changed;
    UpdateActivity(object, changed);
    // Two passes, so that everything activated together has had its `OnCreate` before the first
    // `OnEnable`.
    for (Component* component : changed) Wake(*component);
    for (Component* component : changed) Refresh(*component);
}

void SceneGraph::Wake(Component& component) {
    if (component.created || component.doomed || !component.object->activeInHierarchy) return;
    // Set before the call, so that an `OnCreate` which leads back here does not run twice.
    component.created = true;
    Call(component, &Component::OnCreate);
}

void SceneGraph::Refresh(Component& component) {
    Wake(component);
    const bool shouldRun = component.enabled && component.object->activeInHierarchy && !component.doomed;
    if (shouldRun == component.running) return;
    component.running = shouldRun;
    // May queue a component twice if it is switched off and on before it starts.
    // `StartNewComponents` skips the second entry.
    if (shouldRun && !component.started) unstarted.emplace_back(component);
    Call(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void SceneGraph::MarkDoomed(SceneObject& object) {
    object.doomed = true;
    for (const auto& component : object.components) component->doomed = true;
    for (const auto& child : object.children) MarkDoomed(*child);
}

void SceneGraph::Doom(SceneObject& object) {
    if (object.doomed) return;
    MarkDoomed(object);
    // Only the top of the subtree is queued, as freeing it frees everything below.
    doomedObjects.emplace_back(object);
}

void SceneGraph::Doom(Component& component) {
    if (component.doomed) return;
    component.doomed = true;
    doomedComponents.emplace_back(component);
}

void SceneGraph::DoomLater(SceneObject& object, float seconds) {
    deadlines.push_back({object, Time::Now() + seconds});
}

void SceneGraph::Retire(Component& component) {
    // Each flag is cleared as it is read, so a component reached both by itself and through its
    // object gets each farewell only once.
    if (std::exchange(component.running, false)) Call(component, &Component::OnDisable);
    if (std::exchange(component.created, false)) Call(component, &Component::OnDestroy);
}

void SceneGraph::DestroyDoomed() {
    std::erase_if(deadlines, [this](const Deadline& deadline) {
        // The entry stays until the object is really gone and is dropped on a later call. Dooming
        // an object twice does nothing.
        if (deadline.object && deadline.time <= Time::Now()) Doom(*deadline.object);
        return !deadline.object;
    });

    // The farewell callbacks may doom further objects.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // Taken out whole, so that whatever the callbacks doom lands in fresh queues and gets its
        // own round.
        const auto objects = std::exchange(doomedObjects, {});
        const auto components = std::exchange(doomedComponents, {});
        // Left empty rather than erased, as this may run within a walk of one of them.
        for (CallList* list : {&fixedStepList, &frameList, &lateFrameList}) {
            for (Component*& component : *list) {
                if (component && component->doomed) component = nullptr;
            }
        }

        // All farewells come before anything is freed, so that callbacks can still reach whatever
        // is going with them.
        for (Component* component : components) {
            if (component) Retire(*component);
        }
        for (SceneObject* object : objects) {
            if (!object) continue;
            for (Component* component : object->AllComponents(Include::Inactive)) Retire(*component);
        }
        for (Component* component : components) {
            if (!component) continue;
            SceneObject& owner = *component->object;
            TakeOut(owner.components, *component);
            owner.contactListeners = {};  // The others have moved up.
        }
        for (SceneObject* object : objects) {
            // Freeing an earlier entry may have taken this one along, as its descendant or as the
            // same object queued twice.
            if (!object) continue;
            SceneObject& owner = *object->parent;
            TakeOut(owner.children, *object);
            owner.RenumberChildren();
        }
    }
}

void SceneGraph::DoomChildren(SceneObject& root) {
    for (const auto& child : root.children) Doom(*child);
}

void SceneGraph::ReplaceScene(const std::function<void()>& build) {
    DoomChildren(scene);
    // The old scene is gone completely before the new one is built, so the two never coexist.
    DestroyDoomed();
    for (auto& [type, index] : indexes) std::erase(index.members, nullptr);

    // Keeps everything that `build` creates asleep until the whole scene stands. The components
    // then wake in two passes, as in `Refresh`.
    scene.activeInHierarchy = false;
    Guarded("building a scene", build);
    scene.activeInHierarchy = true;

    ComponentList built;
    for (const auto& object : scene.children) UpdateActivity(*object, built);
    for (Component* component : built) Wake(*component);
    for (Component* component : built) Refresh(*component);
}

void SceneGraph::DestroyEverything() {
    // The scene goes first, so its farewells can still use the persistent objects, and theirs the
    // prototypes.
    for (SceneObject* root : {&scene, &persistent, &prototypes}) {
        DoomChildren(*root);
        DestroyDoomed();
    }
}

void SceneGraph::StartNewComponents() {
    for (size_t i = 0; i < unstarted.size(); ++i) {  // An `OnStart` may add to the list.
        Component* component = unstarted[i];
        // A component that was switched off before its start is dropped here. `Refresh` queues it
        // again when it is next enabled.
        if (!component || component->started || !component->IsActiveAndEnabled()) continue;
        component->started = true;
        // Components join the lists only here, so none gets a step or frame callback before its
        // turn to start.
        for (CallList* list : {&fixedStepList, &frameList, &lateFrameList}) list->emplace_back(component);
        Call(*component, &Component::OnStart);
    }
    unstarted.clear();
}

template <void (Component::*callback)()>
void SceneGraph::CallEach(CallList& list, std::uint16_t flag) {
    // A component leaves the list when it is doomed, or once its call has shown that it does not override it.
    // Most of the time none does, and the list is not walked a second time.
    bool prune = false;
    // Destruction empties entries without moving them, so it may happen during this walk. Starting
    // components may not, since it makes the lists grow.
    for (Component* component : list) {
        if (!component) {
            prune = true;
            continue;
        }
        // A disabled component keeps its place in the list and is merely passed over.
        if (component->IsActiveAndEnabled()) Call(*component, callback);
        prune |= (component->unusedCallbacks & flag) != 0;  // Nothing is freed before the frame's end.
    }
    if (!prune) return;
    std::erase_if(list,
                  [flag](Component* component) { return !component || component->unusedCallbacks & flag; });
}

void SceneGraph::CallFixedStep() {
    CallEach<&Component::OnFixedStep>(fixedStepList, Component::kOnFixedStep);
}

void SceneGraph::CallFrame() {
    CallEach<&Component::OnFrame>(frameList, Component::kOnFrame);
}

void SceneGraph::CallLateFrame() {
    CallEach<&Component::OnLateFrame>(lateFrameList, Component::kOnLateFrame);
}

void SceneGraph::CallFocus(bool hasFocus) {
    for (SceneObject* root : {&persistent, &scene}) {
        for (Component* component : root->AllComponents(Include::Active)) {
            if (component->IsActiveAndEnabled()) Call(*component, &Component::OnFocus, hasFocus);
        }
    }
}

const std::vector<Ref<Component>>& SceneGraph::ComponentsOfType(const std::type_info& type,
                                                                bool (*matches)(Component&)) {
    // The first request for a type creates its index and fills it from the tree, and `Adopt` keeps
    // it up to date from then on. The list may hold inactive components and empty entries, which
    // callers must skip. `find.h` keeps its address, so an index must stay where it is.
    const auto [entry, isNew] = indexes.try_emplace(type, TypeIndex{matches, {}});
    if (isNew) {
        // The remembered lists lack the new index, so each class is matched afresh at its next
        // `Adopt`.
        indexesFor.clear();
        // Whether a component belongs depends on its class alone, and the scenes hold thousands of components
        // of a hundred or so classes: each class is matched once, as `Adopt` does.
        std::unordered_map<const std::type_info*, bool> classBelongs;
        for (SceneObject* root : {&persistent, &scene}) {
            for (Component* component : root->AllComponents(Include::Inactive)) {
                const auto [known, isNewClass] = classBelongs.try_emplace(&typeid(*component));
                if (isNewClass) known->second = matches(*component);
                if (known->second) entry->second.members.emplace_back(component);
            }
        }
    }
    return entry->second.members;
}

std::vector<SceneObject*> SceneGraph::TopLevelObjects() const {
    std::vector<SceneObject*> objects;
    for (const SceneObject* root : {&persistent, &scene}) {
        for (const auto& object : root->children) objects.push_back(object.get());
    }
    return objects;
}

const std::vector<Ref<Component>>& detail::ComponentsOfType(const std::type_info& type,
                                                            bool (*matches)(Component&)) {
    return SceneGraph::Current().ComponentsOfType(type, matches);
}

std::vector<SceneObject*> TopLevelObjects() {
    return SceneGraph::Current().TopLevelObjects();
}

}  // namespace skidline
