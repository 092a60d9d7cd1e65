#pragma once
// A list of callbacks that can grow or shrink while it is being called.

#include <functional>
#include <memory>
#include <vector>

#include "engine/Handle.hpp"

namespace engine {

/// A callback added while the list is being called waits for the next call; one removed (or
/// cleared) is not called from then on, even later in the same call. One added with an owner is
/// skipped and dropped at the first call after its owner was freed.
template <class... Args>
class Listeners {
public:
    using Callback = std::function<void(Args...)>;

    int add(Callback callback) { return insert(std::move(callback), {}, false); }
    int add(const Tracked* owner, Callback callback) {
        return insert(std::move(callback), owner, true);
    }
    void remove(int id) {
        for (auto& entry : entries_) {
            if (entry->id == id) {
                drop(*entry);
            }
        }
        eraseDropped();
    }
    void clear() {
        for (auto& entry : entries_) {
            drop(*entry);
        }
        eraseDropped();
    }
    bool empty() const { return live_ == 0; }
    size_t size() const { return live_; }

    void invoke(Args... args) {
        // Entries are held by pointer, so a callback stays put while the list grows under it;
        // removals during the call only mark entries, and the outermost call erases them.
        ++invoking_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& entry = *entries_[i];
            if (entry.owned && !entry.owner) {
                drop(entry);
            }
            if (entry.id != kDropped) {
                entry.callback(args...);
            }
        }
        if (--invoking_ == 0) {
            eraseDropped();
        }
    }

private:
    static constexpr int kDropped = 0;

    struct Entry {
        int id;
        Callback callback;
        Handle<const Tracked> owner;
        bool owned;
    };

    int insert(Callback callback, Handle<const Tracked> owner, bool owned) {
        const int id = nextId_++;
        entries_.push_back(
            std::make_unique<Entry>(Entry{id, std::move(callback), std::move(owner), owned}));
        ++live_;
        return id;
    }

    void drop(Entry& entry) {
        if (entry.id != kDropped) {
            entry.id = kDropped;
            --live_;
        }
    }
    void eraseDropped() {
        if (invoking_ == 0) {
            std::erase_if(entries_, [](auto& entry) { return entry->id == kDropped; });
        }
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    size_t live_ = 0;
    int nextId_ = 1;
    int invoking_ = 0;
};

}  // namespace engine
