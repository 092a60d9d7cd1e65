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
#include "resources/screens/ListViewBuild.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "resources/screens/TabBarBuild.hpp"
#include "resources/screens/UserNameWindowBuild.hpp"
#include "rewards/Item_Rank.hpp"
#include "rewards/Page_Rank.hpp"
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
    auto* rows = rowList(view);
    return rows;
}

void buildTabs(Object* root, Page_Rank* page) {
    const TabBar tabs = tabBar(root, barsTop(), kTabBarHeight, kTabBar, listsTop(), listsBottom());
    for (std::size_t j = 0; j < kTabTypes.size(); ++j) {
        LoopListView* list = rankList(tabs.pages, static_cast<int>(j));
        page->scrollViews[j] = list;
        addTab(tabs, j, kTabTypes.size(), Constants::GetEventTypeName(kTabTypes[j]), kCaptionFont,
               &list->object());
    }
    // Over the lists while they change.
    addSwitchCover(tabs, kPage);
    page->switchController = tabs.tabs;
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
