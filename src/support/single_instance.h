#pragma once

#include "engine/scene/scene_object.h"

namespace skidline {

/// The first one wins: records `candidate` in `instance`, or destroys its object when another is alive there.
template <class T>
bool ClaimInstance(Ref<T>& instance, T& candidate) {
    if (instance && instance != &candidate && !instance->IsBeingDestroyed()) {
        Destroy(candidate.Object());
        return false;
    }
    instance = candidate;
    return true;
}

}  // namespace skidline
