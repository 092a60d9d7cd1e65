#pragma once
// One course button of the course list: its number, open or locked look, stars, and the tap that
// chooses the course or tells the learner to pass the earlier ones first.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class courseButtonScript : public engine::Component {
public:
    /// Star colours: earned (white, or light blue in dark mode) and not earned (a faint shadow).
    static constexpr engine::Color StarEarned{1, 1, 1, 1};
    static constexpr engine::Color StarEarnedDark{125.0f / 255, 231.0f / 255, 249.0f / 255, 1};
    static constexpr engine::Color StarMissing{0, 0, 0, 24.0f / 255};
    /// The newly unlocked button pops in once the unlock animation over it has played.
    static constexpr float PopInDelay = 2.8f;
    static constexpr float PopInSeconds = 0.4f;

    int course_number = 0;
    bool shouldLock = false;
    engine::Handle<engine::Label> text;
    engine::Handle<engine::Label> text_lock;
    engine::Handle<engine::Button> button;
    std::vector<engine::Handle<engine::Image>> starImages;
    int starNum = 0;
    engine::Handle<engine::Object> lockGO;
    engine::Handle<engine::Object> unlockGO;
    engine::Handle<engine::Image> img;

    /// Sets the number, the look (passed, highest unlocked or locked) and the stars.
    void Init(int course_number, int course_passed);
    /// The open look of a passed course.
    void Passed();
    /// The open look of the highest unlocked course.
    void theMax();
    /// The button's own part of the newly-passed feedback: it vanishes and pops back in.
    void Pass_NewAnimation();
    /// The passed-again feedback has no part on the button itself.
    void Pass_OldAnimation() {}

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void OnTap();
};
