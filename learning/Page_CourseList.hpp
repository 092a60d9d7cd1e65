#pragma once
// The course list of a book: a grid of numbered course buttons with their stars, the courses not
// yet reached locked, and the feedback of the lesson just finished on its course. The pass
// feedback statics are left by the progress rules after a finished lesson and shown and cleared
// by the list when it next starts.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

namespace engine {
class Button;
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace engine
class Item_CourseListBlock;
class Window_PassInfo;
class courseButtonScript;

class Page_CourseList : public engine::Component {
public:
    /// The scroll keeps the target button this far below the top of the view; less on a long
    /// phone when the target was clamped to the last screenful.
    static constexpr float ScrollOffset = 240;
    static constexpr float ScrollOffsetLongPhone = 180;
    /// The first buttons fit the view: targets among them need no scroll, and targets are
    /// clamped so that the last screenful is never scrolled past.
    static constexpr int ButtonsInView = 16;
    static constexpr float ScrollDelay = 0.02f;
    static constexpr float CoverHoldSeconds = 0.75f;
    static constexpr float CoverFadeSeconds = 0.25f;
    static constexpr float NewPassDelay = 0.25f;
    static constexpr float OldPassDelay = 0.1f;
    /// Three-star courses that earn the encouragement: more than one.
    static constexpr int EncourageThreeStarCourses = 2;

    /// Every course button of the open page in course order (index = course number - 1).
    static inline std::vector<engine::Handle<courseButtonScript>> courseButtonScriptList;
    /// The course to highlight: the newly unlocked one, or the one just replayed; -1 for none.
    static inline int last_passed_course = -1;
    /// The lesson unlocked a new course.
    static inline bool is_new_passed = false;

    engine::Handle<engine::Label> titleUGUI;
    std::vector<engine::Handle<engine::Button>> closeButtons;
    engine::Handle<engine::Button> openPageButton_WordList;
    engine::Handle<Item_CourseListBlock> courseListBlockVUp;    // courses 1 to 4
    engine::Handle<Item_CourseListBlock> courseListBlockVDown;  // course 5 to the last
    engine::Handle<engine::CanvasGroup> loadingCoverCG;
    engine::Handle<engine::RectTransform> ScrollContent_RectTrans;
    engine::Handle<Window_PassInfo> Window_PassInfo_Script;
    engine::Handle<engine::Object> Pass_New_GO;
    engine::Handle<engine::Object> Pass_Old_GO;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void FadeCover();
    /// Scales the scrolling grid down when a row of the class is wider than the view.
    void FitGridToWidth();
    /// Brings button t (0-based) near the top of the view after a short delay.
    void ScrollTo(int t, int courses);
    /// The feedback of the last lesson on its course button.
    void ShowPassAnimation();
    /// Once in a learner's life, on the first book with two three-star courses.
    static void CheckEncourage();
};
