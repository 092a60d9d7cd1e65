// The missions page: the currency bar, the back button and title, and one row per mission in id
// order, each with its icon, text, reward and the lock, ad, collect and done signs of its look.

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
#include "rewards/Item_Mission.hpp"
#include "rewards/Page_Mission.hpp"
#include "screens/MoneyScript.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

constexpr float RowHeight = 270;
constexpr float RowSpacing = 20;
constexpr float ListGap = 20;
constexpr float IconSize = 150;
constexpr float IconPictureSize = 96;
constexpr float AccentWidth = 14;
constexpr float ShadowDrop = 8;
constexpr Vec2 ActionSize{210, 90};
constexpr float LockSize = 90;
// The text takes the row's upper part, two lines in a narrow window; the reward and the
// row's sign share the line under it.
constexpr float DescriptionY = 50;
constexpr float DescriptionHeight = 120;
constexpr float BottomLineY = -75;
constexpr float RewardY = BottomLineY;
constexpr float RewardIconSize = 64;

// The smallest text of the page: 14 px at the default window.
constexpr float SmallText = 40;

// The row's colours: 0 the gold amount and 1 the diamond and card amounts on the white row,
// 2 the row of a mission that waits for the learner (white text on it), 3 the icon disc of a
// mission in progress and the ink of a collected one. Each reads at 4.5 to 1 on its ground.
constexpr engine::Color GoldInk = theme::rgb(158, 90, 0);
constexpr engine::Color DiamondInk = theme::rgb(21, 101, 192);
constexpr engine::Color WaitingRow = theme::MainColor1;
constexpr engine::Color DoneInk = theme::TextSecondary;
constexpr engine::Color Shadow = theme::rgb(0, 0, 0, 0.08f);
constexpr engine::Color BackColour = theme::MainColor1;

enum class Reward { Gold, Diamond, Cards };

struct RowSpec {
    const char* icon;
    Reward reward;
    int amount;
};

// Index = mission id.
const std::array<RowSpec, Constants::Total_Missions> kRows = {{
    {"mission_gift", Reward::Gold, Item_Mission::GoldReward},
    {"mission_ad", Reward::Diamond, Item_Mission::DiamondReward},
    {"mission_new_course", Reward::Gold, Item_Mission::GoldReward},
    {"mission_old_course", Reward::Gold, Item_Mission::GoldReward},
    {"mission_defeat", Reward::Gold, Item_Mission::GoldReward},
    {"mission_fortress", Reward::Gold, Item_Mission::GoldReward},
    {"mission_minutes", Reward::Gold, Item_Mission::GoldReward},
    {"mission_lessons", Reward::Gold, Item_Mission::GoldReward},
    {"mission_days", Reward::Gold, Item_Mission::GoldReward},
    {"mission_heroes", Reward::Cards, Item_Mission::FewCards},
    {"mission_answers", Reward::Cards, Item_Mission::ManyCards},
    {"mission_streak", Reward::Cards, Item_Mission::ManyCards},
}};
constexpr const char* DailyGiftText = "每日登入禮物";

float listTop() {
    return topMargin() + CurrencyBarHeight + ToolBarHeight + ListGap;
}

/// A reward of the row: its picture, faded with the row once collected, and its amount.
engine::Label* buildReward(Object* row, Item_Mission* item, const char* name, const char* icon,
                           const std::string& amount, float left, float right,
                           engine::Image*& image) {
    Object* reward = element(row, name, {0, 0.5f}, {1, 0.5f}, {-left - right, RewardIconSize},
                             {(left - right) / 2, RewardY});
    Object* iconObject = element(reward, "Icon", {0, 0.5f}, {0, 0.5f},
                                 {RewardIconSize, RewardIconSize}, {RewardIconSize / 2, 0});
    image = picture(iconObject, icon);
    item->CG.emplace_back(group(iconObject));
    const float textLeft = RewardIconSize + theme::Padding / 2;
    return label(element(reward, "Text", {0, 0}, {1, 1}, {-textLeft, 0}, {textLeft / 2, 0}), amount,
                 SmallText, GoldInk, engine::HAlign::Left);
}

void buildRewards(Object* row, Item_Mission* item, const RowSpec& spec, float left, float right) {
    const std::string amount = std::to_string(spec.amount);
    engine::Image* image = nullptr;
    item->Text_Gold = buildReward(row, item, "GoldGO", "coin", amount, left, right, image);
    item->goldImage = image;
    item->goldSP = {"coin", "coin_done"};
    item->Text_Diamond = buildReward(row, item, "DiamondGO", "diamond", amount, left, right, image);
    item->diamondImage = image;
    item->diamondSP = {"diamond", "diamond_done"};
    item->Text_Special =
        buildReward(row, item, "SpecialGO", "card_box_0", amount + "張卡片", left, right, image);
    item->GoldGO = item->Text_Gold->object().parent();
    item->DiamondGO = item->Text_Diamond->object().parent();
    item->SpecialGO = item->Text_Special->object().parent();
    // Which reward a row gives is the resource's: the other two stay hidden.
    item->GoldGO->setActive(spec.reward == Reward::Gold);
    item->DiamondGO->setActive(spec.reward == Reward::Diamond);
    item->SpecialGO->setActive(spec.reward == Reward::Cards);
}

/// The signs at the row's right end, one shown at a time by the row's look.
void buildActions(Object* row, Item_Mission* item) {
    const Vec2 at{-theme::Padding - ActionSize.x / 2, BottomLineY};
    Object* lock = element(row, "LockGO", {1, 0.5f}, {1, 0.5f}, {LockSize, LockSize}, at);
    picture(lock, "lock");
    item->LockGO = lock;
    item->PlayButton = flatButton(row, "PlayButton", "看廣告", theme::MainColor3, {1, 0.5f},
                                  {1, 0.5f}, ActionSize, at, SmallText);
    item->GetButton = flatButton(row, "GetButton", "領取", theme::MainColor3, {1, 0.5f}, {1, 0.5f},
                                 ActionSize, at, SmallText);
    Object* done = element(row, "DoneGO", {1, 0.5f}, {1, 0.5f}, ActionSize, at);
    label(done, "已領取", SmallText, DoneInk);
    item->DoneGO = done;
    for (Object* o : {lock, &item->PlayButton->object(), &item->GetButton->object(), done}) {
        o->setActive(false);
    }
}

Object* buildRow(Object* list, int id, Page_Mission* page) {
    const RowSpec& spec = kRows[static_cast<size_t>(id)];
    const float top = static_cast<float>(id) * (RowHeight + RowSpacing);
    Object* row = element(list, "Item_Mission_" + std::to_string(id), {0, 1}, {1, 1},
                          {0, RowHeight}, {0, -top - RowHeight / 2});
    auto* item = row->addComponent<Item_Mission>();
    item->color = {GoldInk, DiamondInk, WaitingRow, DoneInk};

    Object* shadow = element(row, "shadowGO", {0, 0}, {1, 1}, {0, 0}, {0, -ShadowDrop});
    shape(shadow, Shadow, Shape::RoundedRectangle);
    item->shadowGO = shadow;
    shape(fill(row, "WaitingBG"), WaitingRow, Shape::RoundedRectangle);
    Object* card = fill(row, "bgGO_Card");
    shape(card, theme::Surface, Shape::RoundedRectangle);
    Object* accent = element(row, "bgGO_Accent", {0, 0}, {0, 1}, {AccentWidth, 0},
                             {AccentWidth / 2 + theme::CornerRadiusSmall / 2, 0});
    shape(accent, WaitingRow, Shape::RoundedRectangle, AccentWidth / 2);
    item->bgGOs = {card, accent};

    Object* icon = element(row, "Icon", {0, 0.5f}, {0, 0.5f}, {IconSize, IconSize},
                           {theme::Padding * 2 + IconSize / 2, 0});
    item->iconBG = shape(icon, DoneInk, Shape::Ellipse);
    item->iconImg = picture(
        element(icon, "IconImg", {0.5f, 0.5f}, {0.5f, 0.5f}, {IconPictureSize, IconPictureSize}),
        spec.icon);
    item->CG.emplace_back(group(icon));

    const float textLeft = IconSize + theme::Padding * 3;
    const float textRight = theme::Padding * 2;
    auto* description = label(element(row, "descriptionText", {0, 0.5f}, {1, 0.5f},
                                      {-textLeft - textRight, DescriptionHeight},
                                      {(textLeft - textRight) / 2, DescriptionY}),
                              id == Constants::Mission_Daily_Gift ? DailyGiftText : "", SmallText,
                              theme::Black, engine::HAlign::Left);
    description->setAutoSize(true, SmallText);
    item->descriptionText = description;

    buildRewards(row, item, spec, textLeft, ActionSize.x + theme::Padding * 2);
    buildActions(row, item);
    page->item_Missions.emplace_back(item);
    return row;
}

void buildList(Object* root, Page_Mission* page) {
    Object* view =
        element(root, "List", {0, 0}, {1, 1}, {-2 * sideMargin(), -listTop() - downMargin()},
                {0, (downMargin() - listTop()) / 2});
    keepReadingWidth(view, sideMargin());
    shape(view, theme::Clear);  // takes the drags between the rows
    view->addComponent<engine::RectMask>()->showMaskGraphic = false;
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    const float rows = static_cast<float>(Constants::Total_Missions);
    Object* content =
        element(view, "Content", {0, 1}, {1, 1}, {0, rows * (RowHeight + RowSpacing)});
    auto& contentRect = engine::RectTransform::of(*content);
    contentRect.setPivot({0.5f, 1});
    contentRect.setAnchoredPosition({0, 0});
    scroll->content = &contentRect;
    for (int id = 0; id < Constants::Total_Missions; ++id) {
        buildRow(content, id, page);
    }
}

std::unique_ptr<Object> buildMission() {
    auto root = Object::createDetached("PagePrefab_Mission");
    engine::RectTransform::of(*root).stretchToParent();
    shape(root.get(), theme::Background);
    auto* page = root->addComponent<Page_Mission>();
    page->moneyScript = currencyBar(root.get());
    Object* bar = toolBar(root.get(), CurrencyBarHeight);
    page->closeButtons.emplace_back(toolBarButton(bar, "CloseButton", "返回", BackColour, 0));
    toolBarTitle(bar, "Title", "任務");
    buildList(root.get(), page);
    return root;
}

}  // namespace

void register_PagePrefab_Mission() {
    engine::ResourceCatalog::registerBuilder("PagePrefab_Mission", buildMission);
}
