#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace skidline {

namespace detail {
/// Whether components of each exact class are `T`s, as far as a `dynamic_cast` has answered it: a small
/// table by the address of the class's `type_info`, each slot one word (the address, with the answer in its
/// lowest bit), so that a slot is read and written whole even from another thread. A slot another class
/// shares is simply asked again.
template <class T>
struct KnownKinds {
    static constexpr int kSlotBits = 6;
    static inline std::atomic<std::uintptr_t> slots[1 << kSlotBits] = {};

    static bool Holds(Component& component) {
        // Not a `const` integer: GCC 12 takes one so made, in a template, for the type of the first call.
        const std::type_info& kind = typeid(component);
        auto type = reinterpret_cast<std::uintptr_t>(&kind);
        // The top bits of the product by 2^64 over the golden ratio, which spread addresses that lie close.
        std::atomic<std::uintptr_t>& slot = slots[(type * 0x9E3779B97F4A7C15u) >> (64 - kSlotBits)];
        const std::uintptr_t known = slot.load(std::memory_order_relaxed);
        if ((known & ~std::uintptr_t{1}) == type) return (known & 1) != 0;
        const bool holds = dynamic_cast<T*>(&component) != nullptr;
        slot.store(type | std::uintptr_t{holds}, std::memory_order_relaxed);
        return holds;
    }
};
}  // namespace detail

/// The component as a `T`, or null. A `dynamic_cast` walks the class tree and compares names at each step,
/// and the interface asks for its rectangles thousands of times a frame; a final class needs only one
/// comparison. Even that compares the names whenever the types differ, which is nearly always; but the game
/// is a single program, linked statically, so each class has a single `type_info` and its address decides.
/// For any other `T`, whether a class is one is asked once and then known by that address; the cast is then
/// a `static_cast`, which finds the same `T` as `dynamic_cast` since `Component` is a plain base of it.
template <class T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_final_v<T>) {
        return &typeid(*component) == &typeid(T) ? static_cast<T*>(component) : nullptr;
    } else if constexpr (requires { static_cast<T*>(component); }) {
        return component && detail::KnownKinds<T>::Holds(*component) ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

/// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search below an object enters inactive objects.
enum class Include { Active, Inactive };

/// A named node of the scene with a pose. It owns its components and children; everyone else holds a `Ref`.
class SceneObject final : public Tracked {
public:
    /// A new object at the top of the scene.
    static SceneObject& Create(std::string name);
    ~SceneObject() override;

    std::string name;

    /// Selects what it collides with and which cameras see it. A new child starts on its parent's layer.
    int Layer() const { return layer; }
    void SetLayer(int value);
    void SetLayerRecursively(int value);

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Runs the `OnCreate`, `OnEnable` and `OnDisable` calls that follow before it returns.
    void SetActive(bool value);
    bool IsBeingDestroyed() const { return doomed; }

    /// The template that it was built from; empty for its children and for hand-built objects.
    const Template& Origin() const { return origin; }

    // Hierarchy

    SceneObject& AddChild(std::string childName);
    SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Null moves it to the top of the scene.
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// Later siblings are drawn over earlier ones in the interface. The index is clamped.
    void SetSiblingIndex(int index);
    /// The first object of that name anywhere below, active or not.
    SceneObject* FindDescendant(std::string_view descendantName) const;
    /// True for the object itself too. Inline, as the physics asks it of a collider on every move.
    bool IsWithin(const SceneObject& ancestor) const {
        for (const SceneObject* object = this; object; object = object->parent) {
            if (object == &ancestor) return true;
        }
        return false;
    }
    /// "Canvas/Garage/Close"
    std::string Path() const;

    // Components

    /// On an active object, `OnCreate` and `OnEnable` run before this returns. To wire fields first, build
    /// the object in a `Template` or a scene.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* match = ComponentAs<T>(component.get())) return match;
        }
        return nullptr;
    }

    /// Like `Get`, but throws when there is none.
    template <class T>
    T& Require() const {
        T* match = Get<T>();
        if (!match) ThrowMissing(typeid(T));
        return *match;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetInParent() const {
        for (const SceneObject* object = this; object; object = object->Parent()) {
            if (T* match = object->Get<T>()) return match;
        }
        return nullptr;
    }

    /// On this object and below, in hierarchy order.
    template <class T>
    std::vector<T*> GetAllInChildren(Include include = Include::Active) const {
        std::vector<T*> matches;
        for (Component* component : AllComponents(include)) {
            if (T* match = ComponentAs<T>(component)) matches.push_back(match);
        }
        return matches;
    }

    template <class T>
    T* GetInChildren(Include include = Include::Active) const {
        for (Component* component : AllComponents(include)) {
            if (T* match = ComponentAs<T>(component)) return match;
        }
        return nullptr;
    }

    // Pose, relative to the parent. Set to what it already is, to the bit, it has not moved: nothing goes
    // stale and nobody hears of it.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    // Pose in the world

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales down to this object; exact unless a stretched parent has a turned child.
    Vec3 WorldScale() const { return WorldPose().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 target) { SetRotation(LookRotation(target - Position())); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    const Mat4& LocalToWorld() const { return WorldPose().matrix; }
    Vec3 ToWorldPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    /// An axis scaled to zero gives 0.
    Vec3 ToLocalPoint(Vec3 world) const;
    Vec3 ToWorldDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 ToLocalDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    /// From now on its components get `OnMoved`, for those who cannot afford to poll.
    void ReportMoves() { reportsMoves = true; }
    /// For those who poll: read just after the world pose, the same count later means that nothing at or
    /// above the object has moved since.
    std::uint64_t Stalings() const { return stalings; }
    /// How often any object's pose has gone stale, in every world: the same count later means that no
    /// object's own count has changed since, so that one who polls many objects may pass over them all with
    /// one comparison.
    static std::uint64_t AllStalings() { return allStalings; }

    /// The pose as it stands, with what it was worked out from. The physics returns each body to its true
    /// pose every frame after drawing it elsewhere; putting back what that pose gave is the same as setting
    /// it anew, and spares the arithmetic.
    class SavedPose;
    SavedPose SavePose() const;
    /// Puts back the local pose and world pose that were saved, and tells of the move as a setter would.
    /// Does nothing and returns false if anything above has moved, or the scale has changed, since then.
    bool RestorePose(const SavedPose& saved);

private:
    friend class SceneGraph;
    friend struct ContactCalls;

    struct CachedPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale{1};
        bool stale = true;
    };

public:
    class SavedPose {
    private:
        friend class SceneObject;
        const SceneObject* parent = nullptr;
        std::uint64_t parentStalings = 0;
        Vec3 localPosition;
        Quat localRotation;
        Vec3 localScale{1};
        CachedPose world;
    };

private:
    SceneObject(std::string objectName, SceneObject* owner);

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Component*> AllComponents(Include include) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    const CachedPose& WorldPose() const {
        if (worldPose.stale) ComputeWorldPose();
        return worldPose;
    }
    void ComputeWorldPose() const;
    /// The local position and the (unnormalised) local rotation that put the object at these in the world.
    Vec3 LocalPositionFor(Vec3 position) const {
        return Parent() ? parent->ToLocalPoint(position) : position;
    }
    Quat LocalRotationFor(Quat rotation) const {
        return Parent() ? glm::conjugate(parent->Rotation()) * rotation : rotation;
    }
    /// Tells the parent that this object's world pose is up to date again.
    void NoteFresh() const {
        if (parent) parent->freshChildren |= std::uint64_t{1} << std::min(siblingIndex, kLastChildSlot);
    }
    void InvalidatePose();
    void SendMoved(bool toDescendants);
    /// After children were added, taken out or put in another order: numbers them again, and takes any of
    /// them to be up to date, as their slots in `freshChildren` no longer say which.
    void RenumberChildren();

    SceneObject* parent;  ///< Top-level objects hang under one of the scene graph's hidden roots.
    Template origin;

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable CachedPose worldPose;
    // What going stale reads and writes lies together, right after the world pose's flag: a move of a car
    // makes a few dozen objects stale, each otherwise read from four places in memory.
    /// How often the world pose has gone stale. Read while the pose is up to date, it stays the same exactly
    /// as long as nothing at or above this object moves, as any such move makes the object stale.
    std::uint64_t stalings = 0;
    static inline std::uint64_t allStalings = 0;
    /// Which children may have an up-to-date world pose, by their place among the children: bit i for child
    /// i, and the last bit for all from it on. A child sets its bit whenever its pose is worked out, so that
    /// going stale visits only the children that can be up to date; the others, and all below them, are
    /// stale already. A car's model has over twenty children, and few are read between two of its moves.
    mutable std::uint64_t freshChildren = 0;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    static constexpr std::uint32_t kLastChildSlot = 63;
    std::uint32_t siblingIndex = 0;  ///< Its place among its parent's children.
    bool reportsMoves = false;
    mutable bool localMatrixStale = true;
    /// The local pose as a matrix, kept while the local pose holds: most objects stand still in a parent
    /// that moves, and then only the product with the parent's matrix is worked out again.
    mutable Mat4 localMatrix;

    int layer = 0;
    /// For each contact callback, the stretch of components that may override it. Those outside it are known
    /// not to, so that the physics passes over them, and over the whole object once the stretch is empty.
    struct ContactListeners {
        std::uint32_t first = 0, end = UINT32_MAX;
    };
    std::array<ContactListeners, ContactCalls::kFlags.size()> contactListeners;
    bool active = true;
    bool activeInHierarchy = false;
    bool underConstruction = false;
    bool doomed = false;
};

/// Takes it out of lookups and callbacks at once, and frees it at the frame's end.
void Destroy(SceneObject& object);
void Destroy(Component& component);
/// The same after `seconds` of scaled time.
void Destroy(SceneObject& object, float seconds);

/// Moves it to the top level, where it survives scene loads with everything below it.
void KeepAcrossScenes(SceneObject& object);

}  // namespace skidline
