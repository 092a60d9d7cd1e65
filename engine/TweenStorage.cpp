#include "engine/TweenStorage.hpp"

#include <array>
#include <new>

namespace engine::tween_storage {
namespace {

// Sizes are kept in steps of the heap's alignment; anything larger than the largest step goes to
// the heap as usual.
constexpr std::size_t kStep = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t kSizes = 64;

struct FreeBlock {
    FreeBlock* next;
};

// The heads of the lists, one for each size. Tweens live on the main thread only. Plain
// pointers, so nothing here is torn down before the last tween is freed at exit.
FreeBlock*& head(std::size_t size) {
    static std::array<FreeBlock*, kSizes> heads{};
    return heads[size];
}

/// The list of blocks that bytes fit in exactly, counted from 0; kSizes when too large.
std::size_t sizeOf(std::size_t bytes) {
    const std::size_t steps = (bytes + kStep - 1) / kStep;
    return steps == 0 ? 0 : (steps <= kSizes ? steps - 1 : kSizes);
}

}  // namespace

void* take(std::size_t bytes) {
    const std::size_t size = sizeOf(bytes);
    if (size == kSizes) {
        return ::operator new(bytes);
    }
    FreeBlock*& first = head(size);
    if (FreeBlock* block = first) {
        first = block->next;
        return block;
    }
    return ::operator new((size + 1) * kStep);
}

void give(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) {
        return;
    }
    const std::size_t size = sizeOf(bytes);
    if (size == kSizes) {
        ::operator delete(block, bytes);
        return;
    }
    FreeBlock*& first = head(size);
    first = new (block) FreeBlock{first};
}

}  // namespace engine::tween_storage
