#pragma once
// Lays every orientation item under a window out for the screen's orientation: shortly after it
// starts, and again after the window's size changes, at most once a second.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class RectTransform;
}
class Format_Item;

class Format_Window : public engine::Component {
public:
    static constexpr float StartDelaySeconds = 0.05f;

    std::vector<engine::Handle<Format_Item>> format_Item;
    bool canSet = true;

    void Apply();

protected:
    void start() override;
    void onDestroy() override;

private:
    /// A size change that came while the guard was down, laid out when it comes up.
    bool missedChange_ = false;
    engine::Handle<engine::RectTransform> rect_;
    int listener_ = 0;
};
