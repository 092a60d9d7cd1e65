#pragma once
// Insets a content panel by the page manager's margins for the orientation: in landscape the top
// margin goes to the left side and the bottom margin to the right.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class RectTransform;
}

class Format_Child : public engine::Component {
public:
    static constexpr int BothBars = 0;
    static constexpr int TopBarOnly = 1;
    static constexpr int BottomBarOnly = 2;
    /// The share of the bottom margin that a bottom-bar panel keeps on the right in landscape.
    static constexpr float LandscapeBottomShare = 0.25f;

    int Type = BothBars;
    engine::Handle<engine::RectTransform> RTrans;
    bool ifSideDistanceZero = false;
    /// The side inset in use.
    float sideDistance = 0;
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
