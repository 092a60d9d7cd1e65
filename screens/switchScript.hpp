#pragma once
// An on/off switch drawn for a toggle: the knob stretches as it slides from one end of its track
// to the other, and the background changes colour. The colour fields are named the reverse of
// the states they are shown in: color_OFF shows while the toggle is on.

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Toggle.hpp"

class switchScript : public engine::Component {
public:
    static constexpr float ColorSeconds = 0.25f;
    static constexpr float ColorDelay = 0.125f;
    static constexpr float Stretch = 1.75f;
    // The three legs of the slide, as shares of timeoffset.
    static constexpr float FirstLeg = 0.15f;
    static constexpr float SecondLeg = 0.225f;
    static constexpr float LastLeg = 0.175f;

    /// The knob's image, stretched sideways while it moves.
    engine::Handle<engine::RectTransform> select_RectTrans;
    /// The knob's holder, moved along the track.
    engine::Handle<engine::Object> select_Trans;
    engine::Handle<engine::Image> bgColor;
    /// The track, and the knob's rectangle, for their sizes.
    engine::Handle<engine::RectTransform> Parent_RTrans;
    engine::Handle<engine::RectTransform> Toggle_RTrans;
    engine::Handle<engine::Toggle> toggle;
    float timeoffset = 0.2f;
    engine::Color color_ON{};
    engine::Color color_OFF{};
    float parent_width = 0, toggle_width = 0, parent_height = 0, toggle_height = 0;
    /// The knob's x when on; its x when off is the negative.
    float toggle_moveposition = 0;

protected:
    void awake() override;
    void onDestroy() override;

private:
    /// Shows state on, animated (f = 1) or at once (f = 0).
    void Refresh(bool on, float f);
    void StopAnimations();
};
