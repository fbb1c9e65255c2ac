#pragma once

#include "engine/scene/component.h"

namespace skidline {

/// A component whose object is reused instead of destroyed. The one on a template's prototype stands for the
/// template; it must be on the root.
class PoolableMono : public Component {
public:
    /// True while it waits, inactive, to be taken again.
    bool InPool() const { return inPool; }

    /// An active copy of this object's template.
    PoolableMono& Pop();
    /// Does nothing for an object that did not come from the pool.
    void Return();
    /// Whether both stem from one template.
    bool EqualsOrigin(const PoolableMono& other) const;

    /// Runs as the object enters the pool.
    virtual void Clear() {}

private:
    friend class MonoPool;

    Ref<PoolableMono> _origin;
    bool inPool = false;
};

/// Idle copies by template, kept across scenes. It never shrinks.
class MonoPool {
public:
    /// The copy returned last, as it was left, or else a new one.
    template <class T>
    static T& Get(T& origin) {
        return static_cast<T&>(Take(origin));
    }

    static void Return(const PoolableMono* origin, PoolableMono& item);

private:
    static PoolableMono& Take(PoolableMono& origin);
};

struct MonoPoolExtension {
    /// The usual way in: the copy knows its template, so it can `Return` itself.
    template <class T>
    static T& Get(T& origin) {
        return static_cast<T&>(origin.Pop());
    }
};

}  // namespace skidline
