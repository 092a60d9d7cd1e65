// The events window: a bottom sheet with the list's title, the scrolling rows of the listed
// events and, below them, the scrolling details of the newest event on a dark panel, whose
// colours the details' own tags choose; and the event row, a pressable card with its trophy and
// two lines.

#include <memory>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "resources/screens/InfoParts.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Item_EventInfo.hpp"
#include "rewards/Window_Events.hpp"
#include "screens/Button3Script.hpp"
#include "screens/HalfWindowScript.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

constexpr float kSheetHeight = 1680;
constexpr float kInset = 48;
constexpr Vec2 kCloseSize{160, 90};
constexpr float kTitleHeight = 110;
constexpr float kListTop = kInset + kTitleHeight;
constexpr float kListHeight = 600;
constexpr float kDetailsGap = 32;
constexpr float kDetailsPadding = 36;
// Room for a name of two lines over the dates.
constexpr float kRowHeight = 190;
constexpr float kRowGap = 20;
constexpr float kTrophySide = 96;
constexpr float kTextLeft = 2 * theme::Padding + kTrophySide + theme::Padding;
constexpr float kRowPress = 0.96f;

// The details' tags colour the state line teal and the closing note grey; both read at 4.5 to 1
// or more on this panel, as does its white body text.
constexpr engine::Color kDetailsPanel = theme::DarkBackground;
constexpr engine::Color kCloseColour = theme::rgb(108, 117, 122);

std::unique_ptr<Object> buildEventRow() {
    auto root = Object::createDetached("ItemPrefab_EventInfo");
    auto& rect = engine::RectTransform::of(*root);
    rect.setAnchors({0, 1}, {1, 1});
    rect.setPivot({0.5f, 1});
    rect.setSizeDelta({0, kRowHeight});
    root->addComponent<engine::LayoutElement>()->preferredHeight = kRowHeight;
    auto* card = shape(root.get(), theme::Background, Shape::RoundedRectangle);
    auto* feedback = root->addComponent<Button3Script>();
    feedback->BaseImage_Image = card;
    feedback->color_normal = theme::Background;
    feedback->scale = kRowPress;
    auto* row = root->addComponent<Item_EventInfo>();
    row->openButton = root->addComponent<engine::Button>();
    picture(element(root.get(), "Trophy", {0, 0.5f}, {0, 0.5f}, {kTrophySide, kTrophySide},
                    {2 * theme::Padding + kTrophySide / 2, 0}),
            "trophy");
    Object* text = element(root.get(), "Text", {0, 0}, {1, 1}, {-kTextLeft - theme::Padding, 0},
                           {(kTextLeft - theme::Padding) / 2, 0});
    row->descriptionUGUI = label(text, "", theme::FontBody, theme::Text, engine::HAlign::Left);
    return root;
}

/// The scrolling column of rows over the top share of the room under the title.
Object* rowList(Object* body, float share) {
    Object* view = element(body, "EventList", {0, 1 - share}, {1, 1}, {0, -kDetailsGap / 2},
                           {0, kDetailsGap / 4});
    shape(view, theme::Clear);  // takes the drags between the rows
    view->addComponent<engine::RectMask>()->showMaskGraphic = false;
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    Object* content = element(view, "Content", {0, 1}, {1, 1});
    auto& contentRect = engine::RectTransform::of(*content);
    contentRect.setPivot({0.5f, 1});
    contentRect.setAnchoredPosition({0, 0});
    auto* column = content->addComponent<engine::VerticalLayoutGroup>();
    column->spacing = kRowGap;
    column->childControlWidth = true;
    column->childForceExpandWidth = true;
    column->childControlHeight = true;
    content->addComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = &contentRect;
    return content;
}

std::unique_ptr<Object> buildEvents() {
    auto root = Object::createDetached("WindowPrefab_Events");
    engine::RectTransform::of(*root).stretchToParent();
    HalfWindowScript* sheetWindow = bottomSheet(root.get(), kSheetHeight, sideMargin());
    Object* sheet = sheetWindow->HalfWindowTrans.get();
    auto* window = root->addComponent<Window_Events>();

    Object* close =
        element(sheet, "CloseButton", {1, 1}, {1, 1}, kCloseSize,
                {-kCloseSize.x / 2 - theme::Padding, -kCloseSize.y / 2 - theme::Padding});
    sheetWindow->closeWindowButtons.emplace_back(
        makeFlatButton(close, kCloseColour, "關閉", theme::FontHeading));

    Object* title =
        element(sheet, "Title", {0, 1}, {1, 1}, {-2 * kInset - 2 * kCloseSize.x, kTitleHeight},
                {0, -kInset - kTitleHeight / 2});
    label(title, "活動列表", theme::FontHeading, theme::Text);
    window->titleUGUI = title;

    // Under the title the list and the details share the room, the list its tall sheet's
    // height and the details the rest; a shorter sheet, in a wide window, shrinks both alike.
    const float bottom = kInset + downMargin();
    Object* body = element(sheet, "Body", {0, 0}, {1, 1}, {-2 * kInset, -kListTop - bottom},
                           {0, (bottom - kListTop) / 2});
    const float share = (kListHeight + kDetailsGap / 2) / (kSheetHeight - kListTop - bottom);
    window->eventInfo_contentTrans = rowList(body, share);
    Object* panel = element(body, "Details", {0, 0}, {1, 1 - share}, {0, -kDetailsGap / 2},
                            {0, -kDetailsGap / 4});
    shape(panel, kDetailsPanel, Shape::RoundedRectangle);
    // The details scroll when a short sheet leaves them less room than they need.
    Object* text =
        element(panel, "Text", {0, 0}, {1, 1}, {-2 * kDetailsPadding, -2 * kDetailsPadding});
    window->descriptionUGUI = info_parts::paragraph(
        info_parts::stackedColumn(text, true, 0), "Description", "", theme::FontBody, theme::White);
    return root;
}

}  // namespace

void register_WindowPrefab_Events() {
    engine::ResourceCatalog::registerBuilder("WindowPrefab_Events", buildEvents);
    engine::ResourceCatalog::registerBuilder("ItemPrefab_EventInfo", buildEventRow);
}
