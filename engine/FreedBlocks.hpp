#pragma once
// The freed blocks of one size, kept in an array of their own. A list threaded through the freed
// blocks would read each block to find the next: once many blocks are in play, a block freed a
// while ago has left the caches, and every allocation would wait on one. Here taking a block
// reads the array only; the block itself is first touched by what is built in it.

#include <vector>

namespace engine {

class FreedBlocks {
public:
    /// The block freed last, or null when none is kept.
    void* take() {
        if (blocks_.empty()) {
            return nullptr;
        }
        void* block = blocks_.back();
        blocks_.pop_back();
        return block;
    }
    /// Keeps the block for the next take; false when there is no room to keep it.
    bool keep(void* block) noexcept {
        try {
            blocks_.push_back(block);
            return true;
        } catch (...) {
            return false;
        }
    }
    /// Makes room for count blocks in all, so that keeping them can never fail.
    void reserve(std::size_t count) { blocks_.reserve(count); }

private:
    std::vector<void*> blocks_;
};

}  // namespace engine
