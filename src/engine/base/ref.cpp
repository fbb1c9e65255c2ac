/*
 * Creates, marks and frees the flag that tells references whether their target still exists.
 */
#include "engine/base/ref.h"

#include <stdexcept>

#include "engine/base/errors.h"

namespace skidline {

void Lifetime::Free() {
    delete flag;
}

Tracked::Tracked() {
    life.flag = new Lifetime::Flag;
}

Tracked::~Tracked() {
    // Only marked here: references may still hold the flag, and the last holder frees it.
    life.flag->alive = false;
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("Use of an empty reference (" + TypeName(pointerType) + ")");
}

}  // namespace skidline
