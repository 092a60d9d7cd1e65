#pragma once
// A damage or heal number over a unit: its texts fade in as it is made, and once it starts it
// waits a moment, rises and fades, and removes itself about a second after it appeared.

#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class SpriteRenderer;
class WorldText;
}  // namespace engine

class Item_HitBlood : public engine::Component {
public:
    static constexpr double FadeInDelay = 0.05;
    static constexpr double FadeInSeconds = 0.2;
    static constexpr double Wait = 0.1;
    static constexpr double FadeOutDelay = 0.5;
    static constexpr double FadeOutSeconds = 0.3;
    static constexpr double RiseDelay = 0.1;
    static constexpr double RiseSeconds = 0.8;

    /// Labels that all show the same text.
    std::vector<engine::Handle<engine::WorldText>> texts;
    engine::Handle<engine::SpriteRenderer> sprite;  // may be empty
    float moveYDistance = 5;

    void setText(const std::string& s);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void riseAndGo();
};
