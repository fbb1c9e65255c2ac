#pragma once

#include <functional>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/base/errors.h"
#include "engine/scene/scene_object.h"

namespace skidline {

/// Owns a world's objects and drives their components through their life cycle. Internal to the engine.
class SceneGraph {
public:
    static SceneGraph& Current();
    SceneGraph();

    template <class Callback, class... Args>
    static void Call(Component& component, Callback callback, Args&... args) {
        try {
            (component.*callback)(args...);
        } catch (...) {
            LogCurrentException(component.Describe());
        }
    }

    SceneObject& Create(std::string name, SceneObject* parent);
    /// Runs the recipe; the tree stays dormant until `Finish`.
    SceneObject& Construct(const Template& source, SceneObject* parent);
    SceneObject& Finish(SceneObject& constructed);
    SceneObject& PrototypeOf(const Template& source);
    void Adopt(Component& component);

    void Move(SceneObject& object, SceneObject* newParent);
    void KeepAcrossScenes(SceneObject& object);
    /// Makes the calls that a change of an active or enabled flag, or of a parent, has made due.
    void Refresh(SceneObject& object);
    void Refresh(Component& component);

    void Doom(SceneObject& object);
    void Doom(Component& component);
    void DoomLater(SceneObject& object, float seconds);
    void DestroyDoomed();

    /// Destroys the scene, runs `build`, and then activates all that it made at once.
    void ReplaceScene(const std::function<void()>& build);
    void DestroyEverything();

    void StartNewComponents();
    void CallFixedStep();
    void CallFrame();
    void CallLateFrame();
    void CallFocus(bool hasFocus);

    const std::vector<Ref<Component>>& ComponentsOfType(const std::type_info& type,
                                                        bool (*matches)(Component&));
    std::vector<SceneObject*> TopLevelObjects() const;

private:
    using ComponentList = std::vector<Ref<Component>>;
    struct TypeIndex {
        bool (*matches)(Component&);
        ComponentList members;
    };
    struct Deadline {
        Ref<SceneObject> object;
        double time;
    };

    /// Who gets a callback of every step or frame, in the order in which they started. Walked hundreds of
    /// times a second, so they hold plain pointers, which need nothing else read: a component leaves them
    /// once it is doomed, before it can be freed, as nothing doomed is ever called again.
    using CallList = std::vector<Component*>;

    /// The callback is fixed when compiled, so that each call goes straight to the override.
    template <void (Component::*callback)()>
    static void CallEach(CallList& list, std::uint16_t flag);
    static void UpdateActivity(SceneObject& object, ComponentList& changed);
    static void MarkDoomed(SceneObject& object);
    static void Retire(Component& component);
    void DoomChildren(SceneObject& root);
    void Wake(Component& component);

    // Hidden roots. Nothing below `prototypes` is ever active, nor below `scene` while it is being built.
    SceneObject prototypes{"Prototypes", nullptr};
    SceneObject persistent{"Persistent", nullptr};
    SceneObject scene{"Scene", nullptr};
    std::map<std::string, Ref<SceneObject>, std::less<>> prototypesByName;

    ComponentList unstarted;
    CallList fixedStepList, frameList, lateFrameList;
    std::vector<Ref<SceneObject>> doomedObjects;
    ComponentList doomedComponents;
    std::vector<Deadline> deadlines;

    /// By the type looked up. An index lasts as long as the world: `Find` keeps a reference to its members.
    std::unordered_map<std::type_index, TypeIndex> indexes;
    std::unordered_map<std::type_index, std::vector<TypeIndex*>>
        indexesFor;  ///< By a component's exact type.
};

}  // namespace skidline
