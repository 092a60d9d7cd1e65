// The tug-of-war page: a tool bar with the pause and leave buttons; a scene of five parallax
// layers with the rope and the two teams on it; the clue, the letter slots and the letter
// buttons in their holders with a cover for the gap between words; the skip button with its
// cover; and the start, pause, lost and win windows over it all.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Mask.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_TugOfWar.hpp"
#include "screens/UIController.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

// Drives the button loop in buildLetters and, through LetterSlots, the slot loop too: 9 buttons
// give 10 slots.
constexpr int LetterButtons = 9;
/// As many slots as the longest word the buttons can complete: button 0 is always a decoy.
constexpr int LetterSlots = LetterButtons + 1;
constexpr Vec2 ButtonCell{140, 130};
constexpr float ButtonSpacing = 14;
// Ten slots in one row take 10 * 62 + 9 * 6 = 674 units. The row is 110 high and a slot 96, so a
// second line of slots would not fit in it.
constexpr Vec2 SlotCell{62, 96};
constexpr float SlotSpacing = 6;
constexpr float LetterFont = 56;
constexpr float SlotFont = 48;
constexpr float CountDownFont = 220;
constexpr float HeartSize = 90;
constexpr float MemberSize = 130;
constexpr float RopeLength = 460;
// Half of RopeLength, so that each team is centred on an end of the rope; change the two together.
constexpr float TeamOffset = 230;
constexpr Vec2 SkipSize{360, 120};
constexpr Vec2 WindowButtonSize{380, 130};
constexpr float CardInset = 66;
constexpr float BodyFont = 40;

// Each reads at 4.5 to 1 or more against what is behind it.
constexpr engine::Color Sky = theme::rgb(198, 230, 250);
constexpr engine::Color Grass = theme::rgb(120, 178, 90);
constexpr engine::Color RopeColour = theme::rgb(150, 104, 60);
constexpr engine::Color LetterColour = theme::rgb(0, 105, 92);
constexpr engine::Color SlotColour = theme::rgb(255, 255, 255);
constexpr engine::Color SkipColour = theme::rgb(191, 54, 12);
constexpr engine::Color StartColour = theme::rgb(0, 121, 107);
constexpr engine::Color LeaveColour = theme::rgb(84, 98, 106);
// The alpha is 0, so the cover is built unseen, like the sign on it.
constexpr engine::Color CoverColour = theme::rgb(244, 247, 246, 0.0f);

/// A place of that size centred on an anchor.
Place around(Vec2 anchor, Vec2 size) {
    // Both anchors are the same point, so the offsets alone give the size: {360, 120} runs from
    // -180 to 180 across and from -60 to 60 up, whatever the size of the parent.
    return {anchor, anchor, {-size.x / 2, -size.y / 2}, {size.x / 2, size.y / 2}};
}

/// A place stretched across [left, right] of the width, of that height centred at y.
Place across(float left, float right, float y, float height, float inset) {
    // The anchors span the width but share one y, so the width follows the parent while the height
    // stays fixed: 110 gives -55 to 55. The inset is taken off at both ends.
    return {{left, y}, {right, y}, {inset, -height / 2}, {-inset, height / 2}};
}

// In a wide window the scene takes the left half under the tool bar, and the clue, the slots,
// the letters and the skip button stand in the right half at these shares of the height:
// stacked, the window's half height would run the scene into the tool bar.
constexpr float PlayLeft = 0.5f;
// About the height a tall window gives the scene, so that the teams stand on the grass.
constexpr float WideSceneHeight = 760;
// The middle of the right half, (0.5 + 1) / 2; it has to follow PlayLeft if that changes.
constexpr float PlayMiddle = 0.75f;
// The shares run downwards: clue, slots, letters, skip button. The clue and slot rows are each 110
// high with centres 0.12 of the height apart, so they stay clear of each other from a height of
// about 917.
constexpr float WideQuestionY = 0.72f;
constexpr float WideCharsY = 0.6f;
// A range, not a point: x is the lower edge of the letters and y the upper edge.
constexpr Vec2 WideLetters{0.22f, 0.52f};
constexpr float WideSkipY = 0.1f;

// Each clue with its answer. The longest answers, breakfast and beautiful, have nine letters; a
// new word must not have more letters than LetterSlots.
const std::vector<std::pair<std::string, std::string>> kWords = {
    {"蘋果", "apple"},   {"貓", "cat"},         {"學校", "school"},  {"朋友", "friend"},
    {"老師", "teacher"}, {"書", "book"},        {"水", "water"},     {"快樂的", "happy"},
    {"音樂", "music"},   {"早餐", "breakfast"}, {"家庭", "family"},  {"太陽", "sun"},
    {"動物", "animal"},  {"圖書館", "library"}, {"天氣", "weather"}, {"狗", "dog"},
    {"花園", "garden"},  {"電腦", "computer"},  {"星期", "week"},    {"美麗的", "beautiful"},
};

/// A picture of that size at a place of a layer.
void scenery(Object* layer, const std::string& name, Vec2 at, float size) {
    // The name serves both as the object's name and as the picture to show, so it must be a
    // picture's name. Two pieces of one layer may share it, as the clouds do.
    picture(element(layer, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {size, size}, at), name);
}

// Makes one full-size object per layer, from the sky at the back to the herbs in front, and stores
// them in that order, so an index in page->Layers also tells the depth.
void buildLayers(Object* scene, Page_TugOfWar* page) {
    struct Piece {
        const char* name;
        Vec2 at;
        float size;
    };
    // Positions are measured from the middle of the scene. Some pieces stand far out, up to x =
    // 900, and the scene's mask cuts off what lies beyond its edges.
    const std::vector<std::vector<Piece>> layers = {
        {{"sun", {380, 200}, 150}, {"cloud", {-300, 210}, 150}, {"cloud", {700, 160}, 120}},
        {{"scene_snow_peak", {-520, 40}, 300},
         {"scene_mountain", {150, 30}, 320},
         {"scene_snow_peak", {820, 40}, 280}},
        {{"scene_house", {-330, 70}, 130}, {"scene_mountain", {600, -10}, 200}},
        {{"scene_tree", {-640, -110}, 180},
         {"scene_pine", {520, -110}, 190},
         {"scene_tree", {900, -120}, 170}},
        {{"scene_herb", {-460, -250}, 90},
         {"scene_herb", {140, -260}, 80},
         {"scene_herb", {760, -250}, 90}},
    };
    int index = 0;
    for (const auto& pieces : layers) {
        Object* layer = fill(scene, "Layer" + std::to_string(index));
        // Only the front layer has grass. The strip is 2400 wider than the layer, 1200 at each
        // side, so its ends stay out of sight when the layer shifts by less than that. It is made
        // before the herbs so that they stand on top of it.
        if (index == 4) {
            shape(element(layer, "Grass", {0, 0}, {1, 0}, {2400, 220}, {0, 110}), Grass);
        }
        for (const Piece& piece : pieces) {
            scenery(layer, piece.name, piece.at, piece.size);
        }
        page->Layers.emplace_back(layer);
        ++index;
    }
}

/// The rope with a team at each end; the whole moves with the offset.
void buildRope(Object* scene, Page_TugOfWar* page) {
    // The teams and the flag are children of this object, so moving it alone moves them all and
    // keeps their distances.
    Object* rope =
        element(scene, "theStuff", {0.5f, 0.5f}, {0.5f, 0.5f}, {RopeLength, 40}, {0, -130});
    picture(element(rope, "Rope", {0, 0.5f}, {1, 0.5f}, {0, 22}), "bar", RopeColour);
    // A bar 70 long and 16 thick, turned upright by the quarter turn.
    Object* flag = element(rope, "Flag", {0.5f, 0.5f}, {0.5f, 0.5f}, {70, 16});
    flag->setLocalRotationZ(90);
    picture(flag, "bar", theme::MainColor2);
    // The sign of x chooses the side: a negative x puts the team at the left end and lines its
    // members up leftwards, any other x rightwards.
    const auto team = [rope](const std::string& name, float x,
                             std::initializer_list<const char*> members) {
        Object* t =
            element(rope, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {MemberSize, MemberSize}, {x, 40});
        float dx = 0;
        for (const char* member : members) {
            picture(
                element(t, member, {0.5f, 0.5f}, {0.5f, 0.5f}, {MemberSize, MemberSize}, {dx, 0}),
                member);
            // Each further member stands 0.55 * 130 = 71.5 units farther from the rope's middle,
            // partly overlapping the one before. In Trans_Me, hero_0 is at 0 and hero_2 at -71.5.
            dx += x < 0 ? -MemberSize * 0.55f : MemberSize * 0.55f;
        }
        return t;
    };
    page->Trans_Me = team("Trans_Me", -TeamOffset, {"hero_0", "hero_2"});
    page->Trans_Enemy = team("Trans_Enemy", TeamOffset, {"enemy_normal", "enemy_strong"});
    page->theStuff = rope;
}

void buildScene(Object* root, Page_TugOfWar* page) {
    Object* scene = element(root, "Scene", {0, 0.57f}, {1, 0.88f});
    const float underBar = topMargin() + ToolBarHeight + theme::Padding;
    // Tall windows use shares of the height. In wide ones both anchors sit on the top edge, so the
    // scene is always WideSceneHeight high and hangs just under the tool bar, in the left half.
    placeByShape(scene, {{0, 0.57f}, {1, 0.88f}},
                 {{0, 1},
                  {PlayLeft, 1},
                  {sideMargin() + theme::Padding, -underBar - WideSceneHeight},
                  {-theme::Padding / 2, -underBar}});
    shape(scene, Sky);
    // Clips the layers, which reach past the scene's sides, so that they don't show over the rest
    // of the page.
    scene->addComponent<engine::RectMask>();
    buildLayers(scene, page);
    // The middle line the rope starts on.
    Object* middle = element(scene, "Middle", {0.5f, 0}, {0.5f, 0}, {200, 10}, {0, 100});
    // The bar is 200 long and its centre 100 above the bottom edge, so once upright it stands from
    // 0 to 200. It belongs to the scene, not to the rope, and so stays put as the rope moves.
    middle->setLocalRotationZ(90);
    picture(middle, "bar", theme::rgb(255, 255, 255, 0.8f));
    buildRope(scene, page);

    // Made last in the scene, so the number shows over the layers and the rope. Its text is empty
    // until the page sets it.
    Object* count =
        element(scene, "CountDownTrans", {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 300}, {0, 60});
    page->CountDownTrans = count;
    page->CountDownText = label(fill(count, "CountDownText"), "", CountDownFont, theme::Text);
}

// Builds the clue, the slots, the letter buttons and the skip button. Each gets one place for a
// tall window and one for a wide one, and placeByShape is given both.
void buildLetters(Object* root, Page_TugOfWar* page) {
    Object* question = element(root, "QuestionText", {0, 0.5f}, {1, 0.5f});
    // Both corners rise by 20, so the row keeps its height of 110 and only moves up: from -55 and
    // 55 to -35 and 75. That leaves more room above the slots.
    Place tallQuestion = across(0, 1, 0.5f, 110, theme::Padding);
    tallQuestion.lowerLeft.y += 20;
    tallQuestion.upperRight.y += 20;
    placeByShape(question, tallQuestion, across(PlayLeft, 1, WideQuestionY, 110, theme::Padding));
    page->QuestionText = label(question, "", theme::FontHeading, theme::Text);

    Object* slots = element(root, "Chars", {0, 0.45f}, {1, 0.45f});
    placeByShape(slots, across(0, 1, 0.45f, 110, theme::Padding),
                 across(PlayLeft, 1, WideCharsY, 110, theme::Padding));
    // The grid sets where the slots stand, so they are made with plain zero anchors.
    auto* slotGrid = slots->addComponent<engine::GridLayoutGroup>();
    slotGrid->cellSize = SlotCell;
    slotGrid->spacing = {SlotSpacing, 0};
    slotGrid->childAlignment = engine::ChildAlignment::MiddleCenter;
    // CharsGO and CharsText are filled together, so index i means the same slot in both.
    for (int i = 0; i < LetterSlots; ++i) {
        Object* slot = element(slots, "Char" + std::to_string(i), {0, 0}, {0, 0}, SlotCell);
        shape(slot, SlotColour, Shape::RoundedRectangle, theme::CornerRadiusSmall);
        page->CharsGO.emplace_back(slot);
        page->CharsText.emplace_back(label(fill(slot, "Text"), "", SlotFont, theme::Text));
    }

    Object* area = element(root, "Letters", {0, 0.2f}, {1, 0.42f});
    placeByShape(area, {{0, 0.2f}, {1, 0.42f}, {theme::Padding, 0}, {-theme::Padding, 0}},
                 {{PlayLeft, WideLetters.x},
                  {1, WideLetters.y},
                  {theme::Padding, 0},
                  {-sideMargin() - theme::Padding, 0}});
    Object* parent = fill(area, "CharParent");
    auto* grid = parent->addComponent<engine::GridLayoutGroup>();
    grid->cellSize = ButtonCell;
    grid->spacing = {ButtonSpacing, ButtonSpacing};
    grid->childAlignment = engine::ChildAlignment::MiddleCenter;
    for (int i = 0; i < LetterButtons; ++i) {
        // The grid arranges the holders, and each button only fills its holder. A button can
        // therefore be hidden or moved without the other letters shifting.
        Object* holder = element(parent, "Holder" + std::to_string(i), {0, 0}, {0, 0}, ButtonCell);
        Object* o = fill(holder, "CharButton" + std::to_string(i));
        page->CharButtons.emplace_back(makeFlatButton(o, LetterColour, "a", LetterFont));
        // Relies on makeFlatButton having made a child called "Text" with a Label; the result is
        // used unchecked, so this must come after that call. CharButtons and CharButtonTexts share
        // their indexes.
        page->CharButtonTexts.emplace_back(o->findChild("Text")->getComponent<engine::Label>());
    }
    // The letters come with the first word.
    parent->setActive(false);
    page->CharParent = parent;

    // Over the buttons between two words: it dims them and takes their taps.
    Object* cover = fill(area, "ButtonCoverGO");
    shape(cover, CoverColour, Shape::RoundedRectangle);
    auto* sign = picture(element(cover, "ButtonCoverImage", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}),
                         "sign_right");
    sign->setAlpha(0);
    page->ButtonCoverGO = cover;
    page->ButtonCoverImage = sign;

    // The skip button and its cover use the same two places, so the cover lies exactly over the
    // button in either window shape.
    const Place tallSkip = around({0.5f, 0.12f}, SkipSize);
    const Place wideSkip = around({PlayMiddle, WideSkipY}, SkipSize);
    Object* skip = element(root, "SkipButton", {0.5f, 0.12f}, {0.5f, 0.12f}, SkipSize);
    placeByShape(skip, tallSkip, wideSkip);
    page->SkipButton = makeFlatButton(skip, SkipColour, "略過這題", BodyFont);
    // Over the skip button, not in it, so that it takes the taps itself.
    Object* skipCover = element(root, "SkipButtonCoverGO", {0.5f, 0.12f}, {0.5f, 0.12f}, SkipSize);
    placeByShape(skipCover, tallSkip, wideSkip);
    shape(skipCover, theme::rgb(255, 255, 255, 0.6f), Shape::RoundedRectangle);
    // While inactive it leaves the skip button free to take taps.
    skipCover->setActive(false);
    page->SkipButtonCoverGO = skipCover;
}

/// A window over the page: a dim backdrop that takes the taps, and a card in the middle.
Object* windowCard(Object* root, const std::string& name, float height) {
    // Returns the card, not the window, because callers fill the card; they reach the window
    // itself through card->parent() to show, hide or store it.
    Object* window = fill(root, name);
    shape(window, theme::Dim);
    Object* card = element(window, "Card", {0, 0.5f}, {1, 0.5f}, {-2 * CardInset, height});
    keepReadingWidth(card, CardInset);
    shape(card, theme::Surface, Shape::RoundedRectangle);
    return card;
}

engine::Label* cardText(Object* card, const std::string& name, const std::string& text, float size,
                        float y, float height, engine::Color colour = theme::Text) {
    // Hangs from the card's top edge, with y as the centre of the text: -110 with a height of 120
    // covers 50 to 170 below the top.
    auto* l = label(element(card, name, {0, 1}, {1, 1}, {-4 * theme::Padding, height}, {0, y}),
                    text, size, colour);
    l->setWrap(true);
    return l;
}

engine::Button* cardButton(Object* card, const std::string& name, const std::string& text,
                           engine::Color colour, float x) {
    // Stands on the card's bottom edge, with x counted from the middle. Two buttons at 220 and
    // -220, each 380 wide, leave a gap of 60.
    return flatButton(card, name, text, colour, {0.5f, 0}, {0.5f, 0}, WindowButtonSize,
                      {x, WindowButtonSize.y / 2 + 2 * theme::Padding}, theme::FontHeading);
}

void buildStartWindow(Object* root, Page_TugOfWar* page) {
    Object* card = windowCard(root, "StartWindowGO", 900);
    cardText(card, "Title", "拔河比賽", theme::FontTitle, -110, 120);
    cardText(card, "Rules",
             "看中文提示，依序點出單字中間缺少的字母。答對就把繩子拉向你，電腦也會一直拉。"
             "把繩子拉過來就贏了！",
             BodyFont, -380, 380, theme::TextSecondary);
    engine::Button* start = cardButton(card, "startButton", "開始", StartColour, 220);
    engine::Button* back = cardButton(card, "BackButton", "返回", LeaveColour, -220);
    Object* window = card->parent();
    // Starting only hides the window here; the page gets the same button through startButton. The
    // captured pointer stays good as long as the button does, since the button is inside that
    // window.
    start->onClick.add(window, [window] { window->setActive(false); });
    back->onClick.add(window, [window] {
        UIController::openPage("index", window, UIController::TransitionFadeBlack);
    });
    page->StartWindowGO = window;
    page->startButton = start;
}

void buildPauseWindow(Object* root, Page_TugOfWar* page) {
    Object* card = windowCard(root, "PauseWindowGO", 520);
    cardText(card, "Title", "暫停中", theme::FontTitle, -130, 120);
    engine::Button* resume = cardButton(card, "resumeButton", "繼續", StartColour, 0);
    Object* window = card->parent();
    // Closes the window by itself; whatever else resuming needs has to come from the page, through
    // resumeButton.
    resume->onClick.add(window, [window] { window->setActive(false); });
    window->setActive(false);
    page->PauseWindowGO = window;
    page->resumeButton = resume;
}

void buildLostWindow(Object* root, Page_TugOfWar* page) {
    Object* card = windowCard(root, "LostWindowGO", 640);
    cardText(card, "Title", "可惜，輸了！", theme::FontTitle, -130, 120);
    cardText(card, "Text", "再多練習單字，下次一定贏！", BodyFont, -270, 110, theme::TextSecondary);
    // Kept in its own field and not added to closeButtons, unlike the leave button of the win
    // window.
    page->LostQuitButton = cardButton(card, "LostQuitButton", "離開", LeaveColour, 0);
    card->parent()->setActive(false);
    page->LostWindowGO = card->parent();
}

void buildWinWindow(Object* root, Page_TugOfWar* page) {
    Object* card = windowCard(root, "WinWindowGO", 900);
    cardText(card, "Title", "你贏了！", theme::FontTitle, -130, 120);
    picture(element(card, "Trophy", {0.5f, 1}, {0.5f, 1}, {240, 240}, {0, -360}), "trophy");

    // Takes the same bottom centre spot as the leave button below. Both groups start at 0, so
    // neither the count nor the button shows until the page raises its group.
    Object* count = element(card, "CloseButton_Image_GO", {0.5f, 0}, {0.5f, 0}, {140, 140},
                            {0, WindowButtonSize.y / 2 + 2 * theme::Padding});
    page->CloseButton_Image_CG = group(count, 0);
    shape(count, LeaveColour, Shape::Ellipse);
    page->Text_ShowCloseButtonTime =
        label(fill(count, "Text_ShowCloseButtonTime"), "3", theme::FontHeading, theme::TextOnColor);
    page->CloseButton_Image_GO = count;

    engine::Button* close =
        cardButton(card, "Button_CloseGame_GameWinWindow", "離開", LeaveColour, 0);
    page->Button_CloseGame_GameWinWindow_CG = group(&close->object(), 0);
    page->Button_CloseGame_GameWinWindow = close;
    page->closeButtons.emplace_back(close);
    card->parent()->setActive(false);
    page->WinWindowGO = card->parent();
}

std::unique_ptr<Object> buildTugOfWar() {
    auto root = Object::createDetached("PagePrefab_TugOfWar");
    engine::RectTransform::of(*root).stretchToParent();
    shape(root.get(), theme::Background);
    auto* page = root->addComponent<Page_TugOfWar>();
    // Both lists grow in the same step, so Questions[i] always belongs to Answers[i]: index 0
    // holds 蘋果 and "apple".
    for (const auto& [clue, word] : kWords) {
        page->Questions.push_back(clue);
        page->Answers.push_back(word);
    }

    Object* bar = toolBar(root.get());
    page->pauseButton = toolBarButton(bar, "pauseButton", "暫停", theme::MainColor4, 0);
    // Goes into closeButtons first; buildWinWindow later adds its own button as the second.
    page->closeButtons.emplace_back(toolBarButton(bar, "CloseButton", "離開", LeaveColour, 1));
    toolBarTitle(bar, "Title", "拔河");

    buildScene(root.get(), page);
    buildLetters(root.get(), page);

    // The holder fills the page and has no shape of its own. It is made after the scene and the
    // letters but before the windows, so a heart shows over the game and under any window.
    Object* hearts = fill(root.get(), "HeartParentTrans");
    Object* heart =
        element(hearts, "HeartTrans", {0.5f, 0.5f}, {0.5f, 0.5f}, {HeartSize, HeartSize});
    picture(heart, "fx_heart");
    page->HeartParentTrans = hearts;
    page->HeartTrans = heart;
    page->c1 = Object::create("c1", root.get());
    page->c6 = Object::create("c6", root.get());

    // Later children lie over earlier ones, so the windows come after everything else. The start
    // window is last and is the only one left active, so the page opens with it on top.
    buildPauseWindow(root.get(), page);
    buildLostWindow(root.get(), page);
    buildWinWindow(root.get(), page);
    buildStartWindow(root.get(), page);
    return root;
}

}  // namespace

// Registers the function, not a page; the name matches the one given to the root object.
void register_PagePrefab_TugOfWar() {
    engine::ResourceCatalog::registerBuilder("PagePrefab_TugOfWar", buildTugOfWar);
}
