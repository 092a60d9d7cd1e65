// The ranking page: the tool bar with the back and name buttons, the tab bar of the three
// rankings, one recycling list per tab, the learner's own row kept below the lists, and the
// page's own name window over everything. The page is dark, so that the learner's name in its
// bright cyan reads in every row.

#include <array>
#include <memory>
#include <string>

#include "data/Constants.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "resources/screens/UserNameWindowBuild.hpp"
#include "rewards/Item_Rank.hpp"
#include "rewards/Page_Rank.hpp"
#include "screens/Button3Script.hpp"
#include "screens/LoopListView.hpp"
#include "screens/SwitchController.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

constexpr float kTabBarHeight = 130;
constexpr float kGap = 20;
constexpr float kMyRowHeight = 170;
constexpr float kCaptionFont = 40;
constexpr engine::Color kPage = theme::DarkBackground;
constexpr engine::Color kTabBar = theme::MainColor1;
constexpr engine::Color kProfileColour = theme::MainColor4;

/// The tabs in the order of the rankings: stars, right answers, monsters defeated.
constexpr std::array<const char*, 3> kTabTypes = {Constants::EventType_star_num,
                                                  Constants::EventType_correct_num,
                                                  Constants::EventType_total_defeats};

float barsTop() {
    return topMargin() + ToolBarHeight;
}

float listsTop() {
    return barsTop() + kTabBarHeight + kGap;
}

float listsBottom() {
    return downMargin() + kMyRowHeight + kGap;
}

/// One tab's list: the name tells the page which ranking it shows.
LoopListView* rankList(Object* pages, int tab) {
    Object* view = fill(pages, "ScrollView_" + std::to_string(tab + 1));
    shape(view, theme::Clear);  // takes the drags between the rows
    view->addComponent<engine::RectMask>()->showMaskGraphic = false;
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    Object* content = element(view, "Content", {0, 1}, {1, 1});
    auto& contentRect = engine::RectTransform::of(*content);
    contentRect.setPivot({0.5f, 1});
    contentRect.setAnchoredPosition({0, 0});
    scroll->content = &contentRect;
    auto* rows = view->addComponent<LoopListView>();
    rows->scroll = scroll;
    rows->paddingBottom = theme::Padding;
    return rows;
}

void buildTabs(Object* root, Page_Rank* page) {
    Object* bar = element(root, "TabBar", {0, 1}, {1, 1}, {-2 * sideMargin(), kTabBarHeight},
                          {0, -barsTop() - kTabBarHeight / 2});
    keepReadingWidth(bar, sideMargin());
    shape(bar, kTabBar, Shape::RoundedRectangle, kTabBarHeight / 2);
    // Drawn before the captions, under the open one.
    Object* indicator =
        element(bar, "Indicator", {0, 0.5f}, {0, 0.5f}, {0, SwitchController::IndicatorHeight});
    shape(indicator, theme::Surface, Shape::RoundedRectangle,
          SwitchController::IndicatorHeight / 2);

    Object* pages =
        element(root, "Pages", {0, 0}, {1, 1}, {-2 * sideMargin(), -listsTop() - listsBottom()},
                {0, (listsBottom() - listsTop()) / 2});
    keepReadingWidth(pages, sideMargin());
    auto* tabs = bar->addComponent<SwitchController>();
    tabs->theRect = &engine::RectTransform::of(*bar);
    tabs->indicator_RectTrans = &engine::RectTransform::of(*indicator);
    tabs->theColor = theme::Text;
    tabs->originalColor = theme::TextOnColor;
    const float share = 1.0f / static_cast<float>(kTabTypes.size());
    for (std::size_t j = 0; j < kTabTypes.size(); ++j) {
        const float from = share * static_cast<float>(j);
        Object* button = element(bar, "Tab" + std::to_string(j), {from, 0}, {from + share, 1});
        shape(button, theme::Clear);  // takes the taps over the whole tab
        button->addComponent<Button3Script>()->scale = ButtonPress;
        tabs->buttons.emplace_back(button->addComponent<engine::Button>());
        tabs->buttonTexts.emplace_back(label(fill(button, "Caption"),
                                             Constants::GetEventTypeName(kTabTypes[j]),
                                             kCaptionFont, theme::TextOnColor));
        LoopListView* list = rankList(pages, static_cast<int>(j));
        page->scrollViews[j] = list;
        tabs->ContentGOs.emplace_back(&list->object());
    }
    // Over the lists while they change.
    Object* cover = fill(pages, "SwitchCover");
    shape(cover, kPage);
    tabs->SwitchCoverCG = group(cover);
    page->switchController = tabs;
}

std::unique_ptr<Object> buildRank() {
    auto root = Object::createDetached("PagePrefab_Rank");
    engine::RectTransform::of(*root).stretchToParent();
    shape(root.get(), kPage);
    auto* page = root->addComponent<Page_Rank>();

    Object* bar = toolBar(root.get());
    page->closeButtons.emplace_back(
        toolBarButton(bar, "CloseButton", "返回", theme::MainColor1, 0));
    toolBarTitle(bar, "Title", "排行榜")->setColor(theme::TextOnColor);
    page->profileButton = toolBarButton(bar, "profileButton", "改名字", kProfileColour, 1);

    buildTabs(root.get(), page);

    Object* mine = element(root.get(), "myRank", {0, 0}, {1, 0}, {-2 * sideMargin(), kMyRowHeight},
                           {0, downMargin() + kMyRowHeight / 2});
    keepReadingWidth(mine, sideMargin());
    Object* row = engine::ResourceCatalog::instantiate(Item_Rank::Template, mine);
    engine::RectTransform::of(*row).stretchToParent();
    page->myRank = row->getComponent<Item_Rank>();

    page->Window_EnterUserNameWindow = userNameWindow(root.get());
    return root;
}

}  // namespace

void register_PagePrefab_Rank() {
    engine::ResourceCatalog::registerBuilder("PagePrefab_Rank", buildRank);
}
