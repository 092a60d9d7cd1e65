// The hub page: a sky by the time of day, the currency bar, the main view's buttons, the two
// carousels of word books and islands, and the hint, name and news windows.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/BoundCallback.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "resources/screens/UserNameWindowBuild.hpp"
#include "screens/ButtonScript_Island.hpp"
#include "screens/Format_Child.hpp"
#include "screens/Format_Layout.hpp"
#include "screens/IndexBubble_Script.hpp"
#include "screens/Page_Index.hpp"
#include "screens/SnapScrollScript.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

constexpr float ItemWidth = 320;
constexpr Vec2 CardSize{280, 400};
constexpr Vec2 BluebackSize{300, 300};
constexpr Vec2 BarSize{160, 12};
// The selection bar rises by this much as its item reaches the middle, into the gap under the
// card at its largest (a phone's middle item grows to 1.1).
constexpr float BarRise = 65;
constexpr float BarShownY = -CardSize.y / 2 * 1.1f - 20;
constexpr float CarouselHeight = 560;
// The names over the sky stand on white pills: no one ink reads on the morning, dusk and night
// skies alike. Wide enough for the longest book or island name.
constexpr Vec2 TitlePillSize{600, 90};
constexpr float ToolBarPillHeight = 90;
constexpr Vec2 BackButtonSize{200, 100};
// The carousel shrinks the cards beside the middle one to three quarters: their names and lock
// signs are set large enough to stay readable at that size.
constexpr float CardTextSize = 54;
constexpr float CardTextMinimum = 51;
constexpr Vec2 ActionButtonSize{520, 140};
// The speech bubble over the two big buttons. A wide window is too short for it there: it stands
// in the middle of the main tool bar's row instead, whose only button is at the right end.
constexpr Vec2 BubbleAnchor{0.5f, 0.86f};
constexpr Vec2 BubbleSize{700, 120};
// The ground's top, as a share of the views' height: the tiles and the action buttons stand on
// it, leaving the same gap above it as the tiles leave between them.
constexpr float GroundTop = 0.08f;
constexpr float GroundRadius = 80;
constexpr float GroundGap = theme::Padding / 2;
// The sun or moon sits high between the two currency pills; clouds and stars keep to a band just
// under the tool bar, clear of the bubble and the big buttons in both orientations.
constexpr float SunSize = 120;
constexpr Vec2 CloudSize{220, 60};
constexpr float SkyBandGap = 12;
constexpr float StarSize = 14;
// Where the action buttons of the two carousels stand: on the ground, centred.
constexpr Vec2 OnGround{0.5f, GroundTop};
constexpr Vec2 AboveGround{0, GroundGap + ActionButtonSize.y / 2};
// Windows: a short message, or an article with room for the news.
constexpr Vec2 MessageWindowSize{820, 480};
constexpr Vec2 ArticleWindowSize{820, 900};
constexpr float WindowTitleHeight = 120;
constexpr Vec2 WindowButtonSize{360, 120};
constexpr float SettingsIcon = 48;
constexpr float SettingsIconLeft = 14;
constexpr float SettingsTextLeft = SettingsIconLeft + SettingsIcon + 4;

constexpr engine::Color SkyMorning = theme::rgb(186, 228, 245);
constexpr engine::Color SkyDusk = theme::rgb(255, 178, 140);
constexpr engine::Color SkyNight = theme::rgb(28, 40, 82);
constexpr engine::Color Hill = theme::rgb(120, 196, 160);
constexpr engine::Color Grey = theme::rgb(176, 186, 190);

/// The island colours of the cards, in id order.
constexpr engine::Color IslandColours[] = {theme::rgb(233, 180, 92),  theme::rgb(110, 176, 96),
                                           theme::rgb(120, 190, 230), theme::rgb(150, 120, 200),
                                           theme::rgb(240, 160, 200), theme::rgb(70, 150, 200),
                                           theme::rgb(230, 120, 90),  theme::rgb(40, 110, 150)};

/// A locked island's card colour: its own, darkened by a little more than half.
constexpr engine::Color lockedColour(engine::Color c) {
    constexpr float kept = 0.45f;
    return {c.r * kept, c.g * kept, c.b * kept, 1};
}

/// The area of the three views: the screen inside the device margins, under the currency bar. The
/// margins follow the orientation (a turned long phone's cut-out is at a side), so they sit on a
/// frame of their own that the insets component lays out, with the area under the bar inside it.
Object* viewsArea(Object* root, const std::string& name) {
    Object* frame = element(root, name + "Frame", {0, 0}, {1, 1},
                            {-2 * sideMargin(), -topMargin() - downMargin()},
                            {0, (downMargin() - topMargin()) / 2});
    auto* insets = frame->addComponent<Format_Child>();
    insets->Type = Format_Child::BothBars;
    insets->RTrans = &engine::RectTransform::of(*frame);
    return element(frame, name, {0, 0}, {1, 1}, {0, -CurrencyBarHeight},
                   {0, -CurrencyBarHeight / 2});
}

/// The spot of the sun or moon: centred in the currency bar's row, between its two pills.
Object* zenith(Object* sky, const std::string& name) {
    return element(sky, name, {0.5f, 1}, {0.5f, 1}, {SunSize, SunSize},
                   {0, -topMargin() - CurrencyBarHeight / 2});
}

/// The band of clouds and stars, just under the tool bar.
Object* skyBand(Object* sky) {
    return element(
        sky, "Band", {0, 1}, {1, 1}, {0, CloudSize.y},
        {0, -topMargin() - CurrencyBarHeight - ToolBarHeight - SkyBandGap - CloudSize.y / 2});
}

void buildSky(Object* root, Page_Index* page) {
    // Kept to the sides: in landscape the bubble reaches up into the band's middle.
    constexpr float CloudX[] = {0.14f, 0.86f};
    constexpr Vec2 Stars[] = {{0.05f, 0.3f},  {0.12f, 0.8f}, {0.2f, 0.2f},  {0.28f, 0.7f},
                              {0.72f, 0.25f}, {0.8f, 0.75f}, {0.88f, 0.2f}, {0.95f, 0.65f}};

    Object* morning = fill(root, "Sky_Morning_GO");
    shape(morning, SkyMorning);
    picture(zenith(morning, "Sun"), "sun");
    Object* clouds = skyBand(morning);
    for (const float x : CloudX) {
        picture(element(clouds, "Cloud", {x, 0.5f}, {x, 0.5f}, {CloudSize.y, CloudSize.y}),
                "cloud");
    }
    page->Sky_Morning_GO = morning;

    Object* dusk = fill(root, "Sky_Dust_GO");
    shape(dusk, SkyDusk);
    picture(zenith(dusk, "Sun"), "sunset");
    page->Sky_Dust_GO = dusk;

    Object* night = fill(root, "Sky_Night_GO");
    shape(night, SkyNight);
    picture(zenith(night, "Moon"), "moon");
    Object* stars = skyBand(night);
    for (const Vec2 at : Stars) {
        picture(element(stars, "Star", at, at, {StarSize, StarSize}), "sparkle");
    }
    page->Sky_Night_GO = night;

    // The ground under every sky, its top where the views' buttons stand; it runs past the
    // screen's bottom so that only its top corners are round.
    Object* ground = viewsArea(root, "Ground");
    // Past the margins on every side, whichever of them the orientation puts there.
    const float reach = std::max({topMargin(), sideMargin(), downMargin()});
    const float below = reach + GroundRadius;
    shape(element(ground, "Hills", {0, 0}, {1, GroundTop}, {2 * reach, below}, {0, -below / 2}),
          Hill, Shape::RoundedRectangle, GroundRadius);
}

/// A mission-style button with the badge in its corner.
void buildMainView(Object* view, Page_Index* page) {
    Object* grid = element(view, "Buttons", {0, GroundTop}, {1, 0.62f}, {-2 * sideMargin(), 0});
    struct Entry {
        const char* name;
        const char* text;
        engine::Color colour;
        engine::Handle<engine::Button> Page_Index::*field;
    };
    const Entry entries[] = {
        {"openPageButton_Mission", "任務", theme::MainColor2, &Page_Index::openPageButton_Mission},
        {"openPageButton_MyWord", "我的單字", theme::MainColor1,
         &Page_Index::openPageButton_MyWord},
        {"openPageButton_Rank", "排行榜", theme::MainColor4, &Page_Index::openPageButton_Rank},
        {"openPageButton_Upgrade", "升級", theme::MainColor1, &Page_Index::openPageButton_Upgrade},
        {"openPageButton_Store", "商店", theme::MainColor3, &Page_Index::openPageButton_Store},
        {"openWindowButton_Events", "活動", theme::MainColor2,
         &Page_Index::openWindowButton_Events},
        {"openWindowButton_Games", "小遊戲", theme::MainColor4,
         &Page_Index::openWindowButton_Games},
        {"openWindowButton_Widget", "小工具", theme::MainColor1,
         &Page_Index::openWindowButton_Widget},
        {"openWindowButton_Others", "其他", theme::MainColor3,
         &Page_Index::openWindowButton_Others},
    };
    std::vector<Object*> cells;
    for (const Entry& e : entries) {
        engine::Button* b = flatButton(grid, e.name, e.text, e.colour, {0, 0}, {0, 0});
        page->*e.field = b;
        cells.push_back(&b->object());
    }
    // The badge of missions ready to collect.
    Object* badge = element(cells.front(), "GetCG", {1, 1}, {1, 1}, {64, 64}, {-8, -8});
    picture(badge, "badge");
    page->GetCG = group(badge);
    page->rewardNumText =
        label(fill(badge, "rewardNumText"), "0", theme::FontSmall, theme::MainColor2);

    // Three columns in portrait, five in landscape; laid out again when the size changes.
    auto& gridRect = engine::RectTransform::of(*grid);
    const auto layout = engine::boundTo(grid, [grid, cells] {
        const engine::Rect r = engine::RectTransform::of(*grid).rect();
        const bool landscape = r.width > r.height * 1.6f;
        const int columns = landscape ? 5 : 3;
        const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
        for (size_t i = 0; i < cells.size(); ++i) {
            const int c = static_cast<int>(i) % columns;
            const int row = static_cast<int>(i) / columns;
            auto& rect = engine::RectTransform::of(*cells[i]);
            const float w = 1.0f / static_cast<float>(columns);
            const float h = 1.0f / static_cast<float>(rows);
            rect.setAnchors({w * static_cast<float>(c), 1 - h * static_cast<float>(row + 1)},
                            {w * static_cast<float>(c + 1), 1 - h * static_cast<float>(row)});
            rect.setSizeDelta({-theme::Padding, -theme::Padding});
            rect.setAnchoredPosition({0, 0});
        }
    });
    layout();
    gridRect.addSizeChangedListener(layout);

    // Learn and play, the two big ways in.
    page->openSelectionButton_Learn =
        flatButton(view, "openSelectionButton_Learn", "學習單字", theme::MainColor1, {0.08f, 0.66f},
                   {0.48f, 0.8f}, {0, 0}, {0, 0}, theme::FontHeading);
    page->openSelectionButton_Play =
        flatButton(view, "openSelectionButton_Play", "冒險對戰", theme::MainColor2, {0.52f, 0.66f},
                   {0.92f, 0.8f}, {0, 0}, {0, 0}, theme::FontHeading);
    page->openSelectionButton_Play_Lock =
        flatButton(view, "openSelectionButton_Play_Lock", "冒險對戰（未解鎖）", Grey,
                   {0.52f, 0.66f}, {0.92f, 0.8f}, {0, 0}, {0, 0}, theme::FontBody);

    // The speech bubble above the two big buttons (in a wide window, in the tool bar's row).
    Object* bubbleRoot = element(view, "IndexBubble", BubbleAnchor, BubbleAnchor, BubbleSize);
    auto* bubble = bubbleRoot->addComponent<IndexBubble_Script>();
    Object* bubbleTrans = element(bubbleRoot, "bubbleTrans", {0, 0}, {1, 1});
    shape(bubbleTrans, theme::Surface, Shape::RoundedRectangle, 60);
    bubble->bubbleTrans = bubbleTrans;
    bubble->bubbleCG = group(bubbleTrans, 0);
    bubble->theText = label(fill(bubbleTrans, "theText"), "", theme::FontBody, theme::Text);
    bubble->btn3 = bubbleTrans->addComponent<engine::Button>();
    bubble->c1 = element(bubbleRoot, "c1", {0, 0}, {0, 0});
    bubble->TalkingStrings = {"今天也來背幾個單字吧！", "通過兩課就能去冒險喔！",
                              "完成任務可以領取獎勵！", "每天學一點，進步看得見！"};

    Object* cover = fill(view, "mainCover");
    page->mainCover = shape(cover, theme::Background);
}

/// One carousel: a viewport that the finger drags, a content with a spacer at each end and
/// one item per level, and the title under it.
SnapScrollScript* buildCarousel(Object* view, const std::vector<Data_Level>& levels, bool islands) {
    Object* carousel =
        element(view, "Carousel", {0, 0.5f}, {1, 0.5f}, {0, CarouselHeight}, {0, 60});
    shape(carousel, theme::Clear);  // takes the drags over the gaps between cards
    auto* scroll = carousel->addComponent<engine::ScrollRect>();
    auto* snap = carousel->addComponent<SnapScrollScript>();
    scroll->vertical = false;
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;

    Object* content = element(carousel, "Content", {0.5f, 0}, {0.5f, 1});
    auto& contentRect = engine::RectTransform::of(*content);
    scroll->content = &contentRect;
    snap->contentRectTrans = &contentRect;
    snap->scrollRect = scroll;

    Object* padLeft = element(content, "padLeft", {0, 0}, {0, 1});
    std::vector<Object*> items;
    for (size_t i = 0; i < levels.size(); ++i) {
        Object* item = element(content, "Item" + std::to_string(i), {0, 0.5f}, {0, 0.5f},
                               {ItemWidth, CarouselHeight});
        auto* look = item->addComponent<ButtonScript_Island>();
        look->Canvas_view = group(item);
        Object* blueback =
            element(item, "Trans_blueback", {0.5f, 0.5f}, {0.5f, 0.5f}, BluebackSize);
        shape(blueback, theme::rgb(255, 255, 255, 0.5f), Shape::Ellipse);
        look->Trans_blueback = blueback;
        Object* card = element(item, "Trans_view", {0.5f, 0.5f}, {0.5f, 0.5f}, CardSize);
        const engine::Color colour =
            islands ? IslandColours[i % std::size(IslandColours)] : theme::Surface;
        shape(card, colour, Shape::RoundedRectangle);
        look->Trans_view = card;
        Object* icon = element(card, "Icon", {0.5f, 0.72f}, {0.5f, 0.72f}, {130, 130});
        picture(icon, (islands ? "island_" : "book_") + std::to_string(levels[i].id));
        look->CG_colorIcon = group(icon);
        Object* name = element(card, "Name", {0, 0.03f}, {1, 0.36f}, {-24, 0});
        auto* nameLabel = label(name, levels[i].name, CardTextSize, theme::inkOn(colour));
        nameLabel->setWrap(true);
        nameLabel->setAutoSize(true, CardTextMinimum);
        // The item moves the bar by its local position, which is taken from its parent's
        // middle: the slot puts that middle where the bar rests, hidden, under the card.
        Object* barSlot =
            element(item, "barSlot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, BarShownY - BarRise});
        Object* bar = element(barSlot, "barTrans", {0.5f, 0.5f}, {0.5f, 0.5f}, BarSize);
        shape(bar, theme::MainColor2, Shape::RoundedRectangle, BarSize.y / 2);
        look->barTrans = bar;
        look->mybarY_range = BarRise;
        if (islands) {
            // A locked card of its own, in the card's colour darkened, with the island in grey:
            // a see-through dimming would darken the name's ink with its ground.
            const engine::Color locked = lockedColour(colour);
            Object* lock = element(card, "lockGO", {0, 0}, {1, 1});
            shape(lock, locked, Shape::RoundedRectangle);
            picture(element(lock, "Icon", {0.5f, 0.72f}, {0.5f, 0.72f}, {130, 130}),
                    "island_" + std::to_string(levels[i].id) + "_gray");
            picture(element(lock, "Padlock", {0.5f, 0.72f}, {0.5f, 0.72f}, {80, 80}), "lock");
            // Between the icon and the name, clear of both.
            label(element(lock, "Text", {0, 0.36f}, {1, 0.54f}, {-24, 0}), "尚未開放", CardTextSize,
                  theme::inkOn(locked));
            auto* lockedName = label(element(lock, "Name", {0, 0.03f}, {1, 0.36f}, {-24, 0}),
                                     levels[i].name, CardTextSize, theme::inkOn(locked));
            lockedName->setWrap(true);
            lockedName->setAutoSize(true, CardTextMinimum);
            look->lockGO = lock;
        }
        items.push_back(item);
    }
    Object* padRight = element(content, "padRight", {1, 0}, {1, 1});

    // Page p is in the middle when the content's x is -ItemWidth * p: page 0's centre is the
    // content's pivot, half a viewport from its left end.
    // The content lies under the carousel and holds the pads and items: it lives, they live.
    const auto layout = engine::boundTo(content, [carousel, content, items, padLeft, padRight] {
        const float viewWidth = engine::RectTransform::of(*carousel).rect().width;
        const float pages = static_cast<float>(items.size());
        const float width = viewWidth + (pages - 1) * ItemWidth;
        auto& rect = engine::RectTransform::of(*content);
        const float x = rect.anchoredPosition().x;
        rect.setPivot({viewWidth / 2 / width, 0.5f});
        rect.setSizeDelta({width, 0});
        rect.setAnchoredPosition({x, 0});
        const float pad = (viewWidth - ItemWidth) / 2;
        engine::RectTransform::of(*padLeft).setSizeDelta({pad, 0});
        engine::RectTransform::of(*padLeft).setAnchoredPosition({pad / 2, 0});
        engine::RectTransform::of(*padRight).setSizeDelta({pad, 0});
        engine::RectTransform::of(*padRight).setAnchoredPosition({-pad / 2, 0});
        for (size_t i = 0; i < items.size(); ++i) {
            engine::RectTransform::of(*items[i]).setAnchoredPosition(
                {viewWidth / 2 + static_cast<float>(i) * ItemWidth, 0});
        }
    });
    layout();
    engine::RectTransform::of(*carousel).addSizeChangedListener(layout);

    Object* title = element(view, "TitleText", {0.5f, 0.5f}, {0.5f, 0.5f}, TitlePillSize,
                            {0, 60 - CarouselHeight / 2 - 60});
    shape(title, theme::Surface, Shape::RoundedRectangle, TitlePillSize.y / 2);
    snap->TitleText = label(fill(title, "Text"), "", theme::FontHeading, theme::Text);
    return snap;
}

/// A tool bar with a back button and the view's name.
Object* buildToolBar(Object* root, const std::string& name, const std::string& text,
                     engine::Handle<engine::Button>* back) {
    Object* bar = element(root, name, {0, 1}, {1, 1}, {-2 * sideMargin(), ToolBarHeight},
                          {0, -topMargin() - CurrencyBarHeight - ToolBarHeight / 2});
    if (back != nullptr) {
        *back = flatButton(bar, "Back", "返回", theme::MainColor1, {0, 0.5f}, {0, 0.5f},
                           BackButtonSize, {BackButtonSize.x / 2 + theme::Padding, 0});
    }
    if (!text.empty()) {
        // Centred in the bar, and clear of the back button on either side however narrow the
        // window.
        const float inset = BackButtonSize.x + 2 * theme::Padding;
        Object* title =
            element(bar, "Title", {0, 0.5f}, {1, 0.5f}, {-2 * inset, ToolBarPillHeight});
        shape(title, theme::Surface, Shape::RoundedRectangle, ToolBarPillHeight / 2);
        label(fill(title, "Text"), text, theme::FontHeading, theme::Text)
            ->setAutoSize(true, theme::FontBody);
    }
    return bar;
}

/// Keeps the main view's bubble clear of the big buttons: where it stands in a tall window, and in
/// the middle of the tool bar's row in a wide one, again whenever the window turns (the views'
/// frame then takes its margins anew, and the page its size).
void keepBubbleClear(Object* root, Object* view, Object* bubble, Object* bar) {
    const auto place = engine::boundTo(bubble, [view, bubble, bar] {
        auto& rect = engine::RectTransform::of(*bubble);
        rect.setAnchors(BubbleAnchor, BubbleAnchor);
        rect.setAnchoredPosition({0, 0});
        if (!format_layout::isLandscape()) {
            return;
        }
        const engine::Vec3 row = view->inverseTransformPoint(
            {0, engine::RectTransform::of(*bar).worldRect().center().y, 0});
        const engine::Vec3 at = bubble->localPosition();
        bubble->setLocalPosition({at.x, row.y, at.z});
    });
    place();
    engine::RectTransform::of(*view).addSizeChangedListener(place);
    engine::RectTransform::of(*root).addSizeChangedListener(place);
}

enum class WindowKind { Message, Article };

/// A centred window panel with a title, a body label and a close button that hides it: a
/// message is short with its line centred, an article tall with its text from the top left.
Object* buildWindow(Object* root, const std::string& name, const std::string& title,
                    const std::string& body, WindowKind kind, engine::Label** bodyLabel = nullptr,
                    engine::Button** closeButton = nullptr) {
    const bool message = kind == WindowKind::Message;
    Object* window = fill(root, name);
    shape(window, theme::Dim);  // keeps taps from the page under it
    Object* panel = element(window, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f},
                            message ? MessageWindowSize : ArticleWindowSize);
    shape(panel, theme::Surface, Shape::RoundedRectangle);
    label(element(panel, "Title", {0, 1}, {1, 1}, {-2 * theme::Padding, WindowTitleHeight},
                  {0, -theme::Padding - WindowTitleHeight / 2}),
          title, theme::FontHeading, theme::Text);
    // The body fills what the title and the close button leave, a padding from each.
    const float top = theme::Padding + WindowTitleHeight;
    const float bottom = 3 * theme::Padding + WindowButtonSize.y;
    auto* text = label(element(panel, "Text", {0, 0}, {1, 1}, {-4 * theme::Padding, -top - bottom},
                               {0, (bottom - top) / 2}),
                       body, theme::FontBody, theme::TextSecondary,
                       message ? engine::HAlign::Center : engine::HAlign::Left,
                       message ? engine::VAlign::Middle : engine::VAlign::Top);
    engine::Button* close =
        flatButton(panel, "CloseButton", "關閉", theme::MainColor1, {0.5f, 0}, {0.5f, 0},
                   WindowButtonSize, {0, 2 * theme::Padding + WindowButtonSize.y / 2});
    close->onClick.add(window, [window] { window->setActive(false); });
    window->setActive(false);
    if (bodyLabel != nullptr) {
        *bodyLabel = text;
    }
    if (closeButton != nullptr) {
        *closeButton = close;
    }
    return window;
}

std::unique_ptr<Object> buildIndex() {
    auto root = Object::createDetached("PagePrefab_Index");
    engine::RectTransform::of(*root).stretchToParent();
    auto* page = root->addComponent<Page_Index>();

    buildSky(root.get(), page);

    Object* views = viewsArea(root.get(), "Views");

    Object* learn = fill(views, "learnView");
    SnapScrollScript* books = buildCarousel(learn, Page_Index::BookList(), false);
    books->isBook = true;
    page->learnSnapScrollScript = books;
    page->openPageButton_CourseList =
        flatButton(learn, "openPageButton_CourseList", "開始學習", theme::MainColor1, OnGround,
                   OnGround, ActionButtonSize, AboveGround, theme::FontHeading);
    page->learnCover = shape(fill(learn, "learnCover"), theme::Background);
    page->learnView = learn;

    Object* play = fill(views, "playView");
    page->playSnapScrollScript = buildCarousel(play, Page_Index::IslandList(), true);
    page->openPageButton_GameMenu =
        flatButton(play, "openPageButton_GameMenu", "出發冒險", theme::MainColor2, OnGround,
                   OnGround, ActionButtonSize, AboveGround, theme::FontHeading);
    Object* grey = element(play, "openPageButton_GameMenu_Gray", OnGround, OnGround,
                           ActionButtonSize, AboveGround);
    shape(grey, Grey, Shape::RoundedRectangle);
    label(fill(grey, "Text"), "尚未開放", theme::FontHeading, theme::TextOnColor);
    page->openPageButton_GameMenu_Gray = grey;
    page->playCover = shape(fill(play, "playCover"), theme::Background);
    page->playView = play;

    Object* main = fill(views, "mainView");
    buildMainView(main, page);
    page->mainView = main;

    currencyBar(root.get());
    page->mainToolBar = buildToolBar(root.get(), "mainToolBar", "", nullptr);
    page->openWindowButton_Settings =
        flatButton(page->mainToolBar.get(), "openWindowButton_Settings", "設定", theme::MainColor4,
                   {1, 0.5f}, {1, 0.5f}, {200, 100}, {-100 - theme::Padding, 0});
    // The gear at the button's left, the label in the rest.
    Object* settings = &page->openWindowButton_Settings->object();
    picture(element(settings, "Icon", {0, 0.5f}, {0, 0.5f}, {SettingsIcon, SettingsIcon},
                    {SettingsIconLeft + SettingsIcon / 2, 0}),
            "settings");
    auto& settingsText = engine::RectTransform::of(*settings->findChild("Text"));
    settingsText.setSizeDelta({-SettingsTextLeft, 0});
    settingsText.setAnchoredPosition({SettingsTextLeft / 2, 0});
    keepBubbleClear(root.get(), main, main->findChild("IndexBubble"), page->mainToolBar.get());
    page->learnToolBar =
        buildToolBar(root.get(), "learnToolBar", "選擇單字書", &page->openSelectionButton_Index2);
    page->playToolBar =
        buildToolBar(root.get(), "playToolBar", "選擇島嶼", &page->openSelectionButton_Index1);

    page->Window_Hint = buildWindow(root.get(), "Window_Hint", "還不能冒險",
                                    "先通過兩課，就能開啟冒險對戰囉！", WindowKind::Message);
    page->Window_EnterUserNameWindow = userNameWindow(root.get());
    engine::Label* newsText = nullptr;
    engine::Button* newsClose = nullptr;
    page->Window_IndexNews = buildWindow(root.get(), "Window_IndexNews", "最新消息", "",
                                         WindowKind::Article, &newsText, &newsClose);
    newsText->setEscapeTags(true);  // the news comes from the server
    page->indexNewsText = newsText;
    page->indexNewsCloseButton = newsClose;
    return root;
}

}  // namespace

void register_PagePrefab_Index() {
    engine::ResourceCatalog::registerBuilder("PagePrefab_Index", buildIndex);
}
