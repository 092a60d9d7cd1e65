#pragma once
// A list of callbacks that can grow or shrink while it is being called.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Listeners {
public:
    using Callback = std::function<void(Args...)>;

    int add(Callback callback) {
        const int id = nextId_++;
        callbacks_.emplace_back(id, std::move(callback));
        return id;
    }
    void remove(int id) {
        std::erase_if(callbacks_, [id](auto& entry) { return entry.first == id; });
    }
    void clear() { callbacks_.clear(); }
    bool empty() const { return callbacks_.empty(); }
    size_t size() const { return callbacks_.size(); }

    void invoke(Args... args) const {
        auto snapshot = callbacks_;
        for (auto& [id, callback] : snapshot) {
            callback(args...);
        }
    }

private:
    std::vector<std::pair<int, Callback>> callbacks_;
    int nextId_ = 1;
};

}  // namespace engine
