// The upgrade page: the currency bar, the back button and title, a tab bar of heroes, the tower
// and super powers, and on each tab one row per upgrade with its picture, name, level, effect and
// buy control, in two columns in a wide window; the store's product records and the highest level
// of every upgrade.

#include <memory>
#include <string>
#include <vector>

#include "battle/IAPItem.hpp"
#include "battle/IAPManager.hpp"
#include "battle/Item_Upgrade.hpp"
#include "battle/Page_Upgrade.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "resources/screens/GameMenuParts.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "resources/screens/TabBarBuild.hpp"
#include "screens/Button3Script.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

constexpr float TabBarHeight = 130;
constexpr float TabBarGap = 20;

constexpr float RowHeight = 330;
constexpr float RowSpacing = 24;
// One row a line in a tall window, two side by side in a wide one.
constexpr int RowsPerWideLine = 2;
constexpr float IconSize = 160;
constexpr float InfoButtonSize = 80;
constexpr Vec2 BuySize{220, 100};
constexpr float BuyIconSize = 60;
constexpr float ShineHeight = 160;
constexpr float LockIconSize = 110;
constexpr Vec2 InfoCloseSize{200, 90};
// Rows of a row, from its centre.
constexpr float IconY = 60;
constexpr float TitleY = 110;
constexpr float LevelY = 30;
constexpr float BottomLineY = -105;

// The smallest text of the page: 14 px at the default window.
constexpr float SmallText = 40;
constexpr float LevelFont = 60;

// Deep enough for white labels at 4.5 to 1; the price reads in Text on the pills.
constexpr engine::Color BackColour = theme::rgb(0, 121, 107);
constexpr engine::Color TabBarColour = theme::rgb(104, 88, 200);
constexpr engine::Color GoldPill = theme::MainColor3;
constexpr engine::Color DiamondPill = theme::rgb(179, 229, 252);
constexpr engine::Color GreyPill = theme::Divider;
constexpr engine::Color MaxPill = theme::rgb(0, 121, 107);
constexpr engine::Color LockCover = theme::rgb(236, 239, 241);
// A warm glint that shows on the white row.
constexpr engine::Color Shine = theme::rgb(255, 196, 61, 0.45f);

constexpr int HeroMax = 99;
constexpr int PowerMax = 49;
constexpr int TowerLifeMax = 49;
// The energy time stops shortening after five levels; eight cells fill the battle's bar.
constexpr int EnergyTimeMax = 5;
constexpr int EnergyCellsMax = 5;

struct RowSpec {
    const char* key;
    const char* title;
    const char* picture;
    const char* effect;
    const char* info;
    int maxLevel;
};

const std::vector<RowSpec> kHeroes = {
    {"hero0_level", "戰士", "hero_0", "提升攻擊與生命", "每升一級，戰士的攻擊力與生命值都會提高。",
     HeroMax},
    {"hero1_level", "精靈弓手", "hero_1", "提升攻擊與生命",
     "每升一級，精靈弓手的攻擊力與生命值都會提高。", HeroMax},
    {"hero2_level", "魔法師", "hero_2", "提升攻擊與生命",
     "每升一級，魔法師的攻擊力與生命值都會提高。", HeroMax},
    {"hero3_level", "治療仙子", "hero_3", "提升治療與生命",
     "每升一級，治療仙子的治療量與生命值都會提高。", HeroMax},
    {"hero4_level", "忍者", "hero_4", "提升攻擊與生命", "每升一級，忍者的攻擊力與生命值都會提高。",
     HeroMax},
};
const std::vector<RowSpec> kTower = {
    {"towersp0_level", "城堡生命", "tower_me", "城堡更堅固", "每升一級，城堡的生命值增加50。",
     TowerLifeMax},
    {"towersp1_level", "能量速度", "fx_clock", "能量更快充滿",
     "每升一級，每格能量的製造時間縮短1秒。", EnergyTimeMax},
    {"towersp2_level", "能量格數", "fx_energy", "能量格多一格", "每升一級，戰鬥的能量格增加一格。",
     EnergyCellsMax},
};
const std::vector<RowSpec> kPowers = {
    {"sp0_level", "幻象飛彈", "sp_0", "提升超能力威力", "每升一級，幻象飛彈的威力都會提高。",
     PowerMax},
    {"sp1_level", "珍珠炸彈", "sp_1", "提升超能力威力", "每升一級，珍珠炸彈的威力都會提高。",
     PowerMax},
    {"sp2_level", "寒凍冰雪", "sp_2", "提升超能力威力", "每升一級，寒凍冰雪的威力都會提高。",
     PowerMax},
    {"sp3_level", "爆碎連擊", "sp_3", "提升超能力威力", "每升一級，爆碎連擊的威力都會提高。",
     PowerMax},
    {"sp4_level", "智慧藥水", "sp_4", "提升超能力威力", "每升一級，智慧藥水的效果都會提高。",
     PowerMax},
};

struct TabSpec {
    const char* caption;
    const std::vector<RowSpec>* rows;
};
// The battle menu's second upgrade button opens the third tab, the super powers.
const TabSpec kTabs[] = {{"英雄", &kHeroes}, {"城堡", &kTower}, {"超能力", &kPowers}};

float barsTop() {
    return topMargin() + CurrencyBarHeight + ToolBarHeight;
}

float contentTop() {
    return barsTop() + TabBarHeight + TabBarGap;
}

void buildToolBar(Object* root, Page_Upgrade* page) {
    Object* bar = toolBar(root, CurrencyBarHeight);
    page->closeButtons.emplace_back(toolBarButton(bar, "CloseButton", "返回", BackColour, 0));
    toolBarTitle(bar, "Title", "升級");
}

/// One look of the buy control: a pill with the currency's picture at its left.
void buyLook(Object* buy, const char* name, engine::Color colour, const char* icon) {
    Object* look = fill(buy, name);
    shape(look, colour, Shape::RoundedRectangle, BuySize.y / 2);
    picture(element(look, "Icon", {0, 0.5f}, {0, 0.5f}, {BuyIconSize, BuyIconSize},
                    {theme::Padding + BuyIconSize / 2, 0}),
            icon);
}

Object* buildBuyControl(Object* row, IAPItem* item) {
    Object* buy = element(row, "buyButton", {1, 0.5f}, {1, 0.5f}, BuySize,
                          {-theme::Padding - BuySize.x / 2, BottomLineY});
    shape(buy, theme::Clear);  // takes the taps over the whole control
    auto* feedback = buy->addComponent<Button3Script>();
    feedback->scale = ButtonPress;
    buy->addComponent<engine::Button>();
    buyLook(buy, IAPItem::GoldChild, GoldPill, "coin");
    buyLook(buy, IAPItem::GoldGreyChild, GreyPill, "coin");
    buyLook(buy, IAPItem::DiamondChild, DiamondPill, "diamond");
    buyLook(buy, IAPItem::DiamondGreyChild, GreyPill, "diamond");
    Object* max = fill(buy, IAPItem::MaxChild);
    shape(max, MaxPill, Shape::RoundedRectangle, BuySize.y / 2);
    label(fill(max, "Text"), "滿級", SmallText, theme::inkOn(MaxPill));
    for (const char* hidden : {IAPItem::GoldGreyChild, IAPItem::DiamondChild,
                               IAPItem::DiamondGreyChild, IAPItem::MaxChild}) {
        buy->findChild(hidden)->setActive(false);
    }
    // Beside the currency's picture.
    const float besideIcon = BuyIconSize + 2 * theme::Padding;
    item->price =
        label(element(buy, "Price", {0, 0}, {1, 1}, {-besideIcon, 0}, {besideIcon / 2, 0}), "0",
              SmallText, theme::Text);
    item->buyButton = buy;
    return buy;
}

/// The information pop-up over the row: the longer text and its close button.
void buildInfo(Object* row, Item_Upgrade* look, const RowSpec& spec) {
    Object* info = fill(row, "InfoGO");
    shape(info, theme::Surface, Shape::RoundedRectangle);
    look->InfoCG = group(info, 0);
    const float besideClose = InfoCloseSize.x + 3 * theme::Padding;
    label(element(info, "Text", {0, 0}, {1, 1},
                  {-besideClose - 2 * theme::Padding, -2 * theme::Padding}, {-besideClose / 2, 0}),
          spec.info, SmallText, theme::Text, engine::HAlign::Left);
    look->closeButton_Info =
        flatButton(info, "closeButton_Info", "知道了", BackColour, {1, 0.5f}, {1, 0.5f},
                   InfoCloseSize, {-theme::Padding - InfoCloseSize.x / 2, 0}, SmallText);
    info->setActive(false);
    look->InfoGO = info;
}

/// The lock cover: a padlock where the picture is, the name and the notice beside it.
void buildLock(Object* row, Item_Upgrade* look, const RowSpec& spec) {
    Object* lock = fill(row, "LockGO");
    shape(lock, LockCover, Shape::RoundedRectangle);
    picture(element(lock, "Icon", {0, 0.5f}, {0, 0.5f}, {LockIconSize, LockIconSize},
                    {theme::Padding + IconSize / 2, 0}),
            "lock");
    const float textLeft = IconSize + 2 * theme::Padding;
    label(element(lock, "Text", {0, 0}, {1, 1}, {-textLeft - theme::Padding, 0},
                  {(textLeft - theme::Padding) / 2, 0}),
          std::string(spec.title) + "\n尚未解鎖", theme::FontHeading, theme::Text,
          engine::HAlign::Left);
    lock->setActive(false);
    look->LockGO = lock;
}

/// Puts the rows of a list perLine a line and makes the list as high as its lines.
void placeRows(Object* list, const std::vector<Object*>& rows, int perLine) {
    const float share = 1.0f / static_cast<float>(perLine);
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto column = static_cast<float>(static_cast<int>(i) % perLine);
        const auto line = static_cast<float>(static_cast<int>(i) / perLine);
        // The gap between columns is split between the rows beside it.
        const float gap = perLine > 1 ? RowSpacing : 0;
        const float shift = column == 0 ? -gap / 4 : gap / 4;
        game_menu_build::place(
            rows[i], {{share * column, 1},
                      {share * (column + 1), 1},
                      {-gap / 2, RowHeight},
                      {perLine > 1 ? shift : 0, -line * (RowHeight + RowSpacing) - RowHeight / 2}});
    }
    const auto lines = static_cast<float>((static_cast<int>(rows.size()) + perLine - 1) / perLine);
    auto& rect = engine::RectTransform::of(*list);
    rect.setSizeDelta({rect.sizeDelta().x, lines * (RowHeight + RowSpacing)});
}

/// A row of a list; the list places it.
Object* buildRow(Object* list, const RowSpec& spec, Page_Upgrade* page, IAPItem*& itemOut,
                 Item_Upgrade*& lookOut) {
    Object* row = element(list, std::string("Row_") + spec.key, {0, 1}, {1, 1}, {0, RowHeight});
    shape(row, theme::Surface, Shape::RoundedRectangle);
    row->addComponent<engine::RectMask>();  // keeps the shine inside the row
    auto* item = row->addComponent<IAPItem>();
    auto* look = row->addComponent<Item_Upgrade>();

    Object* shine = element(row, "ShineTrans", {0, 0.5f}, {1, 0.5f}, {0, ShineHeight},
                            {0, Item_Upgrade::ShineRestY});
    picture(shine, "glow", Shine);
    look->ShineTrans = shine;

    Object* icon = element(row, "Icon", {0, 0.5f}, {0, 0.5f}, {IconSize, IconSize},
                           {theme::Padding + IconSize / 2, IconY});
    item->icon = picture(icon, spec.picture);

    const float textLeft = IconSize + 2 * theme::Padding;
    const float textRight = InfoButtonSize + 2 * theme::Padding;
    auto* title = label(element(row, "Title", {0, 0.5f}, {1, 0.5f}, {-textLeft - textRight, 70},
                                {(textLeft - textRight) / 2, TitleY}),
                        spec.title, theme::FontHeading, theme::Text, engine::HAlign::Left);
    title->setWrap(false);
    title->setAutoSize(true, SmallText);
    item->title = title;
    auto* level =
        label(element(row, "Level", {0, 0.5f}, {1, 0.5f}, {-textLeft - theme::Padding, 90},
                      {(textLeft - theme::Padding) / 2, LevelY}),
              "", LevelFont, theme::Text, engine::HAlign::Left);
    level->setWrap(false);
    item->description = level;

    const float besideBuy = BuySize.x + 3 * theme::Padding;
    auto* effect =
        label(element(row, "Effect", {0, 0.5f}, {1, 0.5f}, {-besideBuy - theme::Padding, BuySize.y},
                      {(theme::Padding - besideBuy) / 2, BottomLineY}),
              spec.effect, SmallText, theme::TextSecondary, engine::HAlign::Left);
    effect->setAutoSize(true, SmallText);

    Object* buy = buildBuyControl(row, item);
    look->upgradeButton = buy->getComponent<engine::Button>();

    Object* infoButton =
        element(row, "openButton_Info", {1, 0.5f}, {1, 0.5f}, {InfoButtonSize, InfoButtonSize},
                {-theme::Padding - InfoButtonSize / 2, TitleY});
    picture(infoButton, "dont_know")->raycastTarget = true;
    infoButton->addComponent<Button3Script>()->scale = ButtonPress;
    look->openButton_Info = infoButton->addComponent<engine::Button>();

    buildInfo(row, look, spec);
    buildLock(row, look, spec);

    page->IGCItems[spec.key] = item;
    page->MaxLevelDict[spec.key] = spec.maxLevel;
    itemOut = item;
    lookOut = look;
    return row;
}

/// A tab's page: its rows in a list that scrolls when the window is short.
Object* buildTabPage(Object* pages, const TabSpec& tab, Page_Upgrade* page) {
    Object* view = fill(pages, std::string("Page_") + tab.caption);
    shape(view, theme::Clear);  // takes the drags between the rows
    view->addComponent<engine::RectMask>()->showMaskGraphic = false;
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    Object* content = element(view, "Content", {0, 1}, {1, 1});
    auto& contentRect = engine::RectTransform::of(*content);
    contentRect.setPivot({0.5f, 1});
    contentRect.setAnchoredPosition({0, 0});
    scroll->content = &contentRect;
    std::vector<Object*> rows;
    for (const RowSpec& spec : *tab.rows) {
        IAPItem* item = nullptr;
        Item_Upgrade* look = nullptr;
        rows.push_back(buildRow(content, spec, page, item, look));
        if (tab.rows == &kHeroes) {
            page->Hero_Item_Upgrade.emplace_back(look);
        } else if (tab.rows == &kPowers) {
            page->Weapon_Item_Upgrade.emplace_back(look);
        }
    }
    screen_build::layOutByOrientation(view, [content, rows](bool landscape) {
        placeRows(content, rows, landscape ? RowsPerWideLine : 1);
    });
    return view;
}

void buildTabs(Object* root, Page_Upgrade* page) {
    const TabBar tabs =
        tabBar(root, barsTop(), TabBarHeight, TabBarColour, contentTop(), downMargin());
    for (size_t j = 0; j < std::size(kTabs); ++j) {
        addTab(tabs, j, std::size(kTabs), kTabs[j].caption, SmallText,
               buildTabPage(tabs.pages, kTabs[j], page));
    }
    // Over the pages while they change.
    addSwitchCover(tabs, theme::Background);
}

std::vector<IAPObject> products() {
    std::vector<IAPObject> records;
    for (const TabSpec& tab : kTabs) {
        for (const RowSpec& spec : *tab.rows) {
            IAPObject record;
            record.id = spec.key;
            record.title = spec.title;
            record.icon = spec.picture;
            records.push_back(record);
        }
    }
    return records;
}

std::unique_ptr<Object> buildUpgrade() {
    auto root = Object::createDetached("PagePrefab_Upgrade");
    engine::RectTransform::of(*root).stretchToParent();
    shape(root.get(), theme::Background);
    // The store first, so that the page finds its records when it starts.
    root->addComponent<IAPManager>()->products = products();
    auto* page = root->addComponent<Page_Upgrade>();
    currencyBar(root.get());
    buildToolBar(root.get(), page);
    buildTabs(root.get(), page);
    return root;
}

}  // namespace

void register_PagePrefab_Upgrade() {
    engine::ResourceCatalog::registerBuilder("PagePrefab_Upgrade", buildUpgrade);
}
