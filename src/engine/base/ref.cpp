#include "engine/base/ref.h"

#include <cstddef>
#include <mutex>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/base/errors.h"

namespace skidline {
namespace {

/// The flags come from blocks of many, so that those of objects made together, as a scene's are, share
/// cache lines: a reference is checked at every turn of the calls that a frame makes. A freed flag is kept
/// by the thread that frees it for the next one that thread makes; the blocks are never given back.
struct FreeFlag {
    FreeFlag* next;
};

constexpr size_t kFlagsPerBlock = 512;

thread_local FreeFlag* freeFlags = nullptr;

template <class Flag>
void* TakeFlagRoom() {
    static_assert(sizeof(Flag) >= sizeof(FreeFlag) && sizeof(Flag) % alignof(FreeFlag) == 0);
    if (!freeFlags) {
        auto* block = static_cast<std::byte*>(::operator new(kFlagsPerBlock * sizeof(Flag)));
        {
            // Never destroyed, so that the blocks are still held when the leak checker looks at the end.
            static std::mutex& mutex = *new std::mutex;
            static std::vector<std::byte*>& blocks = *new std::vector<std::byte*>;
            const std::scoped_lock lock(mutex);
            blocks.push_back(block);
        }
        // Handed out from the start of the block, so that flags made one after another lie side by side.
        for (size_t i = kFlagsPerBlock; i-- > 0;)
            freeFlags = new (block + i * sizeof(Flag)) FreeFlag{freeFlags};
    }
    return std::exchange(freeFlags, freeFlags->next);
}

}  // namespace

Lifetime::Flag* Lifetime::NewFlag() {
    return new (TakeFlagRoom<Flag>()) Flag;
}

void Lifetime::Free() {
    static_assert(std::is_trivially_destructible_v<Flag>);
    freeFlags = new (flag) FreeFlag{freeFlags};
}

Tracked::Tracked() {
    life.flag = Lifetime::NewFlag();
}

Tracked::~Tracked() {
    life.flag->alive = false;
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error("Use of an empty reference (" + TypeName(pointerType) + ")");
}

}  // namespace skidline
