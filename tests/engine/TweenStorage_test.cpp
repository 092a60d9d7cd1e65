// Tween storage: a freed block goes to the next tween of its size only, and every block handed
// out at once is a block of its own.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "engine/TweenStorage.hpp"

namespace storage = engine::tween_storage;

namespace {

TEST(TweenStorage, AFreedBlockServesTheNextOfItsSizeAndNoOther) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "under the address sanitizer every block is its own allocation";
#endif
    struct Case {
        std::size_t freed, next;
        bool reused;
    };
    for (const Case c : {Case{464, 464, true}, Case{460, 464, true}, Case{464, 480, false},
                         Case{64, 464, false}}) {
        void* first = storage::take(c.freed);
        std::memset(first, 0x5a, c.freed);
        storage::give(first, c.freed);
        void* second = storage::take(c.next);
        EXPECT_EQ(second == first, c.reused) << c.freed << " then " << c.next;
        std::memset(second, 0xa5, c.next);  // the whole block is there to use
        storage::give(second, c.next);
    }
}

TEST(TweenStorage, BlocksHeldAtOnceNeverOverlap) {
    constexpr std::size_t kBytes = 376;
    std::vector<void*> held;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 50; ++i) {
            held.push_back(storage::take(kBytes));
        }
        // Half go back, then are taken again with the others still held.
        for (int i = 0; i < 25; ++i) {
            storage::give(held.back(), kBytes);
            held.pop_back();
        }
    }
    std::set<const char*> starts;
    for (void* block : held) {
        starts.insert(static_cast<const char*>(block));
    }
    ASSERT_EQ(starts.size(), held.size());
    const char* previous = nullptr;
    for (const char* start : starts) {
        EXPECT_TRUE(previous == nullptr || previous + kBytes <= start);
        previous = start;
    }
    for (void* block : held) {
        storage::give(block, kBytes);
    }
}

}  // namespace
