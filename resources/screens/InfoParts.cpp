/*
 * Builds pages and sheets around one kind of column: a vertical layout that sets each child's
 * width and asks each child for its height. Paragraphs answer with their wrapped text height,
 * picture and button rows with a fixed one, and cards with the sum of their own children, so cards
 * nest in a column without being measured by hand. infoPage and infoSheet make the frame first and
 * then hand back the scrolling column, which callers fill from top to bottom in the order they add
 * rows.
 */
#include "resources/screens/InfoParts.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/VerticalLayoutGroup.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "screens/HalfWindowScript.hpp"

namespace info_parts {
namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using namespace screen_build;

constexpr float PageInset = 48;
constexpr float CardPadding = 40;
constexpr float CardSpacing = 20;
constexpr float PageSpacing = 32;
constexpr float SheetTitleHeight = 150;
constexpr float SheetInset = 48;
constexpr Vec2 CloseSize{160, 90};
// Reads at 4.5 to 1 or more under its white label.
constexpr engine::Color Grey = theme::rgb(108, 117, 122);

/// Tells the column how tall a wrapped label is at the width the column gives it.
class WrappedLabelHeight : public engine::Component, public engine::LayoutSource {
public:
    engine::Handle<engine::Label> text;

    engine::LayoutSizes layoutSizes(engine::Axis axis) const override {
        // Only the height is answered, because the column sets the width itself; an unset label
        // also gives the default sizes instead of being dereferenced.
        if (axis != engine::Axis::Vertical || !text) {
            return {};
        }
        const float height = text->preferredSize().y;
        return {height, height, -1};
    }
};

/// A row of a fixed height.
void fixedHeight(Object* row, float height) {
    auto* size = row->addComponent<engine::LayoutElement>();
    // Minimum and preferred are equal, so a column short of space has no range within which to
    // squeeze the row.
    size->minHeight = size->preferredHeight = height;
}

}  // namespace

void rowHeight(Object* row, float height) {
    fixedHeight(row, height);
}

// Adds no size fitter, so the card's height must come from the column it stands in, or from a
// fitter the caller adds when the card is a root of its own.
void makeCard(Object* o) {
    shape(o, theme::Surface, engine::Image::Shape::RoundedRectangle);
    auto* layout = o->addComponent<engine::VerticalLayoutGroup>();
    layout->padding = {CardPadding, CardPadding, CardPadding, CardPadding};
    layout->spacing = CardSpacing;
    layout->childControlWidth = true;
    layout->childForceExpandWidth = true;
    layout->childControlHeight = true;
}

Object* card(Object* column, const std::string& name) {
    Object* o = element(column, name, {0, 1}, {1, 1});
    makeCard(o);
    return o;
}

void pictureRow(Object* column, const std::string& name, const std::string& pictureName,
                float size) {
    Object* row = element(column, name, {0, 1}, {1, 1});
    fixedHeight(row, size);
    picture(element(row, "Picture", {0.5f, 0.5f}, {0.5f, 0.5f}, {size, size}), pictureName);
}

// Without scrolling the layout goes on parent itself and parent is returned; with scrolling it
// goes on a new content object inside the view. Rows must therefore be added to the returned
// object, not to parent.
Object* stackedColumn(Object* parent, bool scrolling, float spacing) {
    Object* holder = parent;
    if (scrolling) {
        Object* view = fill(parent, "ScrollView");
        shape(view, theme::Clear);  // takes the drags between the rows
        view->addComponent<engine::RectMask>()->showMaskGraphic = false;
        auto* scroll = view->addComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        holder = view;
        Object* content = element(view, "Content", {0, 1}, {1, 1});
        auto& rect = engine::RectTransform::of(*content);
        // With the pivot on the top edge, the content grows downwards as rows are added and its
        // first row stays at the top of the view.
        rect.setPivot({0.5f, 1});
        rect.setAnchoredPosition({0, 0});
        scroll->content = &rect;
        holder = content;
    }
    auto* layout = holder->addComponent<engine::VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->childControlWidth = true;
    layout->childForceExpandWidth = true;
    layout->childControlHeight = true;
    if (scrolling) {
        // The content must take the full height of its rows, since the scroll range comes from how
        // far it exceeds the view. A plain column keeps the size its parent was given.
        holder->addComponent<engine::ContentSizeFitter>()->verticalFit =
            engine::ContentSizeFitter::FitMode::PreferredSize;
    }
    return holder;
}

engine::Label* paragraph(Object* column, const std::string& name, const std::string& text,
                         float size, engine::Color colour) {
    Object* o = element(column, name, {0, 1}, {1, 1});
    engine::Label* l = label(o, text, size, colour, engine::HAlign::Left, engine::VAlign::Top);
    l->setWrap(true);
    o->addComponent<WrappedLabelHeight>()->text = l;
    return l;
}

engine::Button* actionRow(Object* column, const std::string& name, const std::string& text,
                          engine::Color colour) {
    // The column stretches its direct children to its full width, so a row takes that stretch and
    // the button inside keeps its own 560 by 130, centred.
    Object* row = element(column, name + "Row", {0, 1}, {1, 1});
    fixedHeight(row, ActionSize.y);
    return flatButton(row, name, text, colour, {0.5f, 0.5f}, {0.5f, 0.5f}, ActionSize, {0, 0},
                      theme::FontHeading);
}

InfoPage infoPage(const std::string& resource, const std::string& title) {
    InfoPage page;
    page.root = Object::createDetached(resource);
    Object* root = page.root.get();
    engine::RectTransform::of(*root).stretchToParent();
    shape(root, theme::Background);
    Object* bar = toolBar(root);
    page.back = toolBarButton(bar, "closeButton", "返回", theme::MainColor1, 0);
    toolBarTitle(bar, "Title", title);
    const float top = topMargin() + ToolBarHeight + PageSpacing;
    const float bottom = downMargin();
    // The size loses both margins and the centre moves by half their difference: with top 300 and
    // bottom 100 the area is 400 shorter and sits 100 lower, so its edges land 300 and 100 inside
    // the page.
    Object* area =
        element(root, "Content", {0, 0}, {1, 1}, {-2 * (sideMargin() + PageInset), -top - bottom},
                {0, (bottom - top) / 2});
    keepReadingWidth(area, sideMargin() + PageInset);
    page.column = stackedColumn(area, true, PageSpacing);
    // Relies on stackedColumn putting the layout on the same object it returns.
    auto* pad = page.column->getComponent<engine::VerticalLayoutGroup>();
    pad->padding = {0, 0, 0, PageInset};
    return page;
}

InfoSheet infoSheet(Object* root, float height, const std::string& title) {
    InfoSheet s;
    s.window = bottomSheet(root, height, sideMargin() + SheetGap / 2);
    s.sheet = s.window->HalfWindowTrans.get();

    // Anchored at the sheet's top-right corner and moved in by half its size plus the padding,
    // which leaves exactly the padding between the button and both edges.
    Object* close = element(s.sheet, "CloseButton", {1, 1}, {1, 1}, CloseSize,
                            {-CloseSize.x / 2 - theme::Padding, -CloseSize.y / 2 - theme::Padding});
    s.window->closeWindowButtons.emplace_back(
        makeFlatButton(close, Grey, "關閉", theme::FontHeading));
    s.closeButton = close;
    // From the sheet's left inset up to the close button, so that a long title never runs
    // under it.
    const float titleRight = CloseSize.x + 2 * theme::Padding;
    label(element(s.sheet, "Title", {0, 1}, {1, 1}, {-SheetInset - titleRight, SheetTitleHeight},
                  {(SheetInset - titleRight) / 2, -SheetTitleHeight / 2}),
          title, theme::FontHeading, theme::Text, engine::HAlign::Left);
    // In a sheet 1000 high the body is 1000 - 150 - 48 = 802 high and its centre drops by 51, so
    // it starts right under the title band and ends 48 above the bottom edge.
    Object* area =
        element(s.sheet, "Body", {0, 0}, {1, 1}, {-2 * SheetInset, -SheetTitleHeight - SheetInset},
                {0, -(SheetTitleHeight - SheetInset) / 2});
    s.column = stackedColumn(area, true, PageSpacing);
    return s;
}

}  // namespace info_parts
