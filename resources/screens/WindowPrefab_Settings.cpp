// The settings window: a sheet inside the screen's margins with the title and the close button
// over a scrolling column of rows: the sound switches with their volume sliders, the hidden
// vibration switch, the KK switch, the text size, the battle's question sources and count, the
// display mode and the reminder hour. A switch off folds its slider's row away.

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Window_Settings.hpp"
#include "screens/HalfWindowScript.hpp"
#include "screens/ToggleScript.hpp"
#include "screens/switchScript.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using Toggles = std::vector<engine::Handle<engine::Toggle>>;
using namespace screen_build;

constexpr float TitleBarHeight = 170;
constexpr Vec2 CloseSize{160, 90};
constexpr float IconSize = 80;
constexpr float ColumnInset = 48;
/// The scroll view keeps this much of the sheet's edge; the column's padding the rest.
constexpr float ViewInset = 8;
constexpr float RowSpacing = 20;
constexpr float HeadingHeight = 90;
constexpr float SwitchRowHeight = 130;
constexpr float SliderRowHeight = 110;
constexpr float CaptionHeight = 70;
constexpr float ChoiceRowHeight = 110;
constexpr float ChoiceGap = 16;
constexpr Vec2 SwitchTrack{150, 80};
constexpr float SwitchKnob = 64;
constexpr float TrackHeight = 16;
constexpr float SliderKnob = 64;
// At 14 px or more on the default window.
constexpr float BodyFont = 40;

// Each reads at 4.5 to 1 or more on the white sheet or the light rows; white reads so on the teal.
constexpr engine::Color Grey = theme::rgb(108, 117, 122);
constexpr engine::Color SwitchOffColour = theme::rgb(120, 130, 136);
constexpr engine::Color TrackColour = theme::rgb(200, 208, 212);

/// A row of the column, of its own height; the column gives it its width.
Object* row(Object* column, const std::string& name, float height) {
    return element(column, name, {0, 1}, {1, 1}, {0, height});
}

void heading(Object* column, const std::string& name, const std::string& text) {
    label(row(column, name, HeadingHeight), text, theme::FontHeading, theme::MainColor1,
          engine::HAlign::Left);
}

void caption(Object* column, const std::string& name, const std::string& text) {
    label(row(column, name, CaptionHeight), text, BodyFont, theme::TextSecondary,
          engine::HAlign::Left);
}

/// A row with its name at the left and an on/off switch at the right: a track whose colour tells
/// the state and a knob that slides along it.
engine::Toggle* switchRow(Object* column, const std::string& name, const std::string& text,
                          Object** rowObject = nullptr) {
    Object* o = row(column, name, SwitchRowHeight);
    shape(o, theme::Background, Shape::RoundedRectangle);
    label(element(o, "Text", {0, 0}, {1, 1}, {-SwitchTrack.x - 6 * theme::Padding, 0},
                  {-SwitchTrack.x / 2 - 2 * theme::Padding, 0}),
          text, BodyFont, theme::Text, engine::HAlign::Left);
    Object* track = element(o, name + "Toggle", {1, 0.5f}, {1, 0.5f}, SwitchTrack,
                            {-SwitchTrack.x / 2 - 2 * theme::Padding, 0});
    auto* background = shape(track, SwitchOffColour, Shape::RoundedRectangle, SwitchTrack.y / 2);
    auto* toggle = track->addComponent<engine::Toggle>();
    Object* holder =
        element(track, "KnobHolder", {0.5f, 0.5f}, {0.5f, 0.5f}, {SwitchKnob, SwitchKnob});
    Object* knob = fill(holder, "Knob");
    shape(knob, theme::Surface, Shape::Ellipse)->raycastTarget = false;
    auto* look = track->addComponent<switchScript>();
    look->toggle = toggle;
    look->bgColor = background;
    look->Parent_RTrans = &engine::RectTransform::of(*track);
    look->Toggle_RTrans = &engine::RectTransform::of(*holder);
    look->select_Trans = holder;
    look->select_RectTrans = &engine::RectTransform::of(*knob);
    // Shown while off, and while on: the field names are the reverse of the states.
    look->color_ON = SwitchOffColour;
    look->color_OFF = theme::MainColor1;
    auto* press = track->addComponent<ToggleScript>();
    press->toggle = toggle;
    press->scaleTrans = track;
    if (rowObject != nullptr) {
        *rowObject = o;
    }
    return toggle;
}

/// A volume slider under its switch: a track filled up to a round knob. The slider reads the
/// pointer across its whole rectangle, so the track spans all of it, inset in its row by the
/// knob's half; the row folds away while the slider is hidden.
engine::Slider* sliderRow(Object* column, const std::string& name) {
    Object* holder = row(column, name + "Row", SliderRowHeight);
    auto* fold = holder->addComponent<engine::VerticalLayoutGroup>();
    fold->padding = {SliderKnob / 2, SliderKnob / 2, 0, 0};
    fold->childControlWidth = true;
    fold->childForceExpandWidth = true;
    holder->addComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;

    Object* o = row(holder, name, SliderRowHeight);
    shape(o, theme::Clear);  // takes presses on the whole row
    auto* slider = o->addComponent<engine::Slider>();
    Object* track = element(o, "Track", {0, 0.5f}, {1, 0.5f}, {0, TrackHeight});
    shape(track, TrackColour, Shape::RoundedRectangle, TrackHeight / 2)->raycastTarget = false;
    Object* fillPart = fill(track, "Fill");
    shape(fillPart, theme::MainColor1, Shape::RoundedRectangle, TrackHeight / 2)->raycastTarget =
        false;
    slider->fillRect = &engine::RectTransform::of(*fillPart);
    Object* handleArea = element(o, "HandleArea", {0, 0.5f}, {1, 0.5f}, {0, SliderKnob});
    Object* handle = element(handleArea, "Handle", {0, 0}, {0, 1}, {SliderKnob, 0});
    shape(handle, theme::MainColor1, Shape::Ellipse)->raycastTarget = false;
    slider->handleRect = &engine::RectTransform::of(*handle);
    group(o);
    return slider;
}

/// One choice of a segmented row: a light tile with dark text while off, a teal one with white
/// text while on.
engine::Toggle* choiceTile(Object* parent, const std::string& name, const std::string& text,
                           engine::ToggleGroup* choices) {
    Object* o = element(parent, name, {0, 0}, {0, 1});
    shape(o, theme::Clear);
    auto* toggle = o->addComponent<engine::Toggle>();
    toggle->setGroup(choices);
    Object* off = fill(o, "Off");
    shape(off, theme::Background, Shape::RoundedRectangle)->raycastTarget = false;
    label(fill(off, "Text"), text, BodyFont, theme::Text);
    Object* on = fill(o, "On");
    shape(on, theme::MainColor1, Shape::RoundedRectangle)->raycastTarget = false;
    label(fill(on, "Text"), text, BodyFont, theme::TextOnColor);
    auto* press = o->addComponent<ToggleScript>();
    press->toggle = toggle;
    press->GO_ON = on;
    press->GO_OFF = off;
    press->scaleTrans = o;
    return toggle;
}

/// A caption over a row of tiles of which exactly one is on: tile i stands for the value i.
Toggles choiceRow(Object* column, const std::string& name, const std::string& text,
                  const std::vector<std::string>& texts) {
    caption(column, name + "Caption", text);
    Object* tiles = row(column, name, ChoiceRowHeight);
    auto* choices = tiles->addComponent<engine::ToggleGroup>();
    auto* layout = tiles->addComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = ChoiceGap;
    layout->childControlWidth = true;
    layout->childForceExpandWidth = true;
    Toggles toggles;
    for (size_t i = 0; i < texts.size(); ++i) {
        toggles.emplace_back(choiceTile(tiles, name + "_" + std::to_string(i), texts[i], choices));
    }
    return toggles;
}

/// The sheet's title after the settings gear at its left end, and the close button at its right.
void titleBar(Object* sheet, HalfWindowScript* sheetWindow) {
    Object* bar =
        element(sheet, "TitleBar", {0, 1}, {1, 1}, {0, TitleBarHeight}, {0, -TitleBarHeight / 2});
    picture(element(bar, "Icon", {0, 0.5f}, {0, 0.5f}, {IconSize, IconSize},
                    {ColumnInset + IconSize / 2, 0}),
            "settings", theme::MainColor1);
    const float titleLeft = ColumnInset + IconSize + theme::Padding;
    const float titleRight = CloseSize.x + 2 * theme::Padding;
    label(element(bar, "Title", {0, 0}, {1, 1}, {-titleLeft - titleRight, 0},
                  {(titleLeft - titleRight) / 2, 0}),
          "設定", theme::FontTitle, theme::Text, engine::HAlign::Left);
    Object* close = element(bar, "CloseButton", {1, 0.5f}, {1, 0.5f}, CloseSize,
                            {-CloseSize.x / 2 - theme::Padding, 0});
    sheetWindow->closeWindowButtons.emplace_back(
        makeFlatButton(close, Grey, "關閉", theme::FontHeading));
}

/// The scrolling column under the title bar.
Object* scrollingColumn(Object* sheet) {
    Object* view = element(sheet, "ScrollView", {0, 0}, {1, 1},
                           {-2 * ViewInset, -TitleBarHeight - ColumnInset},
                           {0, -(TitleBarHeight - ColumnInset) / 2});
    shape(view, theme::Clear);  // takes the drags between the rows
    view->addComponent<engine::RectMask>()->showMaskGraphic = false;
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    Object* content = element(view, "Content", {0, 1}, {1, 1});
    auto& contentRect = engine::RectTransform::of(*content);
    contentRect.setPivot({0.5f, 1});
    contentRect.setAnchoredPosition({0, 0});
    auto* layout = content->addComponent<engine::VerticalLayoutGroup>();
    layout->spacing = RowSpacing;
    layout->padding = {ColumnInset - ViewInset, ColumnInset - ViewInset, 0, ColumnInset};
    layout->childControlWidth = true;
    layout->childForceExpandWidth = true;
    content->addComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = &contentRect;
    return content;
}

std::unique_ptr<Object> buildSettings() {
    auto root = Object::createDetached("WindowPrefab_Settings");
    engine::RectTransform::of(*root).stretchToParent();
    // The sheet spans the screen inside its margins, whatever the window's shape; the column
    // scrolls what does not fit.
    HalfWindowScript* sheetWindow =
        bottomSheet(root.get(), std::numeric_limits<float>::max(), sideMargin() + SheetGap / 2);
    Object* sheet = sheetWindow->HalfWindowTrans.get();
    auto* window = root->addComponent<Window_Settings>();

    titleBar(sheet, sheetWindow);
    Object* column = scrollingColumn(sheet);

    heading(column, "SoundHeading", "聲音");
    window->soundEffectToggle = switchRow(column, "SoundEffect", "音效");
    window->volume_soundeffect_Slider = sliderRow(column, "volume_soundeffect_Slider");
    window->musicToggle = switchRow(column, "Music", "音樂");
    window->volume_music_Slider = sliderRow(column, "volume_music_Slider");
    Object* vibration = nullptr;
    window->vibrationToggle = switchRow(column, "Vibration", "震動", &vibration);
    window->VibrateSettingsGO.emplace_back(vibration);

    heading(column, "WordsHeading", "單字");
    window->KKToggle = switchRow(column, "KK", "KK音標");
    window->fontSizeToggle = choiceRow(column, "fontSize", "文字大小", {"標準", "大", "特大"});

    heading(column, "BattleHeading", "戰鬥");
    caption(column, "gameTypeCaption", "題目來源");
    window->gameType1Toggle = switchRow(column, "gameType1", "答錯過的單字");
    window->gameType2Toggle = switchRow(column, "gameType2", "收藏的單字");
    window->numberOfQuestionToggle =
        choiceRow(column, "numberOfQuestion", "每場題數", {"5題", "10題", "15題"});

    heading(column, "OtherHeading", "其他");
    window->learnModeToggle =
        choiceRow(column, "learnMode", "顯示模式", {"明亮", "深色", "依時間"});
    window->optionOfNotificationToggle = choiceRow(column, "optionOfNotification", "每日提醒",
                                                   {"關閉", "9點", "12點", "18點", "21點"});
    return root;
}

}  // namespace

void register_WindowPrefab_Settings() {
    engine::ResourceCatalog::registerBuilder("WindowPrefab_Settings", buildSettings);
}
