// Listeners: callbacks added, removed or cleared while the list is being called.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Listeners.hpp"

namespace {

// Shows what a listener list does when its own callbacks change it in the middle of a call. The
// callbacks log their name and the value passed, then run an optional action that removes, adds,
// clears or calls again. Comparing the log with the expected order shows who ran in which call.
struct Calls {
    engine::Listeners<int> listeners;
    std::vector<std::string> log;
    int add(std::string name, std::function<void()> also = nullptr) {
        return listeners.add([this, name, also](int value) {
            log.push_back(name + std::to_string(value));
            if (also) {
                also();
            }
        });
    }
};

TEST(Listeners, OneRemovedDuringACallIsNotCalledFromThenOn) {
    Calls c;
    int second = 0;
    // second is captured by reference because b's id exists only after a has been added.
    c.add("a", [&] { c.listeners.remove(second); });
    second = c.add("b");
    c.add("c");
    c.listeners.invoke(1);
    c.listeners.invoke(2);
    EXPECT_EQ(c.log, (std::vector<std::string>{"a1", "c1", "a2", "c2"}));
    EXPECT_EQ(c.listeners.size(), 2u);
}

TEST(Listeners, OneThatRemovesItselfFinishesAndTheRestStillRun) {
    Calls c;
    int self = 0;
    std::string captured = "kept alive";
    self = c.listeners.add([&, captured](int) {
        c.listeners.remove(self);
        c.log.push_back(captured);  // its own captures outlive the removal
    });
    c.add("b");
    c.listeners.invoke(1);
    c.listeners.invoke(2);
    EXPECT_EQ(c.log, (std::vector<std::string>{"kept alive", "b1", "b2"}));
}

TEST(Listeners, OneAddedDuringACallWaitsForTheNextCall) {
    Calls c;
    c.add("a", [&] {
        // The log has one entry only during a's first run, so the second call adds nothing more.
        if (c.log.size() == 1) {
            for (int i = 0; i < 20; ++i) {  // enough to move the list's storage
                c.add("new");
            }
        }
    });
    c.listeners.invoke(1);
    EXPECT_EQ(c.log, (std::vector<std::string>{"a1"}));
    c.listeners.invoke(2);
    // a1, a2 and the twenty added callbacks, each run once by the second call.
    EXPECT_EQ(c.log.size(), 1u + 1u + 20u);
}

TEST(Listeners, ClearDuringACallStopsTheRest) {
    Calls c;
    c.add("a", [&] { c.listeners.clear(); });
    c.add("b");
    c.listeners.invoke(1);
    EXPECT_EQ(c.log, (std::vector<std::string>{"a1"}));
    EXPECT_TRUE(c.listeners.empty());
    // A list cleared during a call still takes new listeners afterwards.
    c.add("c");
    c.listeners.invoke(2);
    EXPECT_EQ(c.log, (std::vector<std::string>{"a1", "c2"}));
}

TEST(Listeners, ARemovalInsideANestedCallHoldsForTheOuterOne) {
    Calls c;
    int last = 0;
    c.add("a", [&] {
        // True only in a's first run, which keeps the nested call from nesting again.
        if (c.log.size() == 1) {
            c.listeners.invoke(9);
        }
    });
    c.add("b", [&] { c.listeners.remove(last); });
    last = c.add("c");
    c.listeners.invoke(1);
    // In the nested call b removes c before its turn; the outer call then goes on to b and must
    // skip c too.
    EXPECT_EQ(c.log, (std::vector<std::string>{"a1", "a9", "b9", "b1"}));
    EXPECT_EQ(c.listeners.size(), 2u);
}

}  // namespace
