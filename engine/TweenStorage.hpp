#pragma once
// Storage for tweens: the blocks that hold a tween with its shared count, reused last-freed first.
// A battle makes several tweens at every hit and drops them a moment later; through the general
// heap each one goes through its sorting of freed blocks, which at a thousand units a side no
// longer stays in the processor's caches. A tween comes in a few sizes, so each size keeps the
// blocks it has had, and the next tween of that size takes the one freed last. Under the address
// sanitizer every block is its own allocation, as objects' are.

#include <cstddef>

namespace engine {
namespace tween_storage {

/// A block of at least bytes, aligned as operator new aligns.
void* take(std::size_t bytes);
/// Gives back a block that take handed out for the same bytes.
void give(void* block, std::size_t bytes) noexcept;

}  // namespace tween_storage

/// The allocator that makes a tween's shared block from the storage above.
template <class T>
struct TweenAllocator {
    using value_type = T;

    TweenAllocator() = default;
    template <class U>
    TweenAllocator(const TweenAllocator<U>& /*other*/) {}  // NOLINT: rebinding, as allocators do

    T* allocate(std::size_t n) { return static_cast<T*>(tween_storage::take(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { tween_storage::give(block, n * sizeof(T)); }

    template <class U>
    bool operator==(const TweenAllocator<U>& /*other*/) const {
        return true;
    }
};

}  // namespace engine
