// The my-words page: the tool bar with the back button, and under it a scrolling column of the
// learner's lists on a dark board (each with its sign, its name and count, and a start button
// with its grey copy), the correct-answer rate in its ring, the tiles of the statistics and the
// two backup buttons.

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "learning/Page_MyWord.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

constexpr float Gap = 24;
constexpr float HeadingHeight = 90;
constexpr float ListRowHeight = 150;
constexpr float ListRowGap = 12;
constexpr float SignSide = 96;
constexpr Vec2 StartButtonSize{210, 100};
constexpr float RateCardHeight = 380;
constexpr float RingSide = 320;
// Share of the ring's side given to the percent text: 320 * 0.78 is about 250 units, so the figure
// keeps inside the hole.
constexpr float RingInner = 0.78f;
constexpr float TileHeight = 140;
constexpr float TileIcon = 80;
constexpr float BackupHeight = 120;
// Empty space counted into the content's height after the last band, so the backup buttons can be
// scrolled clear of the bottom edge.
constexpr float BottomRoom = 80;
// 14 px at the default window.
constexpr float SmallestText = 40;
// The size a list's text starts from; auto-sizing may bring it down as far as SmallestText.
constexpr float ListNameSize = 55;
constexpr float PercentSize = 96;

// The lists' board is dark in both modes, so the teal of the counts reads on it.
constexpr engine::Color Board = theme::DarkSurface;
constexpr engine::Color BackColour = theme::rgb(0, 121, 107);
constexpr engine::Color StartColour = theme::rgb(0, 121, 107);
constexpr engine::Color GreyColour = theme::rgb(96, 112, 120);
constexpr engine::Color BackupColour = theme::rgb(94, 78, 184);
constexpr engine::Color RingTrack = theme::Divider;

struct ListLook {
    const char* name;
    const char* sign;
};
// The order matters: buildLists picks the page field by index, 0 to 2 for the checked-word lists,
// 3 for the wrong words and 4 for the suggested ones. It also writes the row count as a literal 5,
// so a new entry needs the loop, the board's height and the branches changed with it.
constexpr ListLook Lists[] = {{"Collection1", "mark_1"},
                              {"Collection2", "mark_2"},
                              {"Collection3", "mark_3"},
                              {"Wrong", "sign_wrong"},
                              {"Suggested", "fx_clock"}};

/// Places a child across column at depth y (from the column's top), height tall.
Object* band(Object* column, const std::string& name, float& y, float height) {
    // Anchored to the column's top edge and placed by its centre, so y counts downwards while
    // positions go negative. At y = 90 with height 380 the centre lies at -280 and y leaves as
    // 470, ready for the next band. Gaps are the caller's to add.
    Object* o = element(column, name, {0, 1}, {1, 1}, {0, height}, {0, -y - height / 2});
    y += height;
    return o;
}

Object* heading(Object* column, const std::string& name, const std::string& text, float& y) {
    Object* o = band(column, name, y, HeadingHeight);
    label(element(o, "Text", {0, 0}, {1, 1}, {-2 * theme::Padding, 0}), text, theme::FontHeading,
          theme::Text, engine::HAlign::Left);
    return o;
}

/// The start button of a list and its grey copy in the same place, at the row's right.
std::pair<engine::Button*, Object*> startButtons(Object* row) {
    const Vec2 right{1, 0.5f};
    const Vec2 at{-StartButtonSize.x / 2 - theme::Padding, 0};
    engine::Button* live =
        flatButton(row, "Start", "學習", StartColour, right, right, StartButtonSize, at);
    Object* grey = element(row, "StartGray", right, right, StartButtonSize, at);
    shape(grey, GreyColour, Shape::RoundedRectangle);
    label(fill(grey, "Text"), "沒有字", theme::FontBody, theme::TextOnColor);
    grey->setActive(false);
    return {live, grey};
}

void buildLists(Object* column, Page_MyWord* page, float& y) {
    heading(column, "ListsTitle", "我的單字本", y);
    // Five rows with a gap above, between and below them: 5 * 150 + 6 * 12 = 822. rowY starts at
    // 12 and the last row ends at 810, which leaves the same 12 at the bottom.
    const float height = 5 * ListRowHeight + 6 * ListRowGap;
    Object* board = band(column, "Lists", y, height);
    shape(board, Board, Shape::RoundedRectangle);
    float rowY = ListRowGap;
    for (int i = 0; i < 5; ++i) {
        Object* row = band(board, Lists[i].name, rowY, ListRowHeight);
        rowY += ListRowGap;
        picture(element(row, "Sign", {0, 0.5f}, {0, 0.5f}, {SignSide, SignSide},
                        {theme::Padding + SignSide / 2, 0}),
                Lists[i].sign);
        // The text stretches over the row less the sign's room on the left and the button's on the
        // right. Taking both off the width and moving the centre by half their difference puts
        // each edge where it belongs: here (96 - 210) / 2, or 57 units to the left.
        const float left = 2 * theme::Padding + SignSide;
        const float right = StartButtonSize.x + 2 * theme::Padding;
        auto* text =
            label(element(row, "Text", {0, 0}, {1, 1}, {-left - right, 0}, {(left - right) / 2, 0}),
                  "", ListNameSize, theme::White, engine::HAlign::Left);
        // One line only: a long name shrinks towards SmallestText instead of wrapping into the
        // next row.
        text->setWrap(false);
        text->setAutoSize(true, SmallestText);
        const auto [live, grey] = startButtons(row);
        // Only these three labels are handed to the page, which has to fill them, as they start
        // empty. The wrong and suggested rows get their fixed names below and hand over just their
        // buttons.
        if (i < 3) {
            page->CheckedWordText.emplace_back(text);
            page->CheckedWordButton.emplace_back(live);
            page->CheckedWordButtonGray.emplace_back(grey);
        } else if (i == 3) {
            text->setText(StatisticsBoard::WrongName);
            page->WrongWordButton = live;
            page->WrongWordButtonGray = grey;
        } else {
            text->setText(StatisticsBoard::SuggestName);
            page->SuggestedWordWordButton = live;
            page->SuggestedWordButtonGray = grey;
        }
    }
}

void buildRate(Object* column, Page_MyWord* page, float& y) {
    Object* card = band(column, "Rate", y, RateCardHeight);
    shape(card, theme::Surface, Shape::RoundedRectangle);
    label(element(card, "Title", {0, 0}, {0.45f, 1}, {-2 * theme::Padding, 0}), "答對率",
          theme::FontHeading, theme::Text);
    Object* ring = element(card, "Ring", {0.7f, 0.5f}, {0.7f, 0.5f}, {RingSide, RingSide});
    // The same picture twice, one over the other: this one is the full pale track, and the
    // coloured one above it is cut to an arc by its radial fill.
    picture(ring, "ring", RingTrack);
    Object* filled = fill(ring, "Filled");
    engine::Image* image = picture(filled, "ring", theme::MainColor1);
    image->fillMethod = engine::Image::FillMethod::Radial360;
    page->Images_Percent.emplace_back(image);
    Object* inside =
        element(ring, "Text_Percent", {0.5f, 0.5f}, {0.5f, 0.5f}, {RingSide * RingInner, 140});
    // The size tag makes the percent sign smaller than the figure, 70 against 96. Text written
    // here later needs the same tag to keep that look.
    auto* percent = label(inside, "0<size=70> %", PercentSize, theme::Text);
    percent->setWrap(false);
    percent->setAutoSize(true, SmallestText);
    page->Text_Percent = percent;
}

struct TileLook {
    const char* name;
    const char* caption;
    const char* icon;
    // Which page field receives the tile's number label. A pointer to member lets one loop fill
    // seven different fields.
    engine::Handle<engine::Label> Page_MyWord::*text;
};
const TileLook Tiles[] = {
    {"Gold", "金幣", "coin", &Page_MyWord::Text_Gold},
    {"Diamond", "鑽石", "diamond", &Page_MyWord::Text_Diamond},
    {"Stars", "星星", "star", &Page_MyWord::Text_Stars},
    {"CorrectNum", "答對題數", "sign_right", &Page_MyWord::Text_CorrectNum},
    {"CourseNum", "完成課程", "step_pass", &Page_MyWord::Text_CourseNum},
    {"EnemyNum", "打倒怪物", "enemy_normal", &Page_MyWord::Text_EnemyNum},
    {"TowerNum", "戰鬥勝利", "trophy", &Page_MyWord::Text_TowerNum},
};

void buildBoard(Object* column, Page_MyWord* page, float& y) {
    heading(column, "BoardTitle", "學習紀錄", y);
    // Rounded up for an odd count: seven tiles give (7 + 1) / 2 = 4 rows, the last with its right
    // half empty, and a board of 4 * 140 + 3 * 12 = 596.
    constexpr int Rows = (std::size(Tiles) + 1) / 2;
    Object* board = band(column, "Board", y, Rows * TileHeight + (Rows - 1) * ListRowGap);
    for (size_t i = 0; i < std::size(Tiles); ++i) {
        const TileLook& look = Tiles[i];
        // Even indices go left and odd ones right, two to a row. Tile 3 is on the right of row 1,
        // its top at 152. Each tile is 12 narrower than half the board and shifted 6 outwards, so
        // the outer edges stay flush and 24 units part the two columns.
        const float left = i % 2 == 0 ? 0.0f : 0.5f;
        const float top = static_cast<float>(i / 2) * (TileHeight + ListRowGap);
        Object* tile =
            element(board, look.name, {left, 1}, {left + 0.5f, 1}, {-ListRowGap, TileHeight},
                    {i % 2 == 0 ? -ListRowGap / 2 : ListRowGap / 2, -top - TileHeight / 2});
        shape(tile, theme::Surface, Shape::RoundedRectangle);
        picture(element(tile, "Icon", {0, 0.5f}, {0, 0.5f}, {TileIcon, TileIcon},
                        {theme::Padding + TileIcon / 2, 0}),
                look.icon);
        const float textLeft = 2 * theme::Padding + TileIcon;
        // The caption takes the tile's upper half and the number its lower half. Each is 8 shorter
        // than its half and moved 4 towards the middle, which keeps 8 units free at the tile's top
        // and bottom.
        auto* caption =
            label(element(tile, "Caption", {0, 0.5f}, {1, 1}, {-textLeft - theme::Padding, -8},
                          {(textLeft - theme::Padding) / 2, -4}),
                  look.caption, SmallestText, theme::TextSecondary, engine::HAlign::Left);
        caption->setWrap(false);
        auto* number =
            label(element(tile, "Number", {0, 0}, {1, 0.5f}, {-textLeft - theme::Padding, -8},
                          {(textLeft - theme::Padding) / 2, 4}),
                  "0", theme::FontHeading, theme::Text, engine::HAlign::Left);
        number->setWrap(false);
        number->setAutoSize(true, SmallestText);
        page->*look.text = number;
    }
}

void buildBackup(Object* column, Page_MyWord* page, float& y) {
    Object* row = band(column, "Backup", y, BackupHeight);
    // Two halves of the row, spaced like the tiles: flush outside, 24 units apart in the middle.
    page->Button_Upload = flatButton(row, "Button_Upload", "上傳備份", BackupColour, {0, 0},
                                     {0.5f, 1}, {-ListRowGap, 0}, {-ListRowGap / 2, 0});
    page->Button_Download = flatButton(row, "Button_Download", "下載備份", BackupColour, {0.5f, 0},
                                       {1, 1}, {-ListRowGap, 0}, {ListRowGap / 2, 0});
}

void buildColumn(Object* root, Page_MyWord* page) {
    const float top = topMargin() + ToolBarHeight;
    // The same inset sum as in the rows, now vertical: with top 200 and a bottom margin of 40 the
    // view is 240 shorter and its centre 80 lower, so it runs from just under the tool bar to the
    // bottom margin.
    Object* view = element(root, "Scroll", {0, 0}, {1, 1}, {-2 * sideMargin(), -top - downMargin()},
                           {0, (downMargin() - top) / 2});
    keepReadingWidth(view, sideMargin());
    shape(view, theme::Clear);  // takes the drags between the cards
    view->addComponent<engine::RectMask>()->showMaskGraphic = false;
    auto* scroll = view->addComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    Object* column = element(view, "Content", {0, 1}, {1, 1});
    auto& rect = engine::RectTransform::of(*column);
    // With the pivot on the top edge, the height set at the end grows the content downwards and
    // the first band stays at the view's top.
    rect.setPivot({0.5f, 1});
    rect.setAnchoredPosition({0, 0});
    scroll->content = &rect;

    Object* inner = element(column, "Inner", {0, 0}, {1, 1}, {-2 * theme::Padding, 0});
    // The running depth shared by the builders below: each one starts at y and leaves it at its
    // own bottom edge, so their call order is the order on the page.
    float y = 0;
    buildLists(inner, page, y);
    y += Gap;
    buildRate(inner, page, y);
    y += Gap;
    buildBoard(inner, page, y);
    y += 2 * Gap;
    buildBackup(inner, page, y);
    // Known only now that every band is placed. Inner stretches with the column and its bands hang
    // from the top, so the late resize moves none of them. The sum here is 2194 + 80 = 2274.
    rect.setSizeDelta({0, y + BottomRoom});
}

// The page component is added before the column, because the builders store their labels and
// buttons in its fields. The caller owns the returned tree; the builders only borrow raw pointers
// into it.
std::unique_ptr<Object> buildMyWord() {
    auto root = Object::createDetached("PagePrefab_MyWord");
    engine::RectTransform::of(*root).stretchToParent();
    shape(root.get(), theme::Background);
    auto* page = root->addComponent<Page_MyWord>();
    buildColumn(root.get(), page);
    Object* bar = toolBar(root.get());
    page->closeButtons.emplace_back(toolBarButton(bar, "CloseButton", "返回", BackColour, 0));
    toolBarTitle(bar, "Title", "我的單字");
    return root;
}

}  // namespace

void register_PagePrefab_MyWord() {
    engine::ResourceCatalog::registerBuilder("PagePrefab_MyWord", buildMyWord);
}
