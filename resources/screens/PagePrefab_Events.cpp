// The event page: the currency bar, the back button and the name button around the title, the
// event's name and dates, the scrolling ranking, and at the bottom the learner's own row or, in
// its place, the button that collects the reward; the page's name window and the notice of what
// was granted wait hidden over it.

#include <memory>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "resources/screens/ListViewBuild.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "resources/screens/UserNameWindowBuild.hpp"
#include "rewards/Item_Rank.hpp"
#include "rewards/Page_Events.hpp"
#include "screens/CoverScript.hpp"
#include "screens/LoopListView.hpp"
#include "screens/Window_GotInfo.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

constexpr float kHeadingHeight = 230;
// A long name takes two lines at the body size.
constexpr float kNameHeight = 120;
constexpr float kTimeHeight = 70;
// The learner's row, taller than the ranking's, so that the longest name wraps over the collected
// line in a narrow window.
constexpr float kBottomHeight = 220;
constexpr float kListGap = 24;
// Between the bottom row and the window's edge.
constexpr float kBottomGap = 24;
constexpr Vec2 kClaimSize{560, 150};
constexpr float kClaimIcon = 90;
constexpr Vec2 kNoticeSize{760, 520};
constexpr float kNoticeIcon = 150;
constexpr float kNoticeTextHeight = 90;
constexpr Vec2 kNoticeButton{320, 120};

// Deep enough for white labels at 4.5 to 1.
constexpr engine::Color kBackColour = theme::rgb(0, 121, 107);
constexpr engine::Color kNameColour = theme::rgb(104, 88, 200);
constexpr engine::Color kClaimColour = theme::rgb(191, 54, 12);

/// The scrolling ranking between the heading and the bottom row.
LoopListView* ranking(Object* root, float top, float bottom) {
    Object* view = element(root, "ScrollView", {0, 0}, {1, 1}, {-2 * sideMargin(), -top - bottom},
                           {0, (bottom - top) / 2});
    keepReadingWidth(view, sideMargin());
    auto* rows = rowList(view);
    rows->spacing = theme::Padding / 2;
    rows->paddingTop = theme::Padding / 2;
    return rows;
}

/// The notice of a grant: a card over a dim cover with the gold or the diamond row and a button.
Window_GotInfo* gotInfo(Object* root) {
    Object* window = fill(root, "Window_GotInfo");
    shape(window, theme::Dim);  // takes the taps meant for the page behind
    auto* notice = window->addComponent<Window_GotInfo>();
    notice->CG = group(window, 0);
    Object* card = element(window, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, kNoticeSize);
    shape(card, theme::Surface, Shape::RoundedRectangle);
    Object* content = element(card, "Content", {0, 1}, {1, 1}, {0, kNoticeIcon + kNoticeTextHeight},
                              {0, -(kNoticeIcon + kNoticeTextHeight) / 2 - 2 * theme::Padding});
    notice->Content = content;
    const auto row = [content](const std::string& name, const std::string& icon) {
        Object* o = fill(content, name);
        picture(element(o, "Icon", {0.5f, 1}, {0.5f, 1}, {kNoticeIcon, kNoticeIcon},
                        {0, -kNoticeIcon / 2}),
                icon);
        auto* text = label(
            element(o, "Text", {0, 0}, {1, 0}, {0, kNoticeTextHeight}, {0, kNoticeTextHeight / 2}),
            "", theme::FontHeading, theme::Text);
        o->setActive(false);
        return std::pair{o, text};
    };
    auto [gold, goldText] = row("Gold", "gold_pile");
    notice->Gold_GO = gold;
    notice->Gold_Text = goldText;
    auto [diamond, diamondText] = row("Diamond", "diamond");
    notice->Diamond_GO = diamond;
    notice->Diamond_Text = diamondText;
    notice->closeWindowButton.emplace_back(
        flatButton(card, "CloseButton", "確定", kBackColour, {0.5f, 0}, {0.5f, 0}, kNoticeButton,
                   {0, kNoticeButton.y / 2 + 2 * theme::Padding}, theme::FontHeading));
    window->setActive(false);  // the page shows it
    return notice;
}

std::unique_ptr<Object> buildEvents() {
    auto root = Object::createDetached("PagePrefab_Events");
    engine::RectTransform::of(*root).stretchToParent();
    shape(root.get(), theme::Background);
    auto* page = root->addComponent<Page_Events>();
    currencyBar(root.get());

    Object* bar = toolBar(root.get(), CurrencyBarHeight);
    page->closeButtons.emplace_back(toolBarButton(bar, "CloseButton", "返回", kBackColour, 0));
    page->profileButton = toolBarButton(bar, "ProfileButton", "改名", kNameColour, 1);
    toolBarTitle(bar, "Title", "活動排行");

    const float headingTop = topMargin() + CurrencyBarHeight + ToolBarHeight;
    Object* heading =
        element(root.get(), "Heading", {0, 1}, {1, 1}, {-2 * sideMargin(), kHeadingHeight},
                {0, -headingTop - kHeadingHeight / 2});
    page->eventNameUGUI = label(element(heading, "EventName", {0, 1}, {1, 1}, {0, kNameHeight},
                                        {0, -kNameHeight / 2 - theme::Padding / 2}),
                                "", theme::FontHeading, theme::Text);
    page->eventNameUGUI->setAutoSize(true, theme::FontBody);
    page->eventTimeUGUI = label(element(heading, "EventTime", {0, 1}, {1, 1}, {0, kTimeHeight},
                                        {0, -kNameHeight - kTimeHeight / 2 - theme::Padding / 2}),
                                "", theme::FontBody, theme::TextSecondary);

    const float bottomY = downMargin() + kBottomGap + kBottomHeight / 2;
    const float bottom = downMargin() + kBottomGap + kBottomHeight;
    page->loopListView = ranking(root.get(), headingTop + kHeadingHeight, bottom + kListGap);

    Object* mine = element(root.get(), "MyRank", {0, 0}, {1, 0}, {-2 * sideMargin(), kBottomHeight},
                           {0, bottomY});
    keepReadingWidth(mine, sideMargin());
    Object* myRow = engine::ResourceCatalog::instantiate(Item_Rank::Template, mine);
    if (myRow != nullptr) {
        engine::RectTransform::of(*myRow).setSizeDelta({0, kBottomHeight});
        page->myRank = myRow->getComponent<Item_Rank>();
    }

    auto* claim = flatButton(root.get(), "GetRewardButton", "領取獎勵", kClaimColour, {0.5f, 0},
                             {0.5f, 0}, kClaimSize, {0, bottomY}, theme::FontHeading);
    picture(element(&claim->object(), "Gift", {0, 0.5f}, {0, 0.5f}, {kClaimIcon, kClaimIcon},
                    {kClaimIcon / 2 + 2 * theme::Padding, 0}),
            "gift");
    claim->object().setActive(false);
    page->GetRewardButton = claim;

    // Kept in the resource with nothing bound to them, so they stay hidden.
    for (const char* name : {"prevButton", "nextButton"}) {
        auto* button = flatButton(root.get(), name, "", kBackColour, {0, 0}, {0, 0});
        button->object().setActive(false);
        (std::string_view(name) == "prevButton" ? page->prevButton : page->nextButton) = button;
    }

    page->Window_EnterUserNameWindow = userNameWindow(root.get());
    page->GotInfoScript = gotInfo(root.get());
    return root;
}

}  // namespace

void register_PagePrefab_Events() {
    engine::ResourceCatalog::registerBuilder("PagePrefab_Events", buildEvents);
}
