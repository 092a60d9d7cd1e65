#pragma once
// The lesson-type window: the learner picks the question types of the quiz (meaning, listening,
// spelling) and starts the lesson. The course title and stars to show are handed over in the
// statics right before the window opens.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Object.hpp"

namespace engine {
class Button;
class CanvasGroup;
class Label;
class Toggle;
class VerticalLayoutGroup;
}  // namespace engine

class Window_LessonType : public engine::Component {
public:
    // The question-type bits of GameManager::questionType.
    static constexpr int TypeMeaning = 1;
    static constexpr int TypeListening = 2;
    static constexpr int TypeSpelling = 4;
    /// Without a star row the title and the toggles spread out.
    static constexpr float SpacingWithoutStars = 75;
    static constexpr float StarRowHideDelay = 0.1f;

    static inline std::string lessontype_text;
    /// 0 also hides the star row.
    static inline int lessontype_star = 0;

    engine::Handle<engine::Toggle> Toggle_Meaning;
    engine::Handle<engine::Toggle> Toggle_Listening;
    engine::Handle<engine::Toggle> Toggle_Spelling;
    engine::Handle<engine::Button> StartButton;
    /// Stands in the start button's place while no type is chosen.
    engine::Handle<engine::Object> StartButtonCover;
    engine::Handle<engine::CanvasGroup> SelectHintCG;
    engine::Handle<engine::CanvasGroup> CourseHintCG;
    engine::Handle<engine::Label> LessonText;
    std::vector<engine::Handle<engine::Object>> Stars;
    engine::Handle<engine::Object> StarParentGO;
    engine::Handle<engine::VerticalLayoutGroup> VL;
    engine::Handle<engine::Label> hintText;

    /// Stores the title and the star count for the next opening of the window.
    static void Init(std::string_view text, int star);

    /// Stores the toggles' bits into GameManager::questionType and saves it.
    void CheckLessonType();
    /// Shows the first num star elements at once.
    void ShowStars(int num);

protected:
    void awake() override;
    void start() override;

private:
    /// Covers the start button and asks for a type while none is chosen.
    void CheckStartButton();
    bool AnyTypeOn() const;
};
