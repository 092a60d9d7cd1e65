// The word list page: the tool bar with the back button and the book's name, the rows of every
// course under their headers with the pinned header over the list's top, the course slider in a
// bottom bar beside the auto-play switch, the hint over the list while the slider is held, and
// the sign that takes the slider's place while the words play. Also the header row
// template "Title".

#include <memory>
#include <string>

#include "data/GameManager.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ListViewRow.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "learning/ListItem12.hpp"
#include "learning/Page_WordList.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "resources/screens/WordParts.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

constexpr float HeaderHeight = 110;
constexpr float HeaderTextLeft = 40;
// The word cards' inset in their rows.
constexpr Vec2 BandInset{32, 8};
constexpr float HandleSide = 100;
constexpr float TrackHeight = 14;
constexpr float BottomBarHeight = 200;
constexpr Vec2 ToggleSize{300, 100};
constexpr float ToggleTextLeft = 100;
constexpr float SignHeight = 100;
constexpr float HintHeight = 110;
// 14 px at the default window.
constexpr float SmallestText = 40;

constexpr engine::Color Grey = theme::rgb(176, 186, 190);
// Dark enough under white labels to read at 4.5 to 1.
constexpr engine::Color BackColour = theme::rgb(0, 121, 107);
constexpr engine::Color SignColour = theme::rgb(84, 98, 106);

bool dark() {
    return GameManager::isDarkMode;
}

/// A course's header: its name on a band as wide as the word cards; a tap on it does nothing.
ListItem12* header(Object* o) {
    auto* item = o->addComponent<ListItem12>();
    // The page's colour around the band: the pinned header hides the rows passing under it.
    shape(o, dark() ? theme::DarkBackground : theme::Background);
    item->mButton = o->addComponent<engine::Button>();
    Object* band = element(o, "Band", {0, 0}, {1, 1}, {-2 * BandInset.x, -2 * BandInset.y});
    item->mBG =
        shape(band, theme::rgb(24, 91, 137), Shape::RoundedRectangle, theme::CornerRadiusSmall);
    item->mBG->raycastTarget = false;
    item->mText = label(element(band, "Text", {0, 0}, {1, 1}, {-2 * HeaderTextLeft, 0}), "",
                        theme::FontHeading, theme::White, engine::HAlign::Left);
    item->mText->setWrap(false);
    return item;
}

std::unique_ptr<Object> buildHeaderRow() {
    auto root = Object::createDetached("Title");
    auto& rect = engine::RectTransform::of(*root);
    rect.setAnchors({0, 1}, {1, 1});
    rect.setPivot({0.5f, 1});
    rect.setSizeDelta({0, HeaderHeight});
    root->addComponent<engine::ListViewRow>();
    header(root.get());
    return root;
}

/// An on/off switch with its label: the check mark is the coloured knob.
engine::Toggle* toggle(Object* parent, const std::string& name, const std::string& text) {
    Object* o = element(parent, name, {0, 0.5f}, {0, 0.5f}, ToggleSize,
                        {ToggleSize.x / 2 + theme::Padding, 0});
    shape(o, dark() ? theme::DarkBackground : theme::Background, Shape::RoundedRectangle,
          ToggleSize.y / 2);
    auto* t = o->addComponent<engine::Toggle>();
    Object* knob = element(o, "Knob", {0, 0.5f}, {0, 0.5f}, {70, 70}, {55, 0});
    shape(knob, Grey, Shape::Ellipse)->raycastTarget = false;
    auto* onImage = shape(fill(knob, "On"), theme::MainColor1, Shape::Ellipse);
    onImage->raycastTarget = false;
    t->graphic = onImage;
    label(element(o, "Text", {0, 0}, {1, 1}, {-ToggleTextLeft - theme::Padding, 0},
                  {(ToggleTextLeft - theme::Padding) / 2, 0}),
          text, SmallestText, dark() ? theme::DarkText : theme::Text);
    return t;
}

void buildToolBar(Object* root, Page_WordList* page) {
    Object* bar = toolBar(root);
    page->closeButtons.emplace_back(toolBarButton(bar, "CloseButton", "返回", BackColour, 0));
    auto* title = toolBarTitle(bar, "titleUGUI", "");
    title->setColor(dark() ? theme::DarkText : theme::Text);
    title->setWrap(false);
    title->setAutoSize(true, SmallestText);
    page->titleUGUI = title;
}

/// The list with its pinned header.
void buildList(Object* area, Page_WordList* page) {
    LoopListView* rows = word_parts::wordRows(area, 0, 0);
    page->mLoopListView = rows;
    page->scrollRect = rows->scroll;

    // Over the rows, inside the list's mask, so that a pushed header slides out under its top.
    Object* pinned =
        element(&rows->object(), "StickeyHeadItem", {0, 1}, {1, 1}, {0, HeaderHeight}, {0, 0});
    engine::RectTransform::of(*pinned).setPivot({0.5f, 1});
    engine::RectTransform::of(*pinned).setAnchoredPosition({0, 0});
    page->mStickeyHeadItem = header(pinned);
    pinned->setActive(false);
}

/// The hint over the foot of the list while the slider is held.
void buildHint(Object* area, Page_WordList* page) {
    Object* hint = element(area, "HintGO", {0, 0}, {1, 0}, {-4 * theme::Padding, HintHeight},
                           {0, HintHeight / 2 + 2 * theme::Padding});
    shape(hint, theme::Text, Shape::RoundedRectangle, HintHeight / 2)->raycastTarget = false;
    label(element(hint, "Text", {0, 0}, {1, 1}, {-2 * theme::Padding, 0}), "放開就跳到這一課",
          SmallestText, theme::TextOnColor);
    page->HintGO = hint;
}

/// The slider beside the switch: course 1 at the left, the handle showing the course's number.
void buildSlider(Object* row, Page_WordList* page, float left) {
    Object* container = element(row, "sliderContainer", {0, 0}, {1, 1}, {-left, 0}, {left / 2, 0});
    page->sliderContainer = container;
    // The slider's length is the handle's path, so the handle stays inside the bar.
    Object* o = element(container, "Slider", {0, 0.5f}, {1, 0.5f},
                        {-HandleSide - 2 * theme::Padding, HandleSide});
    shape(o, theme::Clear);  // the whole bar takes the finger
    Object* track = element(o, "Track", {0, 0.5f}, {1, 0.5f}, {HandleSide, TrackHeight});
    shape(track, dark() ? theme::DarkBackground : theme::Divider, Shape::RoundedRectangle,
          TrackHeight / 2)
        ->raycastTarget = false;
    auto* slider = o->addComponent<engine::Slider>();
    slider->direction = engine::Slider::Direction::LeftToRight;
    Object* handle = element(o, "Handle", {0, 0}, {0, 1}, {HandleSide, 0});
    shape(handle, theme::MainColor1, Shape::Ellipse)->raycastTarget = false;
    slider->handleRect = &engine::RectTransform::of(*handle);
    page->CouseNumberText = label(fill(handle, "CouseNumberText"), "1", SmallestText, theme::White);
    page->slider = slider;
    slider->onPress.add(page, [page] { page->ShowHint(); });
    slider->onRelease.add(page, [page] { page->HideHint(); });
}

void buildBottomBar(Object* root, Page_WordList* page) {
    const float height = BottomBarHeight + downMargin();
    Object* bar = element(root, "BottomBar", {0, 0}, {1, 0}, {0, height}, {0, height / 2});
    shape(bar, dark() ? theme::DarkSurface : theme::Surface);
    Object* row = element(bar, "Row", {0, 1}, {1, 1}, {-2 * sideMargin(), BottomBarHeight},
                          {0, -BottomBarHeight / 2});
    page->autoPlay_toggle = toggle(row, "autoPlay_toggle", "自動播放");

    const float left = ToggleSize.x + 2 * theme::Padding;
    buildSlider(row, page, left);
    // In the slider's place while the words play.
    Object* sign = element(row, "NOScrollSign", {0, 0.5f}, {1, 0.5f},
                           {-left - theme::Padding, SignHeight}, {(left - theme::Padding) / 2, 0});
    shape(sign, SignColour, Shape::RoundedRectangle, SignHeight / 2)->raycastTarget = false;
    auto* text = label(element(sign, "Text", {0, 0}, {1, 1}, {-2 * theme::Padding, 0}),
                       "播放中，清單不能捲動", SmallestText, theme::TextOnColor);
    text->setAutoSize(true, SmallestText);
    page->NOScrollSign = sign;
    sign->setActive(false);
}

std::unique_ptr<Object> buildWordList() {
    auto root = Object::createDetached("PagePrefab_WordList");
    engine::RectTransform::of(*root).stretchToParent();
    shape(root.get(), dark() ? theme::DarkBackground : theme::Background);
    auto* page = root->addComponent<Page_WordList>();

    const float top = topMargin() + ToolBarHeight;
    const float bottom = BottomBarHeight + downMargin();
    Object* area = element(root.get(), "Words", {0, 0}, {1, 1}, {-2 * sideMargin(), -top - bottom},
                           {0, (bottom - top) / 2});
    buildList(area, page);
    buildHint(area, page);
    buildBottomBar(root.get(), page);
    buildToolBar(root.get(), page);
    return root;
}

}  // namespace

void register_PagePrefab_WordList() {
    // The page makes its header rows from this.
    engine::ResourceCatalog::registerBuilder(Page_WordList::HeaderTemplate, buildHeaderRow);
    engine::ResourceCatalog::registerBuilder("PagePrefab_WordList", buildWordList);
}
