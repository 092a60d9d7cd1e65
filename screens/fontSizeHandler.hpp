#pragma once
// A label's text size per device class, larger by one step when the learner chose the larger
// font size; re-applied whenever the label is shown.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class Label;
}

class fontSizeHandler : public engine::Component {
public:
    /// How much the font-size setting 1 adds.
    static constexpr float LargerStep = 5;

    float size_iPhoneX = 0, size_iPhoneTall = 0, size_iPad = 0;
    float size_iPhoneX_temp = 0, size_iPhoneTall_temp = 0, size_iPad_temp = 0;
    engine::Handle<engine::Label> theText;
    bool isChangeBySettings = true;

protected:
    void awake() override;
    void onEnable() override;

private:
    void Apply();
};
