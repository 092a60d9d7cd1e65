#pragma once
// Splits the screen into two panels measured in twelfths of the long reference side: the first
// panel on top in portrait and on the left in landscape, the second below or on the right.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"

namespace engine {
class RectTransform;
}

class Format_Parent : public engine::Component {
public:
    static constexpr int WholeScreen = 0;
    static constexpr int FirstPanel = 1;
    static constexpr int SecondPanel = 2;
    static constexpr float Twelfths = 12;

    int Type = WholeScreen;
    engine::Handle<engine::RectTransform> RTrans;
    /// The panel's twelfths: x in portrait, y in landscape.
    engine::Vec2 Ratio, Ratio_iPhoneX, Ratio_iPhoneTall, Ratio_iPad;
    /// The long reference side, taken from the page manager.
    float theSize = 0;
    bool canSet = true;

    void Apply();

protected:
    void start() override;
    void onDestroy() override;

private:
    /// A size change that came while the guard was down, laid out when it comes up.
    bool missedChange_ = false;
    int listener_ = 0;
};
