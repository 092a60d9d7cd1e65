// The lesson-type window: a bottom sheet with the course title and its stars, the three
// question-type switches, the hints and the start button with the grey cover that stands in for
// it while no type is chosen.

#include <memory>
#include <string>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "learning/Window_LessonType.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/HalfWindowScript.hpp"
#include "screens/ToggleScript.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

constexpr float SheetHeight = 1350;
constexpr float ColumnWidth = 760;
constexpr float ColumnSpacing = 36;
constexpr float TitleHeight = 110;
constexpr float StarSize = 70;
constexpr float StarGap = 20;
constexpr float CaptionHeight = 60;
constexpr float ToggleHeight = 120;
constexpr float BoxSize = 64;
constexpr float HintHeight = 60;
constexpr Vec2 StartSize{520, 140};
constexpr Vec2 CloseSize{160, 90};

constexpr engine::Color Grey = theme::rgb(176, 186, 190);

/// A row of the column, of its own height.
Object* row(Object* column, const std::string& name, float height) {
    return element(column, name, {0, 1}, {1, 1}, {ColumnWidth, height});
}

/// A question-type switch: a check box and its name; the box's filling is the check mark.
engine::Toggle* typeToggle(Object* column, const std::string& name, const std::string& text) {
    Object* o = row(column, name, ToggleHeight);
    shape(o, theme::Background, Shape::RoundedRectangle);
    auto* toggle = o->addComponent<engine::Toggle>();
    auto* press = o->addComponent<ToggleScript>();
    press->toggle = toggle;
    press->scaleTrans = o;
    Object* box = element(o, "Box", {0, 0.5f}, {0, 0.5f}, {BoxSize, BoxSize},
                          {BoxSize / 2 + 2 * theme::Padding, 0});
    shape(box, theme::Divider, Shape::RoundedRectangle, theme::CornerRadiusSmall)->raycastTarget =
        false;
    Object* check = fill(box, "Checkmark");
    engine::RectTransform::of(*check).setSizeDelta({-16, -16});
    auto* mark = shape(check, theme::MainColor1, Shape::RoundedRectangle, 8);
    mark->raycastTarget = false;
    toggle->graphic = mark;
    label(element(o, "Text", {0, 0}, {1, 1}, {-BoxSize - 6 * theme::Padding, 0},
                  {(BoxSize + 2 * theme::Padding) / 2, 0}),
          text, theme::FontBody, theme::Text, engine::HAlign::Left);
    return toggle;
}

/// A hint line that fades through its group.
engine::CanvasGroup* hint(Object* parent, const std::string& name, const std::string& text,
                          engine::Color colour) {
    Object* o = fill(parent, name);
    label(o, text, theme::FontSmall, colour);
    return group(o, 0);
}

std::unique_ptr<Object> buildLessonType() {
    auto root = Object::createDetached("WindowPrefab_LessonType");
    engine::RectTransform::of(*root).stretchToParent();
    HalfWindowScript* sheetWindow = bottomSheet(root.get(), SheetHeight);
    Object* sheet = sheetWindow->HalfWindowTrans.get();
    auto* window = root->addComponent<Window_LessonType>();

    Object* close = element(sheet, "CloseButton", {1, 1}, {1, 1}, CloseSize,
                            {-CloseSize.x / 2 - theme::Padding, -CloseSize.y / 2 - theme::Padding});
    sheetWindow->closeWindowButtons.emplace_back(
        makeFlatButton(close, Grey, "取消", theme::FontHeading));

    Object* column = element(sheet, "Column", {0.5f, 0}, {0.5f, 1}, {ColumnWidth, -160}, {0, -80});
    auto* layout = column->addComponent<engine::VerticalLayoutGroup>();
    layout->spacing = ColumnSpacing;
    layout->childAlignment = engine::ChildAlignment::UpperCenter;
    window->VL = layout;

    window->LessonText =
        label(row(column, "LessonText", TitleHeight), "", theme::FontTitle, theme::Text);

    Object* stars = row(column, "StarParentGO", StarSize);
    for (int k = 0; k < 3; ++k) {
        Object* star =
            element(stars, "Star" + std::to_string(k), {0.5f, 0.5f}, {0.5f, 0.5f},
                    {StarSize, StarSize}, {static_cast<float>(k - 1) * (StarSize + StarGap), 0});
        shape(star, theme::MainColor3, Shape::Ellipse);
        window->Stars.emplace_back(star);
    }
    window->StarParentGO = stars;

    label(row(column, "Caption", CaptionHeight), "選擇題型", theme::FontBody, theme::TextSecondary);
    window->Toggle_Meaning = typeToggle(column, "Toggle_Meaning", "看單字選意思");
    window->Toggle_Listening = typeToggle(column, "Toggle_Listening", "聽發音選意思");
    window->Toggle_Spelling = typeToggle(column, "Toggle_Spelling", "看意思拼單字");

    window->hintText = label(row(column, "hintText", HintHeight), "可以同時選擇多種題型喔",
                             theme::FontSmall, theme::TextSecondary);

    Object* hints = row(column, "Hints", HintHeight);
    window->SelectHintCG = hint(hints, "SelectHint", "請至少選擇一種題型", theme::Wrong);
    window->CourseHintCG = hint(hints, "CourseHint", "選好了就開始上課吧！", theme::MainColor1);

    Object* start = row(column, "StartRow", StartSize.y);
    window->StartButton =
        flatButton(start, "StartButton", "開始上課", theme::MainColor2, {0.5f, 0.5f}, {0.5f, 0.5f},
                   StartSize, {0, 0}, theme::FontHeading);
    Object* cover = element(start, "StartButtonCover", {0.5f, 0.5f}, {0.5f, 0.5f}, StartSize);
    shape(cover, Grey, Shape::RoundedRectangle);
    label(fill(cover, "Text"), "開始上課", theme::FontHeading, theme::TextOnColor);
    window->StartButtonCover = cover;
    return root;
}

}  // namespace

void register_WindowPrefab_LessonType() {
    engine::ResourceCatalog::registerBuilder("WindowPrefab_LessonType", buildLessonType);
}
