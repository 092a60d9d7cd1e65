// The battle-preparation menu: the tool bar with the step's title, the back buttons and the
// bosses button, the island's name, step 1 with the level buttons, step 2 with the heroes, the
// super-power strip, the unlock signs, the upgrade buttons and the card, the bottom bar with
// the step, word-list and start buttons, and over them the white flash of a step change, the
// word-list cover, the card-choice cover, the bosses window, the notice about the heroes, the pass
// information and the black cover between the menu and its covers. In a wide window the levels
// stand in two rows of five and step 2 in three columns side by side.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/LevelButtonScript.hpp"
#include "battle/Page_GameMenu.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "learning/Window_PassInfo.hpp"
#include "resources/screens/CardParts.hpp"
#include "resources/screens/GameMenuParts.hpp"
#include "resources/screens/PassFeedbackBuild.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"

// Builds the battle menu's object tree in code and registers the builder under the screen's name.
// buildGameMenu adds one Page_GameMenu component to the root, and the build functions below store
// handles, sprite names and text objects in its fields, which are the state they share. Elements
// are first placed for a tall window. For step 1 and step 2 a callback then places them again by
// orientation: step 1 recomputes its grid, while step 2 replays a list of recorded placements. The
// order of the build calls matters, since later children lie over earlier ones and some steps read
// handles stored before them.
void register_ItemPrefab_Word();

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;
using namespace game_menu_build;

// These counts drive the build loops and, for islands, super powers and card types, the numbers in
// the sprite names. With 8 islands the names run from boss_0 to boss_7, so a higher count asks for
// sprites that must exist too.
constexpr int Islands = 8;
constexpr int MostLevels = 10;
constexpr int Heroes = 5;
constexpr int SuperPowers = 5;
constexpr int CardTypes = 4;
constexpr int CardLevels = 3;

constexpr float IslandNameHeight = 90;
constexpr float StepsGap = 20;
// The bar's height without the bottom margin; stepsBottom() adds downMargin() to it.
constexpr float BottomBarHeight = 200;
constexpr Vec2 MainButtonSize{340, 130};
constexpr Vec2 WordListButtonSize{300, 130};

// Four rows of three in a tall window, two of five in a wide one.
constexpr int LevelsPerRow = 3;
constexpr int LevelsPerWideRow = 5;
constexpr Vec2 LevelSpacing{24, 30};

constexpr float HeroSpacing = 12;
constexpr float HeadingHeight = 70;
constexpr float SignHeight = 64;
constexpr float SignWidth = 560;
constexpr float SPView = 275;
constexpr float SPPicture = 220;
// An arrow's inner edge stands 250 - 60 = 190 from the middle and the view's edge at 275 / 2 =
// 137.5, so a wider view or arrow soon makes the two touch.
constexpr float ArrowSize = 120;
constexpr float ArrowX = 250;
constexpr Vec2 UpgradeButtonSize{320, 100};
// Half the distance between the two buttons' centres: each reaches from 20 to 340 on its side,
// which leaves 40 between them.
constexpr float UpgradeButtonX = 180;
constexpr float CardPicture = 160;
constexpr float CardX = -230;
constexpr float CircleSize = 50;
constexpr Vec2 ChangeCardSize{220, 100};
// The change and the choice buttons one above the other beside the card.
constexpr float CardButtonsY = 57;

// Rows of step 2, from its top.
constexpr float HeroHeadingY = -40;
// The values of these rows are centres, not top edges. This one is 110 below its heading, and the
// wide layout keeps that distance because it is derived from these constants.
constexpr float HeroRowY = -150;
constexpr float HeroSignY = -270;
constexpr float HeroSign2Y = -345;
constexpr float SPHeadingY = -430;
constexpr float SPRowY = -590;
constexpr float WeaponSignY = -750;
constexpr float UpgradeRowY = -870;
constexpr float CardHeadingY = -1010;
constexpr float CardRowY = -1160;
// Must hold the two card buttons: with centres at 57 and -57 and a height of 100 they take up 214,
// with 14 between them.
constexpr float CardRowHeight = 220;

// In a wide window step 2 stands in three columns side by side: the heroes, the super powers and
// the card, each upgrade button under what it upgrades. Rows of a column, from its top.
constexpr int Columns = 3;
// Keeps the columns from drifting apart in a very wide window; beyond three times this width the
// spare room goes to the two sides.
constexpr float MostColumnPitch = 900;
constexpr float ColumnGap = 24;
constexpr float WideHeadingY = -40;
// Each derived row keeps the distance to its heading that it has in the tall layout, moved to the
// wide heading's height. The super-power row, for example, comes to -590 + 430 - 40 = -200.
constexpr float WideHeroRowY = HeroRowY - HeroHeadingY + WideHeadingY;
constexpr float WideHeroSignY = HeroSignY - HeroHeadingY + WideHeadingY;
constexpr float WideHeroSign2Y = HeroSign2Y - HeroHeadingY + WideHeadingY;
constexpr float WideSPRowY = SPRowY - SPHeadingY + WideHeadingY;
constexpr float WideWeaponSignY = WeaponSignY - SPHeadingY + WideHeadingY;
// Set by hand, since this row lies beneath the columns rather than in one of them. Its top edge is
// at -420; the lowest element above it, the weapon sign, ends at -360 - 32 = -392. Moving a sign
// or a row down may need this value changed as well.
constexpr float WideUpgradeRowY = -470;
constexpr float WideCardRowY = CardRowY - CardHeadingY + WideHeadingY;
// From the columns' top to the upgrade buttons' bottom.
constexpr float WideContentHeight = -WideUpgradeRowY + UpgradeButtonSize.y / 2;

// The smallest text of the menu: 14 px at the default window.
constexpr float SmallText = 40;

// Deep enough for white labels at 4.5 to 1.
constexpr engine::Color BackColour = theme::rgb(0, 121, 107);
constexpr engine::Color BossColour = theme::rgb(94, 53, 177);
constexpr engine::Color StartColour = theme::rgb(199, 62, 29);
constexpr engine::Color UpgradeColour = theme::rgb(104, 88, 200);
constexpr engine::Color SignColour = theme::rgb(84, 98, 106);
constexpr engine::Color ArrowCover = theme::Divider;

// Distance from the window's top to the step area. The island's name takes up the band just above
// the gap, so its height has to be counted here.
float stepsTop() {
    return topMargin() + ToolBarHeight + IslandNameHeight + StepsGap;
}

float stepsBottom() {
    return downMargin() + BottomBarHeight;
}

void buildToolBar(Object* root, Page_GameMenu* page) {
    Object* bar = toolBar(root);
    page->closeButtons.emplace_back(toolBarButton(bar, "CloseButton", "返回", BackColour, 0));
    page->BackStep1Button = toolBarButton(bar, "BackStep1Button", "上一步", BackColour, 0);
    page->Button_OpenBosses = toolBarButton(bar, "Button_OpenBosses", "魔王", BossColour, 1);
    page->titleText = toolBarTitle(bar, "titleText", "選擇關卡");

    // The text stretches across the window less the margins. Its centre lies half its height below
    // the tool bar, so its top edge meets the bar's bottom edge.
    auto* name = label(element(root, "IslandNameText", {0, 1}, {1, 1},
                               {-2 * (sideMargin() + theme::Padding), IslandNameHeight},
                               {0, -topMargin() - ToolBarHeight - IslandNameHeight / 2}),
                       "", theme::FontHeading, theme::MainColor1);
    // A name too long for the line has its text made smaller instead of breaking into a second
    // line, which the band has no height for.
    name->setWrap(false);
    name->setAutoSize(true, SmallText);
    page->IslandNameText = name;
}

/// A step's object and its element, which slides, over the area between the bars.
Object* stepArea(Object* root, const std::string& name, engine::Handle<Object>& go,
                 engine::Handle<Object>& trans) {
    // The area is stretched over the root, so the negative height cuts off both bars and the shift
    // moves the centre to match. With 300 above and 200 below, it is 500 shorter and its centre 50
    // lower, which leaves just 300 and 200 free.
    Object* step = element(root, name, {0, 0}, {1, 1}, {0, -stepsTop() - stepsBottom()},
                           {0, (stepsBottom() - stepsTop()) / 2});
    go = step;
    // The caller builds into this inner element, so moving it takes the step's content along while
    // the outer object keeps its place and size.
    Object* inner = fill(step, name + "Trans");
    trans = inner;
    return inner;
}

/// The centre of level button i from the top of the step, in rows of perRow.
Vec2 levelAt(int i, int perRow) {
    const int col = i % perRow;
    const int line = i / perRow;
    const float middle = static_cast<float>(perRow - 1) / 2;
    return {(static_cast<float>(col) - middle) * (LevelCell.x + LevelSpacing.x),
            -LevelCell.y / 2 - LevelSpacing.y -
                static_cast<float>(line) * (LevelCell.y + LevelSpacing.y)};
}

// The buttons are made in level order, so an index in levelButtonScripts and in cells is the
// level's index. They are first set in the tall grid; the callback then moves the same objects and
// creates nothing.
void buildStep1(Object* root, Page_GameMenu* page) {
    Object* step = stepArea(root, "Step1GO", page->Step1GO, page->Step1Trans);
    auto* group = step->addComponent<engine::ToggleGroup>();
    std::vector<Object*> cells;
    for (int i = 0; i < MostLevels; ++i) {
        LevelButtonScript* button = levelButton(step, i, levelAt(i, LevelsPerRow), group);
        page->levelButtonScripts.emplace_back(button);
        cells.push_back(&button->object());
    }
    // The cells are copied into the callback, so it does not depend on the local vector outliving
    // this function.
    layOutByOrientation(step, [step, cells](bool landscape) {
        const int perRow = landscape ? LevelsPerWideRow : LevelsPerRow;
        // A wide window's rows stand in the middle of the height they have.
        float top = 0;
        if (landscape) {
            // Rounds up, so that a row only partly filled still counts: (10 + 5 - 1) / 5 = 2. The
            // height takes in a gap above the first row and one below the last.
            const int rows = (MostLevels + perRow - 1) / perRow;
            const float high =
                static_cast<float>(rows) * (LevelCell.y + LevelSpacing.y) + LevelSpacing.y;
            // Half the spare height, as a downward shift. When the rows are higher than the area
            // this stays 0, so they start at the top and are not pushed up over the island's name.
            top = -std::max(0.0f, (engine::RectTransform::of(*step).rect().height - high) / 2);
        }
        for (size_t i = 0; i < cells.size(); ++i) {
            engine::RectTransform::of(*cells[i]).setAnchoredPosition(
                levelAt(static_cast<int>(i), perRow) + Vec2{0, top});
        }
    });
    // The index is the island's in both lists, so they have to be filled in step with each other.
    for (int i = 0; i < Islands; ++i) {
        page->boss_sprites.push_back("boss_" + std::to_string(i));
        page->boss_gray_sprites.push_back("boss_" + std::to_string(i) + "_gray");
    }
}

/// An element of step 2 and where it stands in a wide window: in a column, from the column's top
/// centre, either at its own size or as a row across the column (or across all of them).
struct Arranged {
    // Not owned; it points to an element in the step's tree.
    Object* o;
    // Taken from the element itself by arrange(), and put back when the window is tall.
    Placement tall;
    // 0 to 2 from the left. For a row that spans several columns it is the one in the middle of
    // the span: the upgrade row uses column 1 with a span of 3.
    int column;
    // x counts from the column's centre line and y from the columns' top, before the shift that
    // centres the columns in height.
    Vec2 wideAt;
    // 0 keeps the element's own size. A row needs a height here, because its tall width is an
    // offset to a stretched width and means nothing once the anchors meet in one point.
    float rowHeight = 0;
    int span = 1;
};

using Arrangement = std::vector<Arranged>;

// Reads the placement the element has now and keeps it as the tall one, so it must be called after
// the element is placed for a tall window and before the layout callback has moved it.
void arrange(Arrangement& parts, Object* o, int column, Vec2 wideAt, float rowHeight = 0,
             int span = 1) {
    const auto& rect = engine::RectTransform::of(*o);
    parts.push_back(
        {o,
         {rect.anchorMin(), rect.anchorMax(), rect.sizeDelta(), rect.anchoredPosition()},
         column,
         wideAt,
         rowHeight,
         span});
}

// Stretches across the step less both side margins; y is the row's centre, measured from the
// step's top.
Object* row(Object* step, const std::string& name, float y, float height) {
    return element(step, name, {0, 1}, {1, 1}, {-2 * sideMargin(), height}, {0, y});
}

Object* heading(Object* step, const std::string& name, const std::string& text, float y) {
    Object* o = row(step, name, y, HeadingHeight);
    label(o, text, SmallText, theme::TextSecondary);
    return o;
}

/// A hint pill that a hero or super power comes later on this island.
Object* sign(Object* step, const std::string& name, const std::string& text, float y) {
    Object* o = element(step, name, {0.5f, 1}, {0.5f, 1}, {SignWidth, SignHeight}, {0, y});
    // A corner radius of half the height makes the two ends full half circles.
    shape(o, SignColour, Shape::RoundedRectangle, SignHeight / 2);
    label(fill(o, "Text"), text, SmallText, theme::TextOnColor);
    // Starts hidden, so signs may share one place as long as whoever shows them picks one at a
    // time.
    o->setActive(false);
    return o;
}

void buildHeroes(Object* step, Page_GameMenu* page, Arrangement& parts) {
    arrange(parts, heading(step, "HeroHeading", "選擇英雄（2到3個）", HeroHeadingY), 0,
            {0, WideHeadingY}, HeadingHeight);
    Object* heroes = row(step, "Heroes", HeroRowY, HeroCell);
    for (int i = 0; i < Heroes; ++i) {
        // Integer division gives the middle index, 5 / 2 = 2, so the offsets run from -2 to 2 and
        // the row is centred. An even number of heroes would stand half a cell off the middle.
        heroToggle(heroes, page, i,
                   {static_cast<float>(i - Heroes / 2) * (HeroCell + HeroSpacing), 0});
    }
    arrange(parts, heroes, 0, {0, WideHeroRowY}, HeroCell);
    // The signs for heroes 3 and 4 stand on the same spot, while the one for hero 5 has a line of
    // its own and can be shown together with either.
    page->Sign_Hero3_GO = sign(step, "Sign_Hero3_GO", "通過第2關，解鎖新英雄", HeroSignY);
    page->Sign_Hero4_GO = sign(step, "Sign_Hero4_GO", "通過第2關，解鎖新英雄", HeroSignY);
    page->Sign_Hero5_GO = sign(step, "Sign_Hero5_GO", "通過第6關，解鎖新英雄", HeroSign2Y);
    arrange(parts, page->Sign_Hero3_GO.get(), 0, {0, WideHeroSignY});
    arrange(parts, page->Sign_Hero4_GO.get(), 0, {0, WideHeroSignY});
    arrange(parts, page->Sign_Hero5_GO.get(), 0, {0, WideHeroSign2Y});
    // Not passed to arrange(), so the layout callback leaves it where unlockAnimation() puts it.
    page->UnlockHero_Ani_GO = unlockAnimation(step);
}

void buildSuperPowers(Object* step, Page_GameMenu* page, Arrangement& parts) {
    arrange(parts, heading(step, "SPHeading", "超能力", SPHeadingY), 1, {0, WideHeadingY},
            HeadingHeight);
    Object* strip = row(step, "SuperPowers", SPRowY, SPView);
    arrange(parts, strip, 1, {0, WideSPRowY}, SPView);
    Object* view = element(strip, "View", {0.5f, 0.5f}, {0.5f, 0.5f}, {SPView, SPView});
    // Clips the pictures to the view, so that neighbours in the strip don't show under the arrows.
    view->addComponent<engine::RectMask>();
    // Picture i stands i spacings to the right of this element's centre. Moving the element to x =
    // -2 * SPSpacing therefore brings picture 2 into the view.
    Object* pictures = element(view, "SPTrans", {0.5f, 0.5f}, {0.5f, 0.5f}, {SPView, SPView});
    for (int i = 0; i < SuperPowers; ++i) {
        picture(
            element(pictures, "SP" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f},
                    {SPPicture, SPPicture}, {Page_GameMenu::SPSpacing * static_cast<float>(i), 0}),
            "sp_" + std::to_string(i));
    }
    page->SPTrans = pictures;
    const auto arrow = [strip](const std::string& name, const std::string& text, float x) {
        return flatButton(strip, name, text, BackColour, {0.5f, 0.5f}, {0.5f, 0.5f},
                          {ArrowSize, ArrowSize}, {x, 0}, theme::FontTitle);
    };
    // Where an arrow leads nowhere, a dimmed one stands in its place.
    const auto cover = [strip](const std::string& name, const std::string& text, float x) {
        Object* o =
            element(strip, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {ArrowSize, ArrowSize}, {x, 0});
        shape(o, ArrowCover, Shape::RoundedRectangle);
        label(fill(o, "Text"), text, theme::FontTitle, theme::TextSecondary);
        return o;
    };
    // The covers are made before the arrows and on the same spots, so an arrow that is shown hides
    // its cover, and hiding the arrow uncovers it.
    page->PrevSP_Button_CoverGO = cover("PrevSP_Button_CoverGO", "<", -ArrowX);
    page->NextSP_Button_CoverGO = cover("NextSP_Button_CoverGO", ">", ArrowX);
    page->PrevSP_Button = arrow("PrevSP_Button", "<", -ArrowX);
    page->NextSP_Button = arrow("NextSP_Button", ">", ArrowX);

    page->Sign_Weapon3_GO = sign(step, "Sign_Weapon3_GO", "通過第1關，解鎖新武器", WeaponSignY);
    page->Sign_Weapon4_GO = sign(step, "Sign_Weapon4_GO", "通過第5關，解鎖新武器", WeaponSignY);
    page->Sign_Weapon5_GO = sign(step, "Sign_Weapon5_GO", "通過第7關，解鎖新武器", WeaponSignY);
    for (auto* weapon : {&page->Sign_Weapon3_GO, &page->Sign_Weapon4_GO, &page->Sign_Weapon5_GO}) {
        arrange(parts, weapon->get(), 1, {0, WideWeaponSignY});
    }
    // Made after the weapon signs because it overlaps them: a sign reaches 280 from the middle and
    // the diamond covers 210 to 290.
    Object* diamond =
        element(step, "Sign_Diamond_GO", {0.5f, 1}, {0.5f, 1}, {80, 80}, {ArrowX, WeaponSignY});
    picture(diamond, "diamond");
    diamond->setActive(false);
    page->Sign_Diamond_GO = diamond;
    arrange(parts, diamond, 1, {ArrowX, WideWeaponSignY});

    Object* upgrades = row(step, "Upgrades", UpgradeRowY, UpgradeButtonSize.y);
    // Centred on column 1 and as wide as three columns, so that the buttons in it can be placed
    // under the heroes and under the super powers. Their positions are relative to this row, and
    // buildStep2 sets them apart from the list.
    arrange(parts, upgrades, 1, {0, WideUpgradeRowY}, UpgradeButtonSize.y, Columns);
    page->openPageButton_Upgrade =
        flatButton(upgrades, "openPageButton_Upgrade", "升級英雄", UpgradeColour, {0.5f, 0.5f},
                   {0.5f, 0.5f}, UpgradeButtonSize, {-UpgradeButtonX, 0}, SmallText);
    page->openPageButton_Upgrade2 =
        flatButton(upgrades, "openPageButton_Upgrade2", "升級武器", UpgradeColour, {0.5f, 0.5f},
                   {0.5f, 0.5f}, UpgradeButtonSize, {UpgradeButtonX, 0}, SmallText);
}

void buildCard(Object* step, Page_GameMenu* page, Arrangement& parts) {
    arrange(parts, heading(step, "CardHeading", "戰鬥卡片", CardHeadingY), 2, {0, WideHeadingY},
            HeadingHeight);
    Object* area = row(step, "Card", CardRowY, CardRowHeight);
    arrange(parts, area, 2, {0, WideCardRowY}, CardRowHeight);
    // CardGO and NoCardGO fill the same area and stand for the two cases, a card to show or none.
    // Both are left active here.
    Object* cards = fill(area, "CardGO");
    page->CardGO = cards;
    Object* all = element(cards, "AllCards", {0.5f, 0.5f}, {0.5f, 0.5f}, {CardPicture, CardPicture},
                          {CardX, 0});
    page->AllCards = all;
    for (int type = 0; type < CardTypes; ++type) {
        // The card types lie on top of one another in one place, and the index in Cards is the
        // type in the sprite's name.
        Object* card = fill(all, "Card" + std::to_string(type));
        picture(card, "card_type_" + std::to_string(type));
        page->Cards.emplace_back(card);
    }
    // The puffs drift from the card picture to the right when the card changes.
    Object* puffs = element(cards, "Smokes", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {CardX, 0});
    for (int k = 0; k < 2; ++k) {
        Object* puff = element(puffs, "Smoke" + std::to_string(k), {0.5f, 0.5f}, {0.5f, 0.5f},
                               {CardPicture, CardPicture}, {0, 30.0f * static_cast<float>(k) - 15});
        picture(puff, "fx_smoke");
        // A scale of 0 keeps the puffs out of sight until something scales them up. The two are
        // centred 15 below and 15 above the card's middle.
        puff->setLocalScale({0, 0, 1});
        page->smokes.emplace_back(puff);
    }
    page->card_text =
        label(element(cards, "card_text", {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 80}, {-20, 45}), "",
              theme::FontHeading, theme::Text);
    for (int i = 0; i < CardLevels; ++i) {
        // Centred under the card's text at x = -20: the three stand at -90, -20 and 50.
        page->CardCircles.emplace_back(picture(
            element(cards, "CardCircle" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f},
                    {CircleSize, CircleSize}, {-20 + (static_cast<float>(i) - 1) * 70, -45}),
            "star_gray"));
    }
    // The names are kept in the page so that circles can be switched between them; the outline is
    // the picture they start with.
    page->round_sprite = "star";
    page->round_outline_sprite = "star_gray";
    // -CardX is 230, so the buttons mirror the card picture about the middle of the area.
    page->ChangeCardButton =
        flatButton(cards, "ChangeCardButton", "換卡片", BackColour, {0.5f, 0.5f}, {0.5f, 0.5f},
                   ChangeCardSize, {-CardX, CardButtonsY}, SmallText);
    page->openCoverButton_MyCard =
        flatButton(cards, "openCoverButton_MyCard", "我的卡片", BossColour, {0.5f, 0.5f},
                   {0.5f, 0.5f}, ChangeCardSize, {-CardX, -CardButtonsY}, SmallText);

    Object* none = fill(area, "NoCardGO");
    picture(element(none, "Picture", {0.5f, 0.5f}, {0.5f, 0.5f}, {CardPicture, CardPicture},
                    {CardX, 0}),
            "card_none");
    label(element(none, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {420, 100}, {90, 0}), "還沒有任何卡片",
          SmallText, theme::TextSecondary);
    page->NoCardGO = none;
}

// The three builders fill one list of placements in the tall layout, and the callback made
// afterwards works from that list alone, apart from the two upgrade buttons.
void buildStep2(Object* root, Page_GameMenu* page) {
    Object* step = stepArea(root, "Step2GO", page->Step2GO, page->Step2Trans);
    Arrangement parts;
    buildHeroes(step, page, parts);
    buildSuperPowers(step, page, parts);
    buildCard(step, page, parts);

    // buildSuperPowers sets both handles, so these lines must come after it.
    Object* heroUpgrade = &page->openPageButton_Upgrade->object();
    Object* powerUpgrade = &page->openPageButton_Upgrade2->object();
    // The list is copied into the callback, as it is local to this function.
    layOutByOrientation(step, [step, parts, heroUpgrade, powerUpgrade](bool landscape) {
        const Vec2 middle{0.5f, 0.5f};
        if (!landscape) {
            // Anchors, size and position are all put back, because the wide layout replaces the
            // stretched anchors of the rows with a single point.
            for (const Arranged& a : parts) {
                place(a.o, a.tall);
            }
            place(heroUpgrade, {middle, middle, UpgradeButtonSize, {-UpgradeButtonX, 0}});
            place(powerUpgrade, {middle, middle, UpgradeButtonSize, {UpgradeButtonX, 0}});
            return;
        }
        // The size is read when the callback runs, so the columns follow the window as it is then.
        // With margins of 0, a width of 2400 gives a pitch of 800, and one of 3000 is held at 900.
        const engine::Rect r = engine::RectTransform::of(*step).rect();
        const float pitch =
            std::min((r.width - 2 * sideMargin()) / static_cast<float>(Columns), MostColumnPitch);
        // The columns stand in the middle of the height they have.
        const float top = -std::max(0.0f, (r.height - WideContentHeight) / 2);
        const Vec2 atTop{0.5f, 1};
        for (const Arranged& a : parts) {
            // The gap is taken off once for each row, whatever its span. At a pitch of 800 a
            // column's row is 776 wide and the upgrade row 3 * 800 - 24 = 2376.
            const Vec2 size =
                a.rowHeight > 0 ? Vec2{static_cast<float>(a.span) * pitch - ColumnGap, a.rowHeight}
                                : a.tall.size;
            // Column 1 is the middle of the step, so column 0 falls one pitch to the left and
            // column 2 one to the right.
            const float x = static_cast<float>(a.column - 1) * pitch + a.wideAt.x;
            place(a.o, {atTop, atTop, size, {x, top + a.wideAt.y}});
        }
        // Each under the column of what it upgrades.
        place(heroUpgrade, {middle, middle, UpgradeButtonSize, {-pitch, 0}});
        place(powerUpgrade, {middle, middle, UpgradeButtonSize, {0, 0}});
    });
}

void buildBottomBar(Object* root, Page_GameMenu* page) {
    // The bar also covers the bottom margin, so its colour reaches the window's edge. The button
    // row hangs from the bar's top and so stays above that margin.
    const float bottom = stepsBottom();
    Object* bar = element(root, "BottomBar", {0, 0}, {1, 0}, {0, bottom}, {0, bottom / 2});
    shape(bar, theme::Surface);
    Object* buttons = element(bar, "Row", {0, 1}, {1, 1}, {-2 * sideMargin(), BottomBarHeight},
                              {0, -BottomBarHeight / 2});
    const Vec2 right{1, 0.5f};
    const Vec2 at{-MainButtonSize.x / 2 - theme::Padding, 0};
    // The next and start buttons share this place and size. Each has a group of its own, so one
    // can give way to the other without the bar being laid out again.
    engine::Button* next = flatButton(buttons, "StartStep2Button", "下一步", BackColour, right,
                                      right, MainButtonSize, at, theme::FontHeading);
    page->StartStep2Button = next;
    page->CG_StartStep2Button = group(&next->object());
    engine::Button* start = flatButton(buttons, "openPageButton_GAME", "開始戰鬥", StartColour,
                                       right, right, MainButtonSize, at, theme::FontHeading);
    page->openPageButton_GAME = start;
    page->CG_StartGameButton = group(&start->object(), 0);
    const Vec2 left{0, 0.5f};
    engine::Button* words = flatButton(
        buttons, "openCoverButton_WordList", "單字表", BossColour, left, left, WordListButtonSize,
        {WordListButtonSize.x / 2 + theme::Padding, 0}, theme::FontHeading);
    page->openCoverButton_WordList = words;
    page->openCoverButton_WordList_CG = group(&words->object(), 0);
}

// The caller receives the whole tree and owns it. The page component has to exist before the
// builders run, since they write into its fields.
std::unique_ptr<Object> buildGameMenu() {
    auto root = Object::createDetached("PagePrefab_GameMenu");
    engine::RectTransform::of(*root).stretchToParent();
    shape(root.get(), theme::Background);
    auto* page = root->addComponent<Page_GameMenu>();

    buildToolBar(root.get(), page);
    buildStep1(root.get(), page);
    buildStep2(root.get(), page);
    buildBottomBar(root.get(), page);

    Object* white = fill(root.get(), "Image_Transition_White");
    auto* whiteImage = shape(white, theme::White);
    whiteImage->setAlpha(0);
    // The flash covers the whole menu and stays active even when it can't be seen, so without this
    // it would catch the clicks meant for the buttons below.
    whiteImage->raycastTarget = false;
    page->Image_Transition_White = whiteImage;

    wordListCover(root.get(), page);
    card_build::myCardCover(root.get(), page);
    page->Window_Bosses = bossesWindow(root.get());
    heroNotice(root.get(), page);
    page->Window_PassInfo_Script = pass_feedback::buildPassInfo(root.get());

    // Added last, so it lies over the menu and its covers. Unlike the white image it is switched
    // off as an object, and must be made active before a change of its alpha can be seen.
    Object* black = fill(root.get(), "blackCover_GO");
    auto* blackImage = shape(black, theme::Black);
    blackImage->setAlpha(0);
    page->blackCover_Image = blackImage;
    page->blackCover_GO = black;
    black->setActive(false);
    return root;
}

}  // namespace

void register_PagePrefab_GameMenu() {
    // The word list's rows.
    register_ItemPrefab_Word();
    engine::ResourceCatalog::registerBuilder("PagePrefab_GameMenu", buildGameMenu);
}
