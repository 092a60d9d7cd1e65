#pragma once
// A brief line of text over whatever screen is shown (a toast): it fades in near the bottom of
// the safe area, or higher where that would cover a control, stays a moment, fades away and
// removes itself. It never takes a tap.

#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class Canvas;
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace engine

class ShortNotice : public engine::Component {
public:
    static constexpr double FadeInSeconds = 0.2;
    static constexpr double HoldSeconds = 2.0;
    static constexpr double FadeOutSeconds = 0.3;
    static constexpr double TotalSeconds = FadeInSeconds + HoldSeconds + FadeOutSeconds;
    /// Drawn above every screen canvas.
    static constexpr int SortingOrder = 1000;

    /// Shows the text; a notice still on screen takes the new text and starts over, so notices
    /// never stack. It survives a change of screen.
    static void show(const std::string& text);
    /// The notice on screen, empty when none is.
    static engine::Handle<ShortNotice> current() { return current_; }

    const std::string& text() const;
    /// The notice's alpha now, 0 to 1.
    float alpha() const;

protected:
    void update() override;
    void onDestroy() override;

private:
    static ShortNotice* create();
    void restart(const std::string& text);
    /// Keeps the pill inside the safe area of the current window and sized to its text.
    void layOut();
    /// Keeps the notice where it covers no control the learner can tap, where there is room.
    void keepClearOfControls();

    static inline engine::Handle<ShortNotice> current_;

    engine::Canvas* canvas_ = nullptr;
    engine::CanvasGroup* group_ = nullptr;
    engine::RectTransform* pill_ = nullptr;
    engine::Label* label_ = nullptr;
    double elapsed_ = 0;
    /// Canvas units between the bottom of the safe area and the notice.
    float gap_ = 0;
};
