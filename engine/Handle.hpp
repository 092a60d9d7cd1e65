#pragma once
// Weak references to engine objects and components that read empty once their target is gone.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/FreedBlocks.hpp"

namespace engine {

/// The processor's cache line: data read together is laid out to share one.
inline constexpr std::size_t CacheLineBytes = 64;

/// Blocks of one size and alignment, reused last-freed first: what the engine makes at every hit
/// (objects and their life tokens) would otherwise make as many trips to the heap, scattered over
/// it. The engine's objects live on one thread; the blocks stay for the whole run. Under the
/// address sanitizer each block is its own allocation, so that a use after free is still caught.
template <std::size_t Size, std::size_t Align = alignof(std::max_align_t)>
class FixedBlocks {
public:
    static constexpr std::size_t BlockSize = Size;

    static void* take() {
#if defined(__SANITIZE_ADDRESS__)
        return ::operator new(Size);
#else
        void* block = freed().take();
        if (block == nullptr) {
            grow();
            block = freed().take();
        }
        return block;
#endif
    }
    static void give(void* block) {
#if defined(__SANITIZE_ADDRESS__)
        ::operator delete(block);
#else
        freed().keep(block);  // room was made for every block when its chunk was made
#endif
    }

private:
    static constexpr std::size_t BlocksPerChunk = 512;
    struct alignas(Align) Block {
        std::byte bytes[Size];
    };

    // Never freed, as the chunks are not: blocks may outlive statics.
    static FreedBlocks& freed() {
        static auto* blocks = new FreedBlocks();
        return *blocks;
    }
    static void grow() {
        static std::vector<std::unique_ptr<Block[]>>* chunks =
            new std::vector<std::unique_ptr<Block[]>>();
        Block* chunk = chunks->emplace_back(std::make_unique<Block[]>(BlocksPerChunk)).get();
        freed().reserve(chunks->size() * BlocksPerChunk);
        for (std::size_t i = BlocksPerChunk; i-- > 0;) {
            give(&chunk[i]);
        }
    }
};

using LifeTokenBlocks = FixedBlocks<32>;

/// Allocates the one control block of a life token from LifeTokenBlocks.
template <class T>
struct LifeTokenAllocator {
    using value_type = T;
    LifeTokenAllocator() = default;
    template <class U>
    LifeTokenAllocator(const LifeTokenAllocator<U>& /*other*/) {}  // NOLINT: rebinding

    T* allocate(std::size_t n) {
        static_assert(sizeof(T) <= LifeTokenBlocks::BlockSize &&
                      alignof(T) <= alignof(std::max_align_t));
        return n == 1 ? static_cast<T*>(LifeTokenBlocks::take()) : std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) {
        if (n == 1) {
            LifeTokenBlocks::give(p);
        } else {
            std::allocator<T>().deallocate(p, n);
        }
    }
    template <class U>
    friend bool operator==(const LifeTokenAllocator& /*a*/, const LifeTokenAllocator<U>& /*b*/) {
        return true;
    }
};

/// Base of everything a Handle can point at: owns the life token that handles watch.
class Tracked {
public:
    Tracked() : life_(std::allocate_shared<char>(LifeTokenAllocator<char>(), 0)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    std::weak_ptr<void> lifeToken() const { return life_; }

private:
    std::shared_ptr<char> life_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target_(target) {  // NOLINT: implicit on purpose, like a pointer
        if (target != nullptr) {
            life_ = target->lifeToken();
        }
    }
    template <class U>
    Handle(const Handle<U>& other) : Handle(other.get()) {}  // NOLINT: upcast

    T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return life_.expired(); }
    void reset() {
        target_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace engine
