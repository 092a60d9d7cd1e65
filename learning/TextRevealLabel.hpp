#pragma once
// A label that appears after a delay and then types its text out, letter by letter; with a
// group, the group fades in shortly after it is shown.

#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Label.hpp"

class TextRevealLabel : public engine::Component {
public:
    static constexpr double GroupFadeDelay = 0.5;
    static constexpr double GroupFadeSeconds = 0.1;

    /// Seconds after each showing before the label appears and starts typing (resource).
    float startdelaytime = 0;
    /// How fast the text is typed out, in letters a second (resource).
    float lettersPerSecond = 40;
    engine::Handle<engine::CanvasGroup> CG;

    /// The label's full text, taken when the object is made.
    const std::string& text() const { return text_; }
    /// Letters of the text shown so far.
    int revealed() const { return revealed_; }
    /// The letters of a text, markup left out.
    static int letterCount(const std::string& markup);
    /// The text with only its first letters visible; the rest keep their place but are clear,
    /// so the lines do not move as the text types out.
    static std::string firstLetters(const std::string& markup, int letters);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void show(int letters);

    engine::Handle<engine::Label> label_;
    std::string text_;
    int revealed_ = 0;
};
