// The lesson-type window: a bottom sheet with the course title and its stars and the three
// question-type switches in a column, and under it the hints and the start button with the grey
// cover that stands in for it while no type is chosen. The sheet keeps to the screen's side
// margins and its column spans the sheet, so every switch shows whole on any window; a tall
// sheet is tall enough for the column without stars, whose spacing then widens. A short one, in
// a wide window, sets the switches side by side, and its column scrolls whatever still does not
// fit, while the hints and the start button keep their place at the bottom.

#include <memory>
#include <string>

#include "engine/BoundCallback.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/ScrollRect.hpp"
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

constexpr float SheetHeight = 1440;
constexpr float ColumnSpacing = 36;
/// Room above the column for the close button, and around it.
constexpr float ColumnTop = 140;
constexpr float ColumnInset = 48;
/// The hints and the start button under the column.
constexpr float FooterHeight = 60 + ColumnSpacing + 140;
constexpr float TitleHeight = 110;
constexpr float StarSize = 70;
constexpr float StarGap = 20;
constexpr float CaptionHeight = 60;
constexpr float ToggleHeight = 120;
constexpr float BoxSize = 64;
constexpr float HintHeight = 60;
constexpr Vec2 StartSize{520, 140};
constexpr Vec2 CloseSize{160, 90};
// At 14 px or more on the default window.
constexpr float BodyFont = 40;
constexpr float HintFont = 38;

// Each reads at 4.5 to 1 or more on the white sheet, or under its white label; the hint's black
// stays so at the 0.6 alpha it fades to.
constexpr engine::Color Grey = theme::rgb(108, 117, 122);
constexpr engine::Color StartColour = theme::rgb(191, 54, 12);
constexpr engine::Color SelectHintColour = theme::rgb(198, 40, 40);
constexpr engine::Color CourseHintColour = theme::rgb(0, 121, 107);
constexpr engine::Color HintInk = theme::Black;

/// A row of the column, of its own height; the column gives it its width.
Object* row(Object* column, const std::string& name, float height) {
    return element(column, name, {0, 1}, {1, 1}, {0, height});
}

/// A question-type switch: a check box and its name; the box's filling is the check mark.
engine::Toggle* typeToggle(Object* parent, const std::string& name, const std::string& text) {
    Object* o = row(parent, name, ToggleHeight);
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
          text, BodyFont, theme::Text, engine::HAlign::Left);
    return toggle;
}

/// While the sheet has its full height the column starts under the close button and its three
/// switches stand one under another; a shorter sheet starts the column at its top, the title
/// centred beside the close button, and sets the switches side by side.
void keepColumnFitting(Object* sheet, Object* column, Object* switches) {
    Object* view = column->parent();
    const auto arrange = engine::boundTo(switches, [sheet, view, switches] {
        const bool sideBySide = engine::RectTransform::of(*sheet).rect().height < SheetHeight;
        engine::RectTransform::of(*view).setOffsetMax(
            {-ColumnInset, sideBySide ? -ColumnInset : -ColumnTop});
        const float count = static_cast<float>(switches->childCount());
        float k = 0;
        for (const auto& child : switches->children()) {
            auto& rect = engine::RectTransform::of(*child);
            if (sideBySide) {
                // Equal shares of the row with the column's spacing between them.
                rect.setAnchors({k / count, 0}, {(k + 1) / count, 1});
                rect.setSizeDelta({-ColumnSpacing * (count - 1) / count, 0});
                rect.setAnchoredPosition({ColumnSpacing * (2 * k - (count - 1)) / (2 * count), 0});
            } else {
                rect.setAnchors({0, 1}, {1, 1});
                rect.setSizeDelta({0, ToggleHeight});
                rect.setAnchoredPosition(
                    {0, -k * (ToggleHeight + ColumnSpacing) - ToggleHeight / 2});
            }
            ++k;
        }
        const float rows = sideBySide ? 1 : count;
        engine::RectTransform::of(*switches).setSizeDelta(
            {0, rows * ToggleHeight + (rows - 1) * ColumnSpacing});
    });
    arrange();
    engine::RectTransform::of(*sheet).addSizeChangedListener(arrange);
}

/// The column under the close button, scrolling what a short sheet cannot show.
Object* scrollingColumn(Object* sheet) {
    const float bottom = ColumnInset + FooterHeight + ColumnSpacing;
    Object* view = element(sheet, "ColumnView", {0, 0}, {1, 1},
                           {-2 * ColumnInset, -ColumnTop - bottom}, {0, (bottom - ColumnTop) / 2});
    shape(view, theme::Clear);  // takes the drags between the rows
    view->addComponent<engine::RectMask>()->showMaskGraphic = false;
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    Object* column = element(view, "Column", {0, 1}, {1, 1});
    auto& columnRect = engine::RectTransform::of(*column);
    columnRect.setPivot({0.5f, 1});
    columnRect.setAnchoredPosition({0, 0});
    column->addComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = &columnRect;
    return column;
}

/// A hint line that fades through its group.
engine::CanvasGroup* hint(Object* parent, const std::string& name, const std::string& text,
                          engine::Color colour) {
    Object* o = fill(parent, name);
    label(o, text, HintFont, colour);
    return group(o, 0);
}

std::unique_ptr<Object> buildLessonType() {
    auto root = Object::createDetached("WindowPrefab_LessonType");
    engine::RectTransform::of(*root).stretchToParent();
    HalfWindowScript* sheetWindow = bottomSheet(root.get(), SheetHeight, sideMargin());
    Object* sheet = sheetWindow->HalfWindowTrans.get();
    auto* window = root->addComponent<Window_LessonType>();

    Object* close = element(sheet, "CloseButton", {1, 1}, {1, 1}, CloseSize,
                            {-CloseSize.x / 2 - theme::Padding, -CloseSize.y / 2 - theme::Padding});
    sheetWindow->closeWindowButtons.emplace_back(
        makeFlatButton(close, Grey, "取消", theme::FontHeading));

    Object* column = scrollingColumn(sheet);
    auto* layout = column->addComponent<engine::VerticalLayoutGroup>();
    layout->spacing = ColumnSpacing;
    layout->childAlignment = engine::ChildAlignment::UpperCenter;
    layout->childControlWidth = true;
    layout->childForceExpandWidth = true;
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

    label(row(column, "Caption", CaptionHeight), "選擇題型", BodyFont, theme::TextSecondary);
    Object* switches = row(column, "Switches", ToggleHeight);
    window->Toggle_Meaning = typeToggle(switches, "Toggle_Meaning", "看單字選意思");
    window->Toggle_Listening = typeToggle(switches, "Toggle_Listening", "聽發音選意思");
    window->Toggle_Spelling = typeToggle(switches, "Toggle_Spelling", "看意思拼單字");
    keepColumnFitting(sheet, column, switches);

    window->hintText =
        label(row(column, "hintText", HintHeight), "可以同時選擇多種題型喔", HintFont, HintInk);

    Object* hints = element(sheet, "Hints", {0, 0}, {1, 0}, {-2 * ColumnInset, HintHeight},
                            {0, FooterHeight + ColumnInset - HintHeight / 2});
    window->SelectHintCG = hint(hints, "SelectHint", "請至少選擇一種題型", SelectHintColour);
    window->CourseHintCG = hint(hints, "CourseHint", "選好了就開始上課吧！", CourseHintColour);

    Object* start = element(sheet, "StartRow", {0, 0}, {1, 0}, {-2 * ColumnInset, StartSize.y},
                            {0, ColumnInset + StartSize.y / 2});
    window->StartButton = flatButton(start, "StartButton", "開始上課", StartColour, {0.5f, 0.5f},
                                     {0.5f, 0.5f}, StartSize, {0, 0}, theme::FontHeading);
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
