#pragma once
// The top tool bar for the orientation: inset under a long phone's cut-out in portrait and
// beside it in landscape, with its orientation items laid out after it. Again after the bar's
// size changes, at most once a second.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class RectTransform;
}
class Format_Item;

class Format_TopToolScript : public engine::Component {
public:
    static constexpr float SizeChangeDelaySeconds = 0.01f;
    /// The bar's height under the top edge where no cut-out sets it.
    static constexpr float BarInset = 60;

    engine::Handle<engine::RectTransform> RTrans;
    std::vector<engine::Handle<Format_Item>> format_Item;
    bool canSet = true;

    void Apply();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void ApplyWhileBarExists();

    /// A size change that came while the guard was down, laid out when it comes up.
    bool missedChange_ = false;
    int listener_ = 0;
};
