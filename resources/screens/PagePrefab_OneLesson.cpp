// The lesson page: the tool bar with the title, stars and progress, the study list with its
// auto-play and start button, the quiz panel, the finish board, the assistant, the top
// "correct" sign and the pause and failure windows, in the hub's flat shapes.

#include <memory>
#include <string>

#include "engine/ResourceCatalog.hpp"
#include "engine/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/world/Animator.hpp"
#include "learning/Page_OneLesson.hpp"
#include "learning/UI_CorrecSignTop.hpp"
#include "resources/screens/OneLessonQuizPanels.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "resources/screens/WordParts.hpp"
#include "screens/PressFeedback.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Tweens;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

// The tool bar: a row of buttons and stars, and the title on its own line under them, so that a
// narrow window still has the title's whole width.
constexpr float ToolRowHeight = 130;
constexpr float TitleRowHeight = 90;
// 130 + 90 = 220. The device's top margin is not part of this sum; the places that need it add
// topMargin() themselves.
constexpr float ToolBarHeight = ToolRowHeight + TitleRowHeight;
constexpr float ProgressHeight = 24;
constexpr float ProgressGap = 20;
// Twice the height of the bar it rides on, so the star sticks out 12 above and 12 below, which
// ProgressGap of 20 has room for.
constexpr float ProgressRoundSize = 48;
constexpr float ToolButtonWidth = 170;
constexpr Vec2 ToolButtonSize{ToolButtonWidth, 100};
constexpr float StarSize = 48;
constexpr float StarSpacing = 58;
constexpr Vec2 SoundToggleSize{220, 100};
constexpr float BottomBarHeight = 240;
// Sized so that the switch and the button share the narrowest window's width.
constexpr Vec2 BottomButtonSize{340, 140};
constexpr Vec2 ToggleSize{300, 100};
// The knob is 70 wide and centred 55 from the left, so it ends at 90; text starting at 100 clears
// it by 10. Move this together with the knob's numbers.
constexpr float ToggleTextLeft = 100;
constexpr float BoardSideGap = 48;
constexpr float FinishBoardHeight = 640;
constexpr float WindowHeight = 560;
constexpr Vec2 WindowButtonSize{280, 120};
constexpr float SignHeight = 130;
// The smallest text of the page: 14 px at the default window.
constexpr float SmallestText = 40;
constexpr Vec2 SignTopSize{520, 150};
constexpr float SignRingSize = 220;
constexpr float SignTopY = -40;
constexpr float AssistantSize = 150;
// Measured to the assistant's centre: with a size of 150 its edge stays 110 - 75 = 35 inside the
// margins.
constexpr float AssistantInset = 110;

constexpr engine::Color Grey = theme::rgb(176, 186, 190);
constexpr engine::Color Track = theme::Divider;
constexpr engine::Color Backdrop = theme::rgb(76, 175, 80, 0.18f);
// Deeper than the theme's colours, so that white labels on them keep 4.5:1 contrast.
constexpr engine::Color ActionColour = theme::rgb(0, 121, 107);
constexpr engine::Color LeaveColour = theme::rgb(196, 72, 44);
constexpr engine::Color PauseColour = theme::rgb(94, 78, 184);
constexpr engine::Color NoQuizColour = theme::rgb(96, 112, 120);
constexpr engine::Color CorrectColour = theme::rgb(46, 125, 50);

/// Where the panels start: under the tool bar and the progress row.
float panelsTop() {
    // 220 + 20 + 24 + 20 = 284 below the top margin. The study and quiz panels and the "correct"
    // sign hang from this one figure, so a taller bar moves them all down together.
    return topMargin() + ToolBarHeight + ProgressGap + ProgressHeight + ProgressGap;
}

/// An on/off switch with its label: the check mark is the coloured knob.
engine::Toggle* toggle(Object* parent, const std::string& name, const std::string& text,
                       Vec2 anchor, Vec2 at, Vec2 size) {
    Object* o = element(parent, name, anchor, anchor, size, at);
    // A corner radius of half the height gives the plate fully round ends.
    shape(o, theme::Background, Shape::RoundedRectangle, size.y / 2);
    auto* t = o->addComponent<engine::Toggle>();
    // The grey disc stays visible in both states; the coloured "On" disc of the same size lies
    // over it and is the graphic handed to the toggle. Neither disc is a tap target, so taps land
    // on the plate that carries the toggle.
    Object* knob = element(o, "Knob", {0, 0.5f}, {0, 0.5f}, {70, 70}, {55, 0});
    shape(knob, Grey, Shape::Ellipse)->raycastTarget = false;
    Object* on = fill(knob, "On");
    auto* onImage = shape(on, theme::MainColor1, Shape::Ellipse);
    onImage->raycastTarget = false;
    t->graphic = onImage;
    // Stretched over the plate with ToggleTextLeft kept free at the left and one padding at the
    // right: the size gives up the sum of the two insets, and the centre shifts by half their
    // difference.
    label(element(o, "Text", {0, 0}, {1, 1}, {-ToggleTextLeft - theme::Padding, 0},
                  {(ToggleTextLeft - theme::Padding) / 2, 0}),
          text, SmallestText, theme::Text);
    return t;
}

void buildToolBar(Object* root, Page_OneLesson* page) {
    // The top margin is added to the height, so the bar's colour reaches the very top of the
    // screen while its contents stay below the margin.
    Object* bar = element(root, "ToolBar", {0, 1}, {1, 1}, {0, ToolBarHeight + topMargin()},
                          {0, -(ToolBarHeight + topMargin()) / 2});
    page->ToolBGImage = shape(bar, theme::Surface);
    Object* outline = element(bar, "Outline", {0, 0}, {1, 0}, {0, 4}, {0, 2});
    page->ToolBGImage_outline = shape(outline, theme::Divider);

    // Anchored to the bar's lower edge and 220 high, the row leaves the top margin out, so offsets
    // from the row's top need no margin term.
    Object* row = element(bar, "Row", {0, 0}, {1, 0}, {-2 * sideMargin(), ToolBarHeight},
                          {0, ToolBarHeight / 2});
    const Vec2 topLeft{0, 1};
    const Vec2 left{ToolButtonWidth / 2 + theme::Padding, -ToolRowHeight / 2};
    page->closeButtons.emplace_back(flatButton(row, "CloseButton", "離開", LeaveColour, topLeft,
                                               topLeft, ToolButtonSize, left, SmallestText));
    // Takes exactly the place and size of the leave button. Being a later sibling, it covers that
    // button when both are active.
    engine::Button* pause = flatButton(row, "Button_OpenLessonPauseWindow", "暫停", PauseColour,
                                       topLeft, topLeft, ToolButtonSize, left, SmallestText);
    page->Button_OpenLessonPauseWindow = pause;
    page->PauseGameButtonRectTrans = &engine::RectTransform::of(pause->object());

    // The stars stand in the middle of the buttons' row, the sound switch at its right end.
    for (int i = 0; i < 3; ++i) {
        // i - 1 puts the centres at -58, 0 and 58; with stars 48 wide that leaves gaps of 10. The
        // order of page->stars is left to right.
        Object* star =
            element(row, "Star" + std::to_string(i), {0.5f, 1}, {0.5f, 1}, {StarSize, StarSize},
                    {StarSpacing * static_cast<float>(i - 1), -ToolRowHeight / 2});
        picture(star, "star");
        page->stars.emplace_back(star);
    }
    page->soundEffectToggle =
        toggle(row, "soundEffectToggle", "音效", {1, 1},
               {-SoundToggleSize.x / 2 - theme::Padding, -ToolRowHeight / 2}, SoundToggleSize);

    auto* title = label(element(row, "titleUGUI", {0, 0}, {1, 0},
                                {-2 * theme::Padding, TitleRowHeight}, {0, TitleRowHeight / 2}),
                        "", theme::FontHeading, theme::Black);
    // Black keeps its contrast on the bar darkened for the quiz too.
    title->setWrap(false);
    // With wrapping off, a long title has to shrink to fit its line, and SmallestText is the
    // floor. The text is empty here because the page supplies it.
    title->setAutoSize(true, SmallestText);
    page->titleUGUI = title;
}

void buildProgress(Object* root, Page_OneLesson* page) {
    // The row's left edge is the origin of its parts, so the marker's x is the share of the
    // canvas width already done.
    Object* row = element(root, "Progress", {0, 1}, {1, 1}, {0, ProgressHeight},
                          {0, -topMargin() - ToolBarHeight - ProgressGap - ProgressHeight / 2});
    // Has to stay at the left edge: the bars and the marker are placed from it.
    engine::RectTransform::of(*row).setPivot({0, 0.5f});
    shape(fill(row, "Track"), Track);
    // Makes a bar as wide as the row. The left pivot keeps its left end still when its width or
    // scale changes, and the position is set again after the pivot so that this end lies on the
    // row's left edge.
    const auto bar = [row](const std::string& name, engine::Color colour, float height) {
        Object* o = element(row, name, {0, 0.5f}, {1, 0.5f}, {0, height});
        engine::RectTransform::of(*o).setPivot({0, 0.5f});
        engine::RectTransform::of(*o).setAnchoredPosition({0, 0});
        shape(o, colour, Shape::RoundedRectangle, height / 2)->raycastTarget = false;
        return o;
    };
    page->ProgressBar1 = bar("ProgressBar1", theme::MainColor1, ProgressHeight);
    // A pale strip a third as high (8 against 24), made after the main bar so that it lies on top
    // as a shine.
    page->ProgressBar2 = bar("ProgressBar2", theme::rgb(255, 255, 255, 0.35f), ProgressHeight / 3);
    // Anchored to the left edge with its own centre as pivot, so at x = 0 half of the star hangs
    // out to the left of the row.
    Object* round =
        element(row, "ProgressRound", {0, 0.5f}, {0, 0.5f}, {ProgressRoundSize, ProgressRoundSize});
    picture(round, "star");
    page->ProgressRound = round;
    // A child of the marker, so it travels along with it; at 96 it is twice the star's width and
    // shows all round it.
    Object* explode = element(round, "ProgressExplode", {0.5f, 0.5f}, {0.5f, 0.5f},
                              {2 * ProgressRoundSize, 2 * ProgressRoundSize});
    picture(explode, "glow", theme::rgb(255, 196, 61, 0.6f));
    page->ProgressExplode = explode;
}

Object* panel(Object* panels, const std::string& name) {
    // Shortening by panelsTop() and lowering the centre by half of that moves the top edge alone.
    // With no top margin the panel is 284 shorter and its centre 142 lower, so its bottom stays on
    // the parent's bottom.
    return element(panels, name, {0, 0}, {1, 1}, {0, -panelsTop()}, {0, -panelsTop() / 2});
}

void buildStudyList(Object* panels, Page_OneLesson* page) {
    Object* list = panel(panels, "Step1GO");
    page->Step1GO = list;

    // The word rows, the bottom bar and the sign above it share this height. Changing it for just
    // one of them would make them overlap or leave a gap.
    const float bottom = BottomBarHeight + downMargin();
    page->loopListView = word_parts::wordRows(list, 0, bottom);

    Object* bar = element(list, "BottomBar", {0, 0}, {1, 0}, {0, bottom}, {0, bottom / 2});
    shape(bar, theme::Surface);
    // Hung from the bar's top edge at the plain 240, so the controls stay clear of the lower
    // margin that the bar's colour fills.
    Object* row = element(bar, "Row", {0, 1}, {1, 1}, {-2 * sideMargin(), BottomBarHeight},
                          {0, -BottomBarHeight / 2});
    page->autoPlay_toggle = toggle(row, "autoPlay_toggle", "自動播放", {0, 0.5f},
                                   {ToggleSize.x / 2 + theme::Padding, 0}, ToggleSize);
    const Vec2 right{1, 0.5f};
    const Vec2 at{-BottomButtonSize.x / 2 - theme::Padding, 0};
    // The start button, the "no quiz" plate and the complete button stand in the same place with
    // the same size. When several are active, the one made last lies on top.
    engine::Button* start = flatButton(row, "StartStep2GO", "開始測驗", ActionColour, right, right,
                                       BottomButtonSize, at, theme::FontHeading);
    page->StartStep2GO = &start->object();
    page->StartStep2ButtonCG = group(&start->object());
    // A plate with a label and no button component, so there is nothing here to press.
    Object* noQuiz = element(row, "StartStep2NoGO", right, right, BottomButtonSize, at);
    shape(noQuiz, NoQuizColour, Shape::RoundedRectangle);
    label(fill(noQuiz, "Text"), "無法測驗", theme::FontHeading, theme::TextOnColor);
    page->StartStep2NoGO = noQuiz;
    page->CompleteButton = flatButton(row, "CompleteButton", "完成", ActionColour, right, right,
                                      BottomButtonSize, at, theme::FontHeading);

    // The centre is half the sign's height plus one padding above the bar, so its lower edge
    // clears the bar by that padding. It floats over the word rows and lets their taps through.
    Object* sign = element(list, "NoClassSignGO", {0, 0}, {1, 0},
                           {-2 * (sideMargin() + theme::Padding), SignHeight},
                           {0, bottom + theme::Padding + SignHeight / 2});
    shape(sign, theme::Text, Shape::RoundedRectangle, SignHeight / 2)->raycastTarget = false;
    label(element(sign, "Text", {0, 0}, {1, 1}, {-2 * theme::Padding, 0}),
          "這一課的單字不到五個，或沒有可出的題目", SmallestText, theme::TextOnColor);
    page->NoClassSignGO = sign;
}

void buildQuizPanel(Object* panels, Page_OneLesson* page) {
    Object* quiz = panel(panels, "Step2GO");
    page->Step2GO = quiz;
    // Built before the finish board, so that the board, a later sibling, is drawn over the quiz.
    lesson_build::buildQuizBoard(quiz, page);

    Object* finish = element(quiz, "FinishBoardTrans", {0, 0.5f}, {1, 0.5f},
                             {-2 * BoardSideGap, FinishBoardHeight});
    shape(finish, theme::Surface, Shape::RoundedRectangle);
    // Measured down from the top of the 640 high board, the badge covers 80 to 280, the title 310
    // to 410 and the text 430 to 510, so none of them touch. Changing FinishBoardHeight moves the
    // two texts but not the badge.
    Object* badge = element(finish, "Badge", {0.5f, 1}, {0.5f, 1}, {200, 200}, {0, -180});
    picture(badge, "trophy");
    label(element(finish, "Title", {0, 0.5f}, {1, 0.5f}, {-80, 100}, {0, -40}), "測驗完成！",
          theme::FontTitle, theme::Text);
    label(element(finish, "Text", {0, 0.5f}, {1, 0.5f}, {-80, 80}, {0, -150}),
          "看看答錯的單字，再按「完成」", SmallestText, theme::TextSecondary);
    finish->setActive(false);
    page->FinishBoardTrans = finish;
}

/// The assistant: a round friend in the corner whose motions the page picks by "mymotion".
void buildAssistant(Object* root, Page_OneLesson* page) {
    // A holder without size that just fixes the corner point. AssistantTrans inside it is what the
    // page gets, and the motions below move its child Body, so they do not disturb a position or
    // scale set on AssistantTrans.
    Object* corner = element(root, "AssistantArea", {1, 0}, {1, 0}, {0, 0},
                             {-AssistantInset - sideMargin(), AssistantInset + downMargin()});
    Object* assistant = element(corner, "AssistantTrans", {0.5f, 0.5f}, {0.5f, 0.5f},
                                {AssistantSize, AssistantSize});
    page->AssistantTrans = assistant;
    Object* body = fill(assistant, "Body");
    auto* skin = picture(body, "assistant_calm");

    auto* anim = assistant->addComponent<engine::Animator>();
    anim->stateParameter = Page_OneLesson::MotionParameter;
    // The motions outlive this function, so they capture handles by value and test them before use
    // instead of keeping raw pointers to objects that may be gone.
    engine::Handle<Object> b(body);
    engine::Handle<engine::Image> s(skin);
    const auto calm = [b, s] {
        if (b && s) {
            // The running tweens must end first; otherwise they would go on writing over the
            // values reset below.
            Tweens::killTree(b.get());
            b->setLocalScale({1, 1, 1});
            b->setLocalRotationZ(0);
            PressFeedback::MoveLocalYAtOnce(b.get(), 0);
            PressFeedback::MoveLocalXAtOnce(b.get(), 0);
            s->picture = "assistant_calm";
        }
    };
    // The numbers are the values the page's motion parameter selects by, so renumbering a state
    // here means changing the page as well.
    anim->setState(0, "", calm);
    // Right answers: a hop, a spin or a proud swell.
    anim->setState(1, "", [b, s, calm] {
        // Each motion starts from the rest pose. Without this a hop cut short at, say, a height of
        // 40, or a droop still squashed, would carry over into the next motion.
        calm();
        if (b && s) {
            s->picture = "assistant_happy";
            // Up 60 in 0.15 and back to 0 in 0.2, one after the other. The happy picture stays
            // after landing until another state is set.
            auto hop = Tweens::sequence(b.get());
            hop->append(Tweens::moveLocalY(b.get(), 60, 0.15));
            hop->append(Tweens::moveLocalY(b.get(), 0, 0.2));
        }
    });
    anim->setState(2, "", [b, s, calm] {
        calm();
        if (b && s) {
            s->picture = "assistant_happy";
            // A relative full turn, so the body ends upright again without a second step.
            Tweens::rotateZBy(b.get(), 360, 0.4);
        }
    });
    anim->setState(3, "", [b, s, calm] {
        calm();
        if (b && s) {
            s->picture = "assistant_proud";
            auto swell = Tweens::sequence(b.get());
            swell->append(Tweens::scale(b.get(), 1.25f, 0.15));
            swell->append(Tweens::scale(b.get(), 1, 0.2));
        }
    });
    // Wrong answers: a shiver or a droop, tinged with the wrong colour.
    anim->setState(11, "", [b, s, calm] {
        calm();
        if (b && s) {
            s->picture = "assistant_sad";
            auto shiver = Tweens::sequence(b.get());
            // The swings shrink and the last offset is 0, so the shiver ends centred. Five steps
            // of 0.05 take 0.25 in total.
            for (const float x : {-14.0f, 14.0f, -10.0f, 10.0f, 0.0f}) {
                shiver->append(Tweens::moveLocalX(b.get(), x, 0.05));
            }
        }
    });
    anim->setState(12, "", [b, s, calm] {
        calm();
        if (b && s) {
            s->picture = "assistant_sad";
            // Wider and lower, with no way back in this motion: the droop holds until the next
            // state calls calm().
            Tweens::scaleTo(b.get(), {1.1f, 0.8f, 1}, 0.25);
        }
    });
    page->anim = anim;
}

void buildCorrectSignTop(Object* root, Page_OneLesson* page) {
    // The sign's top edge lies 40 below the panels' top and its centre 40 + 75 = 115 below. With
    // no top margin that is y = -(284 + 115) = -399.
    const float y = -panelsTop() + SignTopY - SignTopSize.y / 2;
    // A full-width band of 300 starting at the panels' top. It is a sibling made before the sign,
    // so it lies behind it and outside the sign's own group, and it has to be switched on and off
    // separately.
    Object* backdrop = element(root, "BackCoverImage", {0, 1}, {1, 1}, {0, 2 * SignTopSize.y},
                               {0, -panelsTop() - SignTopSize.y});
    auto* backImage = shape(backdrop, Backdrop);
    backImage->raycastTarget = false;
    backdrop->setActive(false);

    Object* sign = element(root, "UI_CorrecSignTop", {0.5f, 1}, {0.5f, 1}, SignTopSize, {0, y});
    Object* ring = element(sign, "Ring", {0.5f, 0.5f}, {0.5f, 0.5f}, {SignRingSize, SignRingSize});
    shape(ring, theme::rgb(76, 175, 80, 0.3f), Shape::Ellipse)->raycastTarget = false;
    // Made after the ring, so it covers the ring's middle; the ring, 220 high against 150, shows
    // 35 above and 35 below.
    Object* pill = fill(sign, "Pill");
    shape(pill, CorrectColour, Shape::RoundedRectangle, SignTopSize.y / 2)->raycastTarget = false;
    label(fill(pill, "Text"), "答對了！", theme::FontTitle, theme::TextOnColor);
    auto* top = sign->addComponent<UI_CorrecSignTop>();
    top->RoundTrans.emplace_back(ring);
    top->CG = group(sign);
    // The sign's script gets the backdrop's image because the two are not parent and child; both
    // start switched off.
    top->BackCoverImage = backImage;
    sign->setActive(false);
    page->correctSignTop = top;
}

/// A window over the page: a dim backdrop that takes the taps, a panel with a title and a line.
Object* window(Object* root, const std::string& name, const std::string& title,
               const std::string& text, engine::Label** titleLabel) {
    Object* w = fill(root, name);
    shape(w, theme::Dim);
    Object* p = element(w, "Panel", {0, 0.5f}, {1, 0.5f},
                        {-2 * (sideMargin() + theme::Padding), WindowHeight});
    shape(p, theme::Surface, Shape::RoundedRectangle);
    auto* t = label(element(p, "Title", {0, 1}, {1, 1}, {-2 * theme::Padding, 120}, {0, -90}),
                    title, theme::FontHeading, theme::Text);
    t->setAutoSize(true, SmallestText);
    label(element(p, "Text", {0, 0.5f}, {1, 0.5f}, {-4 * theme::Padding, 120}, {0, 30}), text,
          SmallestText, theme::TextSecondary);
    // Callers pass null when the title is fixed; the pause window asks for the label because its
    // title starts empty.
    if (titleLabel != nullptr) {
        *titleLabel = t;
    }
    // Returns the inner panel, to which the caller adds buttons. The whole window with its
    // backdrop is the panel's parent().
    return p;
}

void buildWindows(Object* root, Page_OneLesson* page) {
    engine::Label* title = nullptr;
    Object* pause = window(root, "Window_PauseLessonWindow", "", "要離開這一課嗎？", &title);
    page->SureToQuitTitleText = title;
    // Half the button's height plus two paddings, so buttons in both windows stand two paddings
    // above the panel's lower edge.
    const float y = WindowButtonSize.y / 2 + 2 * theme::Padding;
    // The two centres lie half a button plus one padding to either side of the middle, which
    // leaves two paddings between the buttons.
    page->Button_ResumeLesson =
        flatButton(pause, "Button_ResumeLesson", "繼續", ActionColour, {0.5f, 0}, {0.5f, 0},
                   WindowButtonSize, {-WindowButtonSize.x / 2 - theme::Padding, y}, SmallestText);
    page->Button_CloseLesson =
        flatButton(pause, "Button_CloseLesson", "離開", LeaveColour, {0.5f, 0}, {0.5f, 0},
                   WindowButtonSize, {WindowButtonSize.x / 2 + theme::Padding, y}, SmallestText);
    // The page gets the outer object, so hiding or fading it takes the dim backdrop along with the
    // panel.
    page->Window_PauseLessonWindow = pause->parent();
    page->Window_PauseLessonWindowCG = group(pause->parent());

    Object* over =
        window(root, "Window_OverWindow", "星星用完了", "別灰心，再挑戰一次吧！", nullptr);
    page->Button_CloseLesson3 =
        flatButton(over, "Button_CloseLesson3", "離開", LeaveColour, {0.5f, 0}, {0.5f, 0},
                   WindowButtonSize, {0, y}, SmallestText);
    page->Window_OverWindow = over->parent();
    page->Window_OverWindowCG = group(over->parent());
}

std::unique_ptr<Object> buildOneLesson() {
    auto root = Object::createDetached("PagePrefab_OneLesson");
    engine::RectTransform::of(*root).stretchToParent();
    shape(root.get(), theme::Background);
    // Added before the parts are built, since each builder stores pointers to its objects in this
    // component. The objects belong to the tree under root, which is handed to the caller.
    auto* page = root->addComponent<Page_OneLesson>();

    Object* panels = fill(root.get(), "Panels");
    // The order of these calls is the drawing order: the assistant over the panels, then the bar,
    // the progress row and the sign, and last the windows, whose backdrops must cover everything
    // else.
    buildStudyList(panels, page);
    buildQuizPanel(panels, page);
    buildAssistant(root.get(), page);
    buildToolBar(root.get(), page);
    buildProgress(root.get(), page);
    buildCorrectSignTop(root.get(), page);
    buildWindows(root.get(), page);
    return root;
}

}  // namespace

void register_PagePrefab_OneLesson() {
    // Hands over the function without calling it, so no page is built at this point.
    engine::ResourceCatalog::registerBuilder("PagePrefab_OneLesson", buildOneLesson);
}
