#include "engine/TweenStorage.hpp"

#include <array>
#include <new>

#include "engine/FreedBlocks.hpp"

namespace engine::tween_storage {
namespace {

// Sizes are kept in steps of the heap's alignment; anything larger than the largest step goes to
// the heap as usual.
constexpr std::size_t kStep = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t kSizes = 64;

// Under the address sanitizer every block is its own allocation, so that a use after free is
// still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kReuseBlocks = false;
#else
constexpr bool kReuseBlocks = true;
#endif

// The freed blocks of each size. Tweens live on the main thread only. Never freed, so that
// nothing here is torn down before the last tween is freed at exit.
FreedBlocks& freed(std::size_t size) {
    static auto* bySize = new std::array<FreedBlocks, kSizes>();
    return (*bySize)[size];
}

/// The list of blocks that bytes fit in exactly, counted from 0; kSizes when too large.
std::size_t sizeOf(std::size_t bytes) {
    const std::size_t steps = (bytes + kStep - 1) / kStep;
    return steps == 0 ? 0 : (steps <= kSizes ? steps - 1 : kSizes);
}

}  // namespace

void* take(std::size_t bytes) {
    const std::size_t size = sizeOf(bytes);
    if (!kReuseBlocks || size == kSizes) {
        return ::operator new(bytes);
    }
    if (void* block = freed(size).take()) {
        return block;
    }
    return ::operator new((size + 1) * kStep);
}

void give(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) {
        return;
    }
    const std::size_t size = sizeOf(bytes);
    if (!kReuseBlocks || size == kSizes) {
        ::operator delete(block, bytes);
        return;
    }
    if (!freed(size).keep(block)) {
        ::operator delete(block, (size + 1) * kStep);
    }
}

}  // namespace engine::tween_storage
