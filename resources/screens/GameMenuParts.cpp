/*
 * Builds the pieces of the battle menu: level buttons, hero choices with their locks, the unlock
 * animation, the boss window, the hero notice and the word-list cover. The functions create
 * objects under a given parent and store the parts that change later in fields of the page or of a
 * script on the piece. Siblings made later lie over earlier ones, so the order of creation decides
 * what covers what and which layer takes a tap. The windows and the animation start inactive,
 * while the word-list cover stays active with its group at 0.
 */
#include "resources/screens/GameMenuParts.hpp"

#include <string>
#include <vector>

#include "battle/Cover_GameWordList.hpp"
#include "battle/LevelButtonScript.hpp"
#include "battle/Page_GameMenu.hpp"
#include "battle/Unlock_Hero_Script.hpp"
#include "battle/Window_Bosses.hpp"
#include "data/Data_Level.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "learning/Pass_New_Script.hpp"
#include "learning/Pass_Old_Script.hpp"
#include "resources/screens/PassFeedbackBuild.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/WordParts.hpp"
#include "screens/Page_Index.hpp"
#include "screens/ToggleScript.hpp"
#include "screens/switchScript.hpp"

namespace game_menu_build {

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

// The band of a level button that holds its number, the boss picture under it and the time at
// the bottom: apart, so that the lock's band hides the number but not the boss.
// A line of text is about 1.46 times its size high: the band is higher than the number's line,
// so that the lock's band hides it whole.
constexpr float NumberFont = 60;
// From the button's middle, the number's band spans 10 to 130, the boss -70 to 10 and the time
// -132 to -72. The band and the boss just touch at 10, so making either larger lets the lock's
// band cut into the picture.
constexpr Vec2 NumberBandAt{0, 70};
constexpr Vec2 NumberBandSize{200, 120};
constexpr Vec2 NumberSize{200, 100};
constexpr Vec2 BossAt{0, -30};
constexpr float BossSize = 80;
constexpr Vec2 TimeAt{0, -102};
constexpr Vec2 TimeSize{200, 60};
constexpr Vec2 CheckAt{85, 110};
constexpr float CheckSize = 56;
constexpr float LockIconSize = 56;
// Within the lock's band, which reaches 100 to either side, the icon spans -88 to -32 and the
// number's box -40 to 90. The number is centred in its box, so a short one stays clear of the
// icon.
constexpr float LockIconX = -60;
constexpr float LockNumberX = 25;
constexpr float LockNumberWidth = 130;
constexpr float HeroPictureInset = 20;
constexpr float HeroCheckSize = 44;
constexpr float HeroLockSize = 70;

// Four cells and three gaps make a row of 4 * 140 + 3 * 16 = 608.
constexpr float BossCell = 140;
constexpr float BossSpacing = 16;
constexpr float BossesCardHeight = 960;
constexpr float BottomBarHeight = 200;
constexpr Vec2 SwitchTrack{150, 80};
constexpr float SwitchKnob = 64;
constexpr float SwitchLabelWidth = 220;
constexpr Vec2 CloseButtonSize{320, 120};
constexpr float NoticeCardHeight = 520;

// The smallest text of the menu: 14 px at the default window.
constexpr float SmallText = 40;

constexpr engine::Color LockBand = theme::rgb(226, 231, 233);
constexpr engine::Color LockCover = theme::rgb(207, 216, 220);
constexpr engine::Color BackColour = theme::rgb(0, 121, 107);
constexpr engine::Color SwitchOffColour = theme::rgb(120, 130, 136);

// The position in the list is the island id and also the number in the picture names, so the order
// matters. The length of the list sets how many bosses the window builds.
struct BossText {
    const char* boss;
};
// The boss of each island id, as its picture shows it.
const std::vector<BossText> kBosses = {{"駱駝王"}, {"大黑熊"}, {"長毛象"}, {"鬼王"},
                                       {"暴龍"},   {"大白鯊"}, {"巨龍"},   {"大章魚"}};

// Returns its argument, so a part can be hidden and stored in one statement.
Object* hidden(Object* o) {
    o->setActive(false);
    return o;
}

}  // namespace

// Gives an object that already exists a new placement. Where the two anchors differ along an axis,
// the size is added to the stretched length, so a negative value there means margins.
void place(Object* o, const Placement& where) {
    auto& rect = engine::RectTransform::of(*o);
    rect.setAnchors(where.min, where.max);
    rect.setSizeDelta(where.size);
    rect.setAnchoredPosition(where.position);
}

// Builds one level button in layers: the tappable face with number, boss and time, then the lock
// over it, then the two pass animations on top. The level is the index plus one, so index 0
// becomes "LevelButton1" for level 1. The texts and boss pictures stay blank until the script
// fills them.
LevelButtonScript* levelButton(Object* parent, int index, Vec2 position,
                               engine::ToggleGroup* group) {
    // Anchored to the parent's top middle, so positions further down have a more negative y.
    Object* cell = element(parent, "LevelButton" + std::to_string(index + 1), {0.5f, 1}, {0.5f, 1},
                           LevelCell, position);
    auto* button = cell->addComponent<LevelButtonScript>();
    button->level = index + 1;

    Object* face = fill(cell, "Toggle");
    shape(face, theme::Surface, Shape::RoundedRectangle);
    auto* toggle = face->addComponent<engine::Toggle>();
    // The buttons share one group, so that choosing a level releases the one chosen before.
    toggle->setGroup(group);
    auto* press = face->addComponent<ToggleScript>();
    press->toggle = toggle;
    // The press scales the cell and not the face, so the lock and the pass animations shrink and
    // grow with the button.
    press->scaleTrans = cell;
    button->toggle = toggle;

    button->num_level =
        label(element(face, "num_level", {0.5f, 0.5f}, {0.5f, 0.5f}, NumberSize, NumberBandAt), "",
              theme::FontTitle, theme::Text);
    // The grey and the coloured picture share one place. The coloured one is made second and lies
    // on top, so it hides the grey one while both are shown.
    auto* gray = picture(
        element(face, "boss_gray_image", {0.5f, 0.5f}, {0.5f, 0.5f}, {BossSize, BossSize}, BossAt),
        "");
    gray->nativeSize = {BossSize, BossSize};
    button->boss_gray_image = gray;
    auto* boss = picture(
        element(face, "boss_image", {0.5f, 0.5f}, {0.5f, 0.5f}, {BossSize, BossSize}, BossAt), "");
    boss->nativeSize = {BossSize, BossSize};
    button->boss_image = boss;
    // The dashes stand until a time is set.
    button->num_time =
        label(element(face, "num_time", {0.5f, 0.5f}, {0.5f, 0.5f}, TimeSize, TimeAt), "--:--",
              SmallText, theme::TextSecondary);
    Object* check =
        element(face, "CheckMark", {0.5f, 0.5f}, {0.5f, 0.5f}, {CheckSize, CheckSize}, CheckAt);
    picture(check, "sign_right");
    // The check mark goes to the level script as an object and is not tied to the toggle, unlike
    // the one on a hero button.
    button->checkMarkTrans = check;

    // Over the whole button, taking its taps: a level not reached cannot be chosen.
    Object* lock = fill(cell, "lockGO");
    shape(lock, theme::Clear);
    Object* band = element(lock, "Band", {0.5f, 0.5f}, {0.5f, 0.5f}, NumberBandSize, NumberBandAt);
    // The band leaves taps to the clear shape under it, so one object takes them across the whole
    // button.
    shape(band, LockBand, Shape::RoundedRectangle)->raycastTarget = false;
    picture(element(band, "Lock", {0.5f, 0.5f}, {0.5f, 0.5f}, {LockIconSize, LockIconSize},
                    {LockIconX, 0}),
            "lock");
    button->num_level_lock = label(element(band, "num_level_lock", {0.5f, 0.5f}, {0.5f, 0.5f},
                                           {LockNumberWidth, NumberSize.y}, {LockNumberX, 0}),
                                   "", NumberFont, theme::TextSecondary);
    button->lockGO = lock;

    // Built after the lock, so the animations also play over a button that is still locked.
    button->PassNewGO = &pass_feedback::buildPassNew(cell, LevelCell)->object();
    button->PassOldGO = &pass_feedback::buildPassOld(cell, LevelCell)->object();
    return button;
}

// Adds one hero's toggle and its lock to the page's two lists. Both are appended to, so calls have
// to come in order of i for the list index to match the hero number. The toggle joins no group
// here, so choosing one hero does not release another.
void heroToggle(Object* row, Page_GameMenu* page, int i, Vec2 position) {
    const std::string n = std::to_string(i);
    Object* o =
        element(row, "Hero" + n, {0.5f, 0.5f}, {0.5f, 0.5f}, {HeroCell, HeroCell}, position);
    shape(o, theme::Surface, Shape::RoundedRectangle);
    auto* toggle = o->addComponent<engine::Toggle>();
    auto* press = o->addComponent<ToggleScript>();
    press->toggle = toggle;
    press->scaleTrans = o;
    // The inset is the total taken off, so the picture keeps 10 free on each side.
    Object* face = element(o, "Picture", {0, 0}, {1, 1}, {-HeroPictureInset, -HeroPictureInset});
    picture(face, "hero_" + n);
    Object* check = element(o, "Check", {1, 1}, {1, 1}, {HeroCheckSize, HeroCheckSize},
                            {-HeroCheckSize / 2, -HeroCheckSize / 2});
    // As the toggle's graphic, the check mark follows the toggle's state by itself.
    toggle->graphic = picture(check, "sign_right");
    page->Toggles_SelectSoldier.emplace_back(toggle);

    // The lock is a sibling of the hero and not its child, so it can be switched apart from it and
    // does not scale with a press. Made after the hero in the same place, it covers the hero and
    // takes its taps.
    Object* lock =
        element(row, "LockSoldier" + n, {0.5f, 0.5f}, {0.5f, 0.5f}, {HeroCell, HeroCell}, position);
    shape(lock, LockCover, Shape::RoundedRectangle);
    picture(element(lock, "Lock", {0.5f, 0.5f}, {0.5f, 0.5f}, {HeroLockSize, HeroLockSize}),
            "lock");
    page->LockSoldier_GO.emplace_back(lock);
}

// Builds the parts of the unlock animation in their starting places, taken from the constants of
// the script that moves them: a bubble with an open lock, three strokes of shine and a hand.
Object* unlockAnimation(Object* parent) {
    Object* root =
        element(parent, "UnlockHero_Ani_GO", {0.5f, 0.5f}, {0.5f, 0.5f}, {HeroCell, HeroCell});
    auto* ani = root->addComponent<Unlock_Hero_Script>();
    ani->CG = group(root, 0);

    Object* bubble = element(root, "Bubble", {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 120},
                             {0, Unlock_Hero_Script::BubbleStartY});
    picture(bubble, "fx_bubble");
    // The bubble has its own group and the lock inside it another. The lock can fade alone, but it
    // also moves and fades with the bubble.
    ani->bubbleCG = group(bubble);
    ani->BubbleTrans = bubble;
    Object* lock = element(bubble, "Lock", {0.5f, 0.5f}, {0.5f, 0.5f}, {70, 70});
    picture(lock, "lock_open");
    ani->lockCG = group(lock);

    Object* shine = element(root, "Shine", {0.5f, 0.5f}, {0.5f, 0.5f}, {HeroCell, HeroCell});
    // The strokes start at one x and at heights -30, 0 and 30, tilted and fully transparent.
    for (int k = 0; k < 3; ++k) {
        Object* stroke = element(shine, "Stroke" + std::to_string(k), {0.5f, 0.5f}, {0.5f, 0.5f},
                                 {16, 70}, {Unlock_Hero_Script::ShineStartX, 30.0f * (k - 1)});
        stroke->setLocalRotationZ(-30);
        ani->ShineImages.emplace_back(picture(stroke, "bar", theme::rgb(255, 255, 255, 0)));
        ani->ShineTrans.emplace_back(stroke);
    }
    // The shine and the hand are inactive on their own, inside a root that is inactive too.
    // Activating the root shows neither of them; each has to be switched on in its turn.
    ani->ShineGO = hidden(shine);

    Object* hand = element(root, "Hand", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100},
                           {0, Unlock_Hero_Script::HandStartY});
    ani->handImage = picture(hand, "hand", theme::rgb(255, 255, 255, 0));
    ani->handGO = hidden(hand);
    return hidden(root);
}

// Builds a picture pair and a description per boss and appends them to the window's three lists,
// so one index, the island id, serves them all. The window is returned inactive.
Object* bossesWindow(Object* parent) {
    // A page of its own over the menu: nothing of the levels shows through around its card.
    Object* root = fill(parent, "Window_Bosses");
    shape(root, theme::Background);
    auto* window = root->addComponent<Window_Bosses>();
    Object* card = element(root, "Card", {0, 0.5f}, {1, 0.5f},
                           {-2 * (sideMargin() + theme::Padding), BossesCardHeight});
    keepReadingWidth(card, sideMargin() + theme::Padding);
    shape(card, theme::Surface, Shape::RoundedRectangle);
    label(element(card, "Title", {0, 1}, {1, 1}, {-2 * theme::Padding, 100}, {0, -80}), "島嶼魔王",
          theme::FontHeading, theme::Text);

    constexpr int PerRow = 4;
    const std::vector<Data_Level> islands = Page_Index::IslandList();
    for (size_t i = 0; i < kBosses.size(); ++i) {
        const int col = static_cast<int>(i) % PerRow;
        const int line = static_cast<int>(i) / PerRow;
        // Columns sit at x -234, -78, 78 and 234, symmetric about the middle because 1.5 is the
        // mean of 0 to 3. The two lines are at y -220 and -376. A ninth boss would start a third
        // line at -532, inside the descriptions' box.
        const Vec2 at{(static_cast<float>(col) - 1.5f) * (BossCell + BossSpacing),
                      -220 - static_cast<float>(line) * (BossCell + BossSpacing)};
        const std::string n = std::to_string(i);
        Object* grey =
            element(card, "BossGrey" + n, {0.5f, 1}, {0.5f, 1}, {BossCell, BossCell}, at);
        picture(grey, "boss_" + n + "_gray");
        window->BossGrey.emplace_back(grey);
        // The coloured picture lies exactly over the grey one, so switching it off reveals the
        // grey.
        Object* colour =
            element(card, "BossColor" + n, {0.5f, 1}, {0.5f, 1}, {BossCell, BossCell}, at);
        picture(colour, "boss_" + n);
        window->BossColor.emplace_back(colour);

        // With fewer islands than bosses the name is left empty, which avoids reading past the end
        // of the list.
        const std::string island = i < islands.size() ? islands[i].name : "";
        // The descriptions share one box under the pictures and none is hidden here, so they are
        // readable while a single one is active.
        Object* text = element(card, "BossDescription" + n, {0, 1}, {1, 1},
                               {-4 * theme::Padding, 200}, {0, -560});
        auto* l = label(
            text, "「" + island + "」的魔王：" + kBosses[i].boss + "\n打敗牠，就能前往下一座島嶼！",
            SmallText, theme::Text);
        l->setWrap(true);
        window->BossDescriptions.emplace_back(text);
    }
    engine::Button* close =
        flatButton(card, "CloseButton", "關閉", BackColour, {0.5f, 0}, {0.5f, 0}, CloseButtonSize,
                   {0, CloseButtonSize.y / 2 + 2 * theme::Padding}, theme::FontHeading);
    // The lambda holds the plain pointer to the root. The button is inside that root, so it cannot
    // be pressed after the root is gone. Closing deactivates the window and keeps it for the next
    // opening.
    close->onClick.add(root, [root] { root->setActive(false); });
    return hidden(root);
}

// Builds the notice once, with an empty text, and gives the page both the window and the text: the
// page fills in the words and then activates the window.
void heroNotice(Object* parent, Page_GameMenu* page) {
    Object* root = fill(parent, "Window_SelectSoldierInfoGO");
    shape(root, theme::Dim);  // keeps taps from the page under it
    Object* card = element(root, "Card", {0, 0.5f}, {1, 0.5f},
                           {-2 * (sideMargin() + theme::Padding), NoticeCardHeight});
    keepReadingWidth(card, sideMargin() + theme::Padding);
    shape(card, theme::Surface, Shape::RoundedRectangle);
    picture(element(card, "Icon", {0.5f, 1}, {0.5f, 1}, {110, 110}, {0, -95}), "warning");
    auto* text = label(
        element(card, "Text_SoldierInfo", {0, 1}, {1, 1}, {-4 * theme::Padding, 150}, {0, -250}),
        "", theme::FontHeading, theme::Text);
    text->setWrap(true);
    // A long notice wraps first and may then shrink from the heading size, down to the menu's
    // smallest text at the least.
    text->setAutoSize(true, SmallText);
    page->Text_SoldierInfo = text;
    engine::Button* close =
        flatButton(card, "CloseButton", "知道了", BackColour, {0.5f, 0}, {0.5f, 0}, CloseButtonSize,
                   {0, CloseButtonSize.y / 2 + 2 * theme::Padding}, theme::FontHeading);
    close->onClick.add(root, [root] { root->setActive(false); });
    page->Window_SelectSoldierInfoGO = hidden(root);
}

namespace {

/// The auto-play switch: a track whose colour tells the state and a knob that slides along it.
engine::Toggle* autoPlaySwitch(Object* bar) {
    // The row is as wide as the label (220), the track (150) and one padding. The label is held to
    // the left end and the track to the right, so the padding remains between them.
    Object* row = element(bar, "AutoPlay", {0.5f, 0.5f}, {0.5f, 0.5f},
                          {SwitchLabelWidth + SwitchTrack.x + theme::Padding, SwitchTrack.y});
    label(element(row, "Text", {0, 0.5f}, {0, 0.5f}, {SwitchLabelWidth, SwitchTrack.y},
                  {SwitchLabelWidth / 2, 0}),
          "自動播放", SmallText, theme::Text);
    Object* track =
        element(row, "autoPlay_toggle", {1, 0.5f}, {1, 0.5f}, SwitchTrack, {-SwitchTrack.x / 2, 0});
    // A corner radius of half the height, 40, gives the track round ends.
    auto* background = shape(track, SwitchOffColour, Shape::RoundedRectangle, SwitchTrack.y / 2);
    auto* toggle = track->addComponent<engine::Toggle>();
    Object* holder =
        element(track, "KnobHolder", {0.5f, 0.5f}, {0.5f, 0.5f}, {SwitchKnob, SwitchKnob});
    // The knob fills a holder of its own size, and the script gets the two separately. The knob
    // takes no taps, so a tap on it still reaches the toggle on the track.
    Object* knob = fill(holder, "Knob");
    shape(knob, theme::Surface, Shape::Ellipse)->raycastTarget = false;

    auto* look = track->addComponent<switchScript>();
    look->toggle = toggle;
    look->bgColor = background;
    look->Parent_RTrans = &engine::RectTransform::of(*track);
    look->Toggle_RTrans = &engine::RectTransform::of(*holder);
    look->select_Trans = holder;
    look->select_RectTrans = &engine::RectTransform::of(*knob);
    // Shown while off, and while on: the field names are the reverse of the states.
    look->color_ON = SwitchOffColour;
    look->color_OFF = theme::MainColor1;
    return toggle;
}

}  // namespace

// Builds the list of the round's words between a tool bar and a bottom bar. The list, the switch,
// the close button and the root go to the page; the cover script gets its group and the same close
// button.
void wordListCover(Object* parent, Page_GameMenu* page) {
    Object* root = fill(parent, "Cover_GameWordList");
    shape(root, theme::Background);
    auto* cover = root->addComponent<Cover_GameWordList>();
    // The group at 0 hides the cover while its objects stay active, unlike the windows above,
    // which are switched off.
    cover->CG = group(root, 0);

    Object* bar = toolBar(root);
    engine::Button* close = toolBarButton(bar, "closeCoverButton_WordList", "返回", BackColour, 0);
    page->closeCoverButton_WordList = close;
    cover->closeButtons.emplace_back(close);
    toolBarTitle(bar, "Title", "本場單字");

    const float top = topMargin() + ToolBarHeight;
    // The same height serves as the list's lower edge and as the bar's height, so no row lies
    // hidden behind the bar.
    const float bottom = BottomBarHeight + downMargin();
    page->loopListView = word_parts::wordRows(root, top, bottom);

    Object* bottomBar = element(root, "BottomBar", {0, 0}, {1, 0}, {0, bottom}, {0, bottom / 2});
    shape(bottomBar, theme::Surface);
    // The row keeps to the bar's top 200, above the screen's lower margin. With a margin of 50 the
    // bar is 250 high, and its lowest 50 hold nothing but its colour.
    Object* row = element(bottomBar, "Row", {0, 1}, {1, 1}, {-2 * sideMargin(), BottomBarHeight},
                          {0, -BottomBarHeight / 2});
    page->autoPlay_toggle = autoPlaySwitch(row);
    page->Cover_GameWordList = root;
}

}  // namespace game_menu_build
