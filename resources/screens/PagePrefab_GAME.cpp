// The battle page over the battle world, in two panels: the world's panel with the tool bar (the
// pause button and the clock) and the super-power area, on top in portrait and on the left in
// landscape; the quiz panel with the question, the three answers and their cover, the hero
// buttons and the energy bar, below it or on its right. Over both, the cover of the intro and the
// how-to-play, pause, lost and win windows.

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "battle/Card_Script.hpp"
#include "battle/GameWinEffect_Script.hpp"
#include "battle/Page_GAME.hpp"
#include "battle/SPCountDownScript.hpp"
#include "battle/SPRestartScript.hpp"
#include "battle/TheGame.hpp"
#include "battle/TheGameData.hpp"
#include "battle/createSoldierButtonScript.hpp"
#include "battle/ui_outline_sp_effect.hpp"
#include "data/Constants.hpp"
#include "engine/BoundCallback.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Toggle.hpp"
#include "resources/screens/AnswerButtonBuild.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/Button1Script.hpp"
#include "screens/Format_Child.hpp"
#include "screens/Format_Layout.hpp"
#include "screens/Format_Parent.hpp"
#include "screens/MoneyScript.hpp"
#include "screens/UIController.hpp"
#include "screens/ani_Scale.hpp"
#include "screens/canvasController.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

// The smallest text of the page: 14 px at the default window.
constexpr float SmallestText = 40;

// Tool bar.
constexpr Vec2 PauseButtonSize{170, 110};
constexpr Vec2 ClockSize{300, 110};
constexpr float ClockText = 64;
// The outline is shifted by (4, -4) and the face, its child, by (-4, 4), so the two shifts cancel
// and the face stays in the middle of the pill.
constexpr float ClockShadow = 4;

// Super powers, at the right under the tool bar.
constexpr float PowerSide = 190;
constexpr Vec2 PowerTitleSize{620, 120};
// Measured from the top of the world's content to the title's centre: at 120 tall the title covers
// 500 to 620 below the top.
constexpr float PowerTitleY = -560;
constexpr int PowerHaloRings = 3;
constexpr float PowerPulse = 1.06f;
constexpr float PowerPulseSeconds = 0.5f;

// In landscape the world keeps the left eight twelfths: the camera puts the middle of the fronts
// in the middle of the window, which stays well inside them; the quiz column takes the rest, as
// wide as on a long phone held upright.
constexpr float LandscapeWorldTwelfths = 8;

// The quiz column and its lower panel, from the bottom up.
constexpr float LowerPanelHeight = 470;
constexpr float AnswersHeight = 780;
constexpr float QuestionHeight = 140;
constexpr float AnswerInset = 60;
// The slot line lies 200 / 2 + 10 = 110 below the top of the answers' area, so a button whose slot
// offset is 0 starts 10 below that top.
constexpr float AnswerHeight = 200;
constexpr float AnswerShadowDrop = 10;
constexpr float AnswerSlotGap = 10;
constexpr float QuestionText = 72;
constexpr float AnswerText = 48;

// Hero buttons and the energy bar.
constexpr float HeroRowHeight = 250;
constexpr float HeroSide = 230;
constexpr float HeroSpacing = 24;
// The cost's line is much taller than its figures: it keeps the lower part of the face, the hero's
// picture the upper.
constexpr float CostY = 47;
// Centred 47 above the face's bottom, a line of 94 reaches from 0 to 94. Raise the height without
// CostY and the line hangs out below the face.
constexpr float CostLineHeight = 94;
// On a face of 230 the centre is 161 up, so a picture of 120 covers 101 to 221: clear of the cost
// line, which ends at 94, and inside the top edge.
constexpr Vec2 HeroPictureAt{0.5f, 0.7f};
constexpr Vec2 HeroPicture{120, 120};
constexpr float EnergyRowHeight = 110;
// The row's centre above the lower panel's bottom: it covers 15 to 125, while the hero row takes
// the top 250 of 470 and so ends at 220.
constexpr float EnergyRowY = 70;
constexpr float CellSpacing = 10;
constexpr Vec2 EnergyCountSize{150, 80};
// Indexed by hero, like HeroRecovery below. The same entry is printed on the button and stored in
// TheGame's soldierEnergy, so the figure shown and the figure the game holds stay equal.
constexpr std::array<int, 5> HeroCosts{1, 2, 2, 3, 3};
constexpr std::array<float, 5> HeroRecovery{3, 5, 6, 8, 9};

// Windows.
constexpr float WindowInset = 60;
constexpr Vec2 WindowButtonSize{300, 120};
constexpr float ToggleHeight = 100;

constexpr engine::Color Panel = theme::Surface;
constexpr engine::Color PanelDark = theme::rgb(33, 44, 52);
constexpr engine::Color ClockPill = theme::rgb(14, 20, 24);
constexpr engine::Color HeroReady = theme::MainColor1;
constexpr engine::Color HeroWaiting = theme::rgb(96, 112, 120);
constexpr engine::Color Grey = theme::rgb(176, 186, 190);
constexpr engine::Color PauseColour = theme::rgb(94, 78, 184);
constexpr engine::Color LeaveColour = theme::rgb(196, 72, 44);
constexpr engine::Color ActionColour = theme::rgb(0, 121, 107);
constexpr engine::Color PrizeColour = theme::rgb(168, 92, 0);
// These veils lie on top of each other over the power's picture, so each is partly transparent;
// raising one alpha darkens or tints the picture under all of them.
constexpr engine::Color PowerCooling = theme::rgb(14, 20, 24, 0.35f);
constexpr engine::Color PowerShade = theme::rgb(14, 20, 24, 0.45f);
constexpr engine::Color PowerCharged = theme::rgb(255, 196, 61, 0.3f);
// The ice's seconds read in white on both blues.
constexpr engine::Color PowerIce = theme::rgb(12, 60, 100, 0.92f);
constexpr engine::Color PowerIceBar = theme::rgb(40, 110, 160);

// 470 + 780 + 140 = 1390. The parts are placed from the bottom by the same three constants, and
// the upright split of the page is derived from this sum, so a part that grows moves everything
// with it.
constexpr float QuizColumnHeight = LowerPanelHeight + AnswersHeight + QuestionHeight;

/// A panel of the page's two, in twelfths of the long reference side: x in portrait, y in
/// landscape. It is laid out at once, and again by itself when the window turns.
Object* panel(Object* root, const std::string& name, int type, Vec2 twelfths) {
    Object* o = fill(root, name);
    auto* split = o->addComponent<Format_Parent>();
    split->Type = type;
    split->RTrans = &engine::RectTransform::of(*o);
    // The four ratios get the same pair, so the split does not depend on which of them
    // Format_Parent picks for the window's shape.
    split->Ratio = split->Ratio_iPhoneX = split->Ratio_iPhoneTall = split->Ratio_iPad = twelfths;
    // Type, RTrans and the ratios have to be set before this call. Applying now gives the panel
    // its place before its content is built and measured.
    split->Apply();
    return o;
}

/// A panel's content inside the page manager's margins for the orientation.
Object* content(Object* panelObject, int type) {
    Object* o = fill(panelObject, "Content");
    auto* insets = o->addComponent<Format_Child>();
    insets->Type = type;
    insets->RTrans = &engine::RectTransform::of(*o);
    // Applied after the panel around it has been split, because these insets are taken inside that
    // panel.
    insets->Apply();
    return o;
}

/// How an element sits in its parent for the orientation now: the insets at the sides and at top
/// and bottom, and the widest it may be.
struct Fit {
    // The defaults mean no insets and no limit on the width: with the largest float as the widest,
    // the minimum in fitInParent falls to the parent's own width.
    float sides = 0;
    float topAndBottom = 0;
    float widest = std::numeric_limits<float>::max();
};

/// Keeps o centred in its parent at its own height inside the insets, scaled down (never up)
/// where the parent is shorter, and as wide as the parent allows up to the widest: a short wide
/// window still shows all of it, at a size that reads.
template <class FitNow>
void fitInParent(Object* o, float height, FitNow fitNow) {
    // The element's anchors must meet in the middle of the parent, as both callers set them. Only
    // then is the size delta the element's real size, and the scaling leaves it centred.
    Object* parent = o->parent();
    const auto fit = engine::boundTo(o, [parent, o, height, fitNow] {
        // Asked on each run and not once outside, so that insets which depend on the orientation
        // follow a window that has turned.
        const Fit f = fitNow();
        const engine::Rect room = engine::RectTransform::of(*parent).rect();
        // May be zero or negative in a very low window. The max with 1 below keeps the scale above
        // zero, so the division for the width stays valid.
        const float tall = room.height - 2 * f.topAndBottom;
        // Within rounding the design height fits as it is.
        const float scale = tall >= height - 0.5f ? 1 : std::max(tall, 1.0f) / height;
        // Divided by the scale because the scale shrinks the width as well. With a height of 1390
        // in a room 600 wide and 695 high, without insets, the scale is 0.5 and the width 1200,
        // which shows as 600 by 695.
        const float wide = std::min(f.widest, room.width - 2 * f.sides) / scale;
        engine::RectTransform::of(*o).setSizeDelta({wide, height});
        o->setLocalScale({scale, scale, 1});
    });
    // The first layout, with whatever size the parent has now. The page is still detached while it
    // is built, so the listener on the parent is what fits the element again once that size
    // changes.
    fit();
    engine::RectTransform::of(*parent).addSizeChangedListener(fit);
}

// A label that wraps and may shrink from fontSize down to SmallestText, for words whose length is
// not fixed. The size and position follow the anchors: between spread anchors a negative width is
// the sum of the two side insets.
engine::Label* text(Object* parent, const std::string& name, Vec2 min, Vec2 max, Vec2 size, Vec2 at,
                    const std::string& words, float fontSize, engine::Color colour) {
    auto* l = label(element(parent, name, min, max, size, at), words, fontSize, colour);
    l->setWrap(true);
    l->setAutoSize(true, SmallestText);
    return l;
}

/// A three-layer answer button across its slot line, its face holding a label.
engine::Button* answerButton(Object* parent, const std::string& name, engine::Label** face,
                             engine::Handle<Button1Script>& look) {
    Button1Script* made = nullptr;
    // The qualified name reaches the shared builder of the same name. The button stretches across
    // its slot line with 60 free at each side; its height on the page is set later by buildQuiz,
    // from the slots.
    engine::Button* button =
        screen_build::answerButton(parent, name, {0, 1}, {1, 1}, {-2 * AnswerInset, AnswerHeight},
                                   AnswerText, SmallestText, AnswerShadowDrop, face, &made);
    // The shared builder hands its look script back through the bare pointer, which is kept from
    // here on as a handle.
    look = made;
    return button;
}

/// An on/off switch with its label; the check mark is the coloured knob.
engine::Toggle* onOff(Object* parent, const std::string& name, const std::string& words, float y) {
    // y is the offset of the switch's centre from the panel's top, so it is negative: -250 puts a
    // switch of 100 at 200 to 300 below the top.
    Object* o = element(parent, name, {0, 1}, {1, 1}, {-2 * WindowInset, ToggleHeight}, {0, y});
    shape(o, theme::Background, Shape::RoundedRectangle, ToggleHeight / 2);
    auto* t = o->addComponent<engine::Toggle>();
    Object* knob = element(o, "Knob", {0, 0.5f}, {0, 0.5f}, {70, 70}, {60, 0});
    // Neither the knob nor its coloured layer takes taps; they fall to the long rounded shape
    // behind, on the object that carries the Toggle, so the whole line works as the switch.
    shape(knob, Grey, Shape::Ellipse)->raycastTarget = false;
    auto* on = shape(fill(knob, "On"), theme::MainColor1, Shape::Ellipse);
    on->raycastTarget = false;
    // The coloured layer fills the grey knob exactly, so the grey is what remains in view while
    // the toggle hides its graphic.
    t->graphic = on;
    // 140 narrower than the switch and moved right by 50, the words start 120 from the left edge
    // and end 20 from the right. The knob covers 25 to 95, so they do not meet.
    label(element(o, "Text", {0, 0}, {1, 1}, {-140, 0}, {50, 0}), words, SmallestText, theme::Text);
    return t;
}

/// A window over the dimmed page: the panel of that height in the middle, inside side insets; in
/// landscape no wider than on a long phone held upright.
Object* window(Object* root, const std::string& name, float height, engine::Color colour) {
    // Gives back the inner panel, to which callers add their content; the window itself is the
    // panel's parent(). Showing or hiding must go to that parent, or the dim cover would stay
    // behind.
    Object* w = fill(root, name);
    // The dim shape fills the page and takes taps, so the panels behind cannot be used while the
    // window is open.
    shape(w, theme::Dim);
    // Made without a size: fitInParent below sets both width and height, and keeps them right when
    // the window changes.
    Object* panel = element(w, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f});
    shape(panel, colour, Shape::RoundedRectangle);
    fitInParent(panel, height, [] {
        Fit fit{WindowInset, WindowInset};
        if (format_layout::isLandscape()) {
            // Set in landscape only. Upright the limit stays at its default and the panel spans
            // the page less the two insets.
            fit.widest = canvasController::ShortSize - 2 * WindowInset;
        }
        return fit;
    });
    w->setActive(false);
    return panel;
}

// A bare child of root with no graphic and no component; the page's tree owns it.
Object* timer(Object* root, const std::string& name) {
    return Object::create(name, root);
}

// Eleven separate objects, each stored in the TheGame field of its own name. They must not share
// an object, so that what is attached to one can be stopped without touching the others.
void buildTimers(Object* root, TheGame& game) {
    game.c1 = timer(root, "c1");
    game.c21 = timer(root, "c21");
    game.c22 = timer(root, "c22");
    game.c23 = timer(root, "c23");
    game.c31 = timer(root, "c31");
    game.c32 = timer(root, "c32");
    game.c4 = timer(root, "c4");
    game.c5 = timer(root, "c5");
    game.c6 = timer(root, "c6");
    game.c7 = timer(root, "c7");
    game.c8 = timer(root, "c8");
}

// Builds the bar along the top of the world's content. Its centre lies half its height below the
// top edge, which makes its upper edge meet that edge. The group covers the pause button and the
// clock together.
void buildToolBar(Object* world, TheGame& game) {
    Object* bar =
        element(world, "ToolGO", {0, 1}, {1, 1}, {0, ToolBarHeight}, {0, -ToolBarHeight / 2});
    game.ToolGO = bar;
    game.ToolCG = group(bar);

    // The holder keeps the place in the bar, its left edge one padding from the side. The button
    // is centred in it at (0, 0), so a change to the button's own transform starts from a neutral
    // position.
    Object* holder = element(bar, "PauseHolder", {0, 0.5f}, {0, 0.5f}, PauseButtonSize,
                             {theme::Padding + PauseButtonSize.x / 2, 0});
    engine::Button* pause =
        flatButton(holder, "Button_OpenGamePauseWindow", "暫停", PauseColour, {0.5f, 0.5f},
                   {0.5f, 0.5f}, PauseButtonSize, {0, 0}, SmallestText);
    game.Button_OpenGamePauseWindow = pause;
    game.PauseGameButtonRectTrans = &pause->object();

    Object* clock = element(bar, "Clock", {0.5f, 0.5f}, {0.5f, 0.5f}, ClockSize);
    // Half the height as corner radius, 55 here, turns the rectangle into a pill. The title and
    // the energy count get their round ends in the same way.
    shape(clock, ClockPill, Shape::RoundedRectangle, ClockSize.y / 2);
    // The outline under the face, offset a little; the face is the last label.
    auto* outline =
        label(element(clock, "ClockOutline", {0, 0}, {1, 1}, {0, 0}, {ClockShadow, -ClockShadow}),
              "00:00", ClockText, theme::MainColor1);
    auto* face = label(element(&outline->object(), "ClockFace", {0, 0}, {1, 1}, {0, 0},
                               {-ClockShadow, ClockShadow}),
                       "00:00", ClockText, theme::White);
    // Both labels must get the same words, or the outline would show another time than the face.
    // The order matters too: the face goes last.
    game.text_CountTime = {outline, face};
}

/// The ready halo's rings round the power button.
void buildHalo(Object* area, SPRestartScript& ring) {
    Object* halo = fill(area, "RoundEffectGO");
    auto* effect = halo->addComponent<ui_outline_sp_effect>();
    for (int i = 0; i < PowerHaloRings; ++i) {
        Object* o = fill(halo, "Ring" + std::to_string(i));
        // trans and images are filled in step, so that one index means the same ring in both
        // lists.
        effect->trans.emplace_back(o);
        effect->images.emplace_back(picture(o, "ring", theme::MainColor3));
    }
    // The halo starts hidden, and the cool-down ring gets it to show when the power is ready.
    halo->setActive(false);
    ring.RoundEffectGO = halo;
}

/// The cool-down ring over the button: it takes the button's taps while it is shown.
SPRestartScript* buildCoolDownRing(Object* area, ani_Scale* pulse) {
    // Made before the ring, so it is drawn under it. The object starts inactive, while the ring
    // script keeps the image on it.
    Object* shine = fill(area, "Shine");
    auto* shineImage = picture(shine, "glow", theme::MainColor3);
    shine->setActive(false);

    Object* o = fill(area, "SPRestart");
    auto* ring = o->addComponent<SPRestartScript>();
    ring->CG = group(o);
    // The one layer of the three that still takes taps: shade and bar both turn them off. Without
    // this the taps during the cool-down would reach the power button beneath.
    ring->bgImage = shape(fill(o, "Backing"), PowerCooling, Shape::Ellipse);
    // Mirrored, the shade empties the other way round: it covers what the fill has not reached.
    Object* shadeObject = fill(o, "Shade");
    shadeObject->setLocalScale({-1, 1, 1});
    auto* shade = shape(shadeObject, PowerShade, Shape::Ellipse);
    shade->fillMethod = engine::Image::FillMethod::Radial360;
    shade->raycastTarget = false;
    ring->barImage_opsite = shade;
    // The fill grows round over the power as a light veil, so the power stays in sight.
    auto* bar = shape(fill(o, "Bar"), PowerCharged, Shape::Ellipse);
    bar->fillMethod = engine::Image::FillMethod::Radial360;
    bar->raycastTarget = false;
    // The bar starts empty, at the beginning of a cool-down.
    bar->setFillAmount(0);
    ring->barImage = bar;
    // The same colour the backing was built with, so the ring looks right before the script first
    // sets it. When done the backing turns clear and the power shows plainly.
    ring->color_progress = PowerCooling;
    ring->color_done = theme::Clear;
    // The ring script is handed the pulse of the buttons, which sits on the area and not on the
    // ring; that is why the pulse has to exist before this function is called.
    ring->ani_Scale = pulse;
    ring->shineImage = shineImage;
    buildHalo(area, *ring);
    return ring;
}

/// The ice's count-down over the ring, which it hides meanwhile.
SPCountDownScript* buildIceCountDown(Object* area, SPRestartScript& ring) {
    Object* o = fill(area, "SPCountDown");
    auto* countDown = o->addComponent<SPCountDownScript>();
    // Transparent as well as inactive at the start, so that switching the object on does not by
    // itself make it appear; the alpha has to be raised too.
    countDown->CG = group(o, 0);
    shape(fill(o, "Backing"), PowerIce, Shape::Ellipse)->raycastTarget = false;
    auto* bar = shape(fill(o, "Bar"), PowerIceBar, Shape::Ellipse);
    bar->raycastTarget = false;
    bar->fillMethod = engine::Image::FillMethod::Radial360;
    countDown->barImage = bar;
    countDown->theText = label(fill(o, "theText"), "", ClockText, theme::White);
    // Needs the ring's group, so the ring has to be built first. Through it the count-down can
    // hide the ring while the ice lasts.
    countDown->SPRestartCG = ring.CG;
    o->setActive(false);
    return countDown;
}

// Builds the power area and the title that names a power. In the area the buttons come first, then
// the shine, the ring, its halo and the ice's count-down, so that later ones are drawn over
// earlier ones.
void buildSuperPower(Object* world, TheGame& game) {
    // The offsets put the area's right edge one padding from the side and its top one padding
    // under the tool bar: each is half the area's size plus that distance.
    Object* area =
        element(world, "superPowerGO", {1, 1}, {1, 1}, {PowerSide, PowerSide},
                {-theme::Padding - PowerSide / 2, -ToolBarHeight - theme::Padding - PowerSide / 2});
    game.superPowerGO = area;
    game.superPowerCG = group(area, 0);
    area->setActive(false);
    Object* buttons = fill(area, "Buttons");
    // The powers lie on the same spot, one grey disc and one button each, and start inactive.
    // Index i must mean the same power in both arrays and in the picture's name, such as sp_0 for
    // the first.
    for (int i = 0; i < TheGameData::TotalWeapon; ++i) {
        const std::string n = std::to_string(i);
        Object* grey = fill(buttons, "SP_Grey" + n);
        shape(grey, theme::rgb(33, 44, 52, 0.6f), Shape::Ellipse)->raycastTarget = false;
        grey->setActive(false);
        game.SP_Greys[static_cast<size_t>(i)] = grey;
        Object* button = fill(buttons, "superPowerButton" + n);
        // A clear shape is still a tap target. It gives the button its round area, while the
        // picture is only a child on it.
        shape(button, theme::Clear, Shape::Ellipse);
        picture(fill(button, "Picture"), "sp_" + n);
        game.superPowerButtons[static_cast<size_t>(i)] = button->addComponent<engine::Button>();
        button->setActive(false);
    }
    // The component sits on the area but scales only the Buttons child. The ring, the halo and the
    // count-down keep their size while the power pulses.
    auto* pulse = area->addComponent<ani_Scale>();
    pulse->trans = buttons;
    pulse->scale = {PowerPulse, 1};
    pulse->time = {PowerPulseSeconds, PowerPulseSeconds};

    // The order is fixed: the ring needs the pulse, and the count-down needs the ring.
    SPRestartScript* ring = buildCoolDownRing(area, pulse);
    game.SPRestartScript = ring;
    game.SPCountDownScript = buildIceCountDown(area, *ring);

    // A child of the world's content and not of the area, so it can be centred at the top and
    // shown or hidden apart from the power button.
    Object* title =
        element(world, "SPTexts_GO", {0.5f, 1}, {0.5f, 1}, PowerTitleSize, {0, PowerTitleY});
    shape(title, ClockPill, Shape::RoundedRectangle, PowerTitleSize.y / 2)->raycastTarget = false;
    game.SPTexts_CG = group(title, 0);
    game.SPTexts_GO = title;
    game.SPTexts.emplace_back(label(fill(title, "SPText"), "", theme::FontHeading, theme::White));
    title->setActive(false);
}

// The cover over the answers. Its three faces fill the same rectangle: right and energy-full have
// no background and show on the cover's light panel, while the wrong face brings its own dark one.
// TheGame gets each face separately.
void buildCover(Object* answers, TheGame& game) {
    Object* cover = fill(answers, "blockGO");
    // This shape takes taps, so the answers below cannot be pressed while the cover is up.
    shape(cover, Panel, Shape::RoundedRectangle);
    game.blockGO = cover;
    game.blockCG = group(cover);

    Object* right = fill(cover, "blockCorrectGO");
    picture(element(right, "Sign", {0.5f, 0.6f}, {0.5f, 0.6f}, {180, 180}), "sign_right");
    label(element(right, "Text", {0, 0.3f}, {1, 0.3f}, {0, 100}), "答對了！", theme::FontTitle,
          theme::Correct);
    game.blockCorrectGO = right;

    Object* wrong = fill(cover, "blockWrongGO");
    shape(wrong, PanelDark, Shape::RoundedRectangle)->raycastTarget = false;
    // Centred 260 below the top at 460 high, the feedback ends at 490. The count-down and the
    // button start 605 below the top of the area of 780, so a long text does not run into them.
    auto* feedback =
        text(wrong, "Text_blockWrongFeedBack", {0, 1}, {1, 1}, {-2 * theme::Padding, 460},
             {0, -260}, "", theme::FontHeading, theme::White);
    game.Text_blockWrongFeedBack = feedback;
    game.Text_blockCountDown =
        label(element(wrong, "Text_blockCountDown", {0, 0}, {0, 0}, {220, 130}, {150, 110}), "",
              theme::FontHeading, theme::White);
    // The button ends 40 from the right edge, as the count-down begins 40 from the left.
    engine::Button* learn = flatButton(wrong, "LearnButton", "記住了", ActionColour, {1, 0}, {1, 0},
                                       {400, 130}, {-240, 110}, theme::FontHeading);
    game.LearnButton = learn;
    // A child of the button that fills it, so it moves and disappears with the button and dims its
    // label while it is shown.
    Object* learnCover = fill(&learn->object(), "LearnButtonCover_GO");
    shape(learnCover, theme::rgb(33, 44, 52, 0.55f), Shape::RoundedRectangle);
    game.LearnButtonCover_GO = learnCover;
    game.blockWrongGO = wrong;

    Object* full = fill(cover, "blockEnergyFullGO");
    picture(element(full, "Energy", {0.5f, 0.62f}, {0.5f, 0.62f}, {200, 200}), "fx_energy");
    text(full, "Text", {0, 0.3f}, {1, 0.3f}, {-2 * theme::Padding, 200}, {0, 0},
         "能量滿了！\n派出英雄吧", theme::FontHeading, theme::Text);
    game.blockEnergyFullGO = full;
}

// Stacks the question over the answers, both measured from the column's bottom: the lower panel
// ends at 470, the answers cover 470 to 1250 and the question 1250 to 1390, the column's top.
void buildQuiz(Object* column, TheGame& game) {
    const float bottom = LowerPanelHeight;
    Object* question =
        element(column, "Question", {0, 0}, {1, 0}, {-2 * theme::Padding, QuestionHeight},
                {0, bottom + AnswersHeight + QuestionHeight / 2});
    auto* word = label(question, "", QuestionText, theme::Text);
    word->setAutoSize(true, SmallestText);
    game.Text_Question = word;

    Object* answers = element(column, "Answers", {0, 0}, {1, 0}, {0, AnswersHeight},
                              {0, bottom + AnswersHeight / 2});
    // The slots are the buttons' centres, from a line half a button below the area's top.
    Object* slotLine = element(answers, "AnswerSlots", {0, 1}, {1, 1}, {0, 0},
                               {0, -AnswerHeight / 2 - AnswerSlotGap});
    // One variable serves the three buttons. Each call overwrites it, so its label has to be
    // stored before the next button is made.
    engine::Label* face = nullptr;
    game.CorrectButton =
        answerButton(slotLine, "CorrectButton", &face, game.CorrectButton_B1Script);
    game.Text_Correct = face;
    game.WrongButton1 = answerButton(slotLine, "WrongButton1", &face, game.WrongButton1_B1Script);
    game.Text_Wrong1 = face;
    game.WrongButton2 = answerButton(slotLine, "WrongButton2", &face, game.WrongButton2_B1Script);
    game.Text_Wrong2 = face;
    const std::array<engine::Button*, 3> buttons{game.CorrectButton.get(), game.WrongButton1.get(),
                                                 game.WrongButton2.get()};
    // Despite the X in their names, these are used as vertical offsets from the slot line. They
    // are read from TheGame, so the first layout agrees with the places the game itself knows.
    const std::array<float, 3> slots{game.buttonX1, game.buttonX2, game.buttonX3};
    for (size_t i = 0; i < buttons.size(); ++i) {
        engine::RectTransform::of(buttons[i]->object()).setAnchoredPosition({0, slots[i]});
        Object* sign =
            element(&buttons[i]->object(), "Sign", {1, 0.5f}, {1, 0.5f}, {90, 90}, {-70, 0});
        // Index 0 is the correct button, in the order of the array above. Its sign is the tick and
        // the other two get the cross; reordering the array would swap the signs as well.
        picture(sign, i == 0 ? "sign_right" : "sign_wrong");
        sign->setActive(false);
        (i == 0 ? game.CorrectSign : i == 1 ? game.WrongSign1 : game.WrongSign2) = sign;
    }
    // Built last, so that the cover lies over the buttons and their signs.
    buildCover(answers, game);
}

// Builds hero i and appends to two lists of TheGame. Those lists have no index of their own, so
// the calls have to run from 0 upwards for entry i to belong to hero i.
void buildHeroButton(Object* row, TheGame& game, int i) {
    const std::string n = std::to_string(i);
    Object* o = element(row, "createSoldierButton" + n, {0, 0.5f}, {0, 0.5f}, {HeroSide, HeroSide});
    // The clear shape on the outer object is the tap area. The script scales only the Face child,
    // so the area that takes taps keeps its size while the face moves.
    shape(o, theme::Clear, Shape::RoundedRectangle);
    auto* script = o->addComponent<createSoldierButtonScript>();
    auto* button = o->addComponent<engine::Button>();
    game.createSoldierButtons[static_cast<size_t>(i)] = button;
    script->recover_time = HeroRecovery[static_cast<size_t>(i)];

    Object* face = fill(o, "Face");
    script->scaleTrans = face;
    // Two full pictures of the button lie on each other, coloured for ready and grey for waiting.
    // The script holds both, and the cost, recovery veil and badge are outside them, so these
    // serve either state.
    Object* ready = fill(face, "bgGO");
    shape(ready, HeroReady, Shape::RoundedRectangle)->raycastTarget = false;
    picture(element(ready, "Hero", HeroPictureAt, HeroPictureAt, HeroPicture), "hero_" + n);
    script->bgGO = ready;
    Object* waiting = fill(face, "disableImageGO");
    shape(waiting, HeroWaiting, Shape::RoundedRectangle)->raycastTarget = false;
    picture(element(waiting, "Hero", HeroPictureAt, HeroPictureAt, HeroPicture),
            "hero_" + n + "_gray");
    script->disableImageGO = waiting;
    auto* recovery = shape(fill(face, "percentageImage"), theme::rgb(255, 255, 255, 0.35f),
                           Shape::RoundedRectangle);
    recovery->raycastTarget = false;
    recovery->fillMethod = engine::Image::FillMethod::Vertical;
    // Starts with no veil, as no recovery is running yet.
    recovery->setFillAmount(0);
    script->percentageImage = recovery;

    Object* cost = element(face, "Cost", {0.5f, 0}, {0.5f, 0}, {150, 60}, {0, CostY});
    // The bolt covers 10 to 60 of the row's 150. The words beside it take the remaining 90, from
    // 60 to 150.
    picture(element(cost, "Bolt", {0, 0.5f}, {0, 0.5f}, {50, 50}, {35, 0}), "fx_bolt");
    // Beside the bolt; its line, taller than the row, stays within the face.
    label(element(cost, "Text", {0, 0.5f}, {1, 0.5f}, {-60, CostLineHeight}, {30, 0}),
          std::to_string(HeroCosts[static_cast<size_t>(i)]), SmallestText, theme::White);
    game.soldierEnergy[static_cast<size_t>(i)] = HeroCosts[static_cast<size_t>(i)];

    // The badge of the battle's card type, which the card gives to every hero sent.
    Object* card = element(face, "CardMark", {0, 1}, {0, 1}, {64, 64}, {36, -36});
    auto* badge = card->addComponent<Card_Script>();
    // The pictures are appended by type, so a card type is also the index of its picture in Cards.
    for (int type = 0; type < Constants::Total_CardTypes; ++type) {
        Object* typePicture = fill(card, "Card" + std::to_string(type));
        picture(typePicture, "card_type_" + std::to_string(type));
        badge->Cards.emplace_back(typePicture);
    }
    game.CardsInButtons.emplace_back(card);
    // Hangs on the button and not on the face, so it is not scaled with the face. Its centre is 10
    // above the button's top, which lets it stick out by 50.
    Object* hint = element(o, "Indicator", {1, 1}, {1, 1}, {80, 80}, {-30, 10});
    picture(hint, "hand");
    hint->setActive(false);
    game.SoldierButtonIndicatorGOs.emplace_back(hint);
    script->indicatorGO = hint;
}

// Builds the hero row and the energy bar. The holder keeps the place at the column's bottom, and
// the panel filling it is what TheGame gets, so the panel can be moved or faded against a fixed
// frame.
void buildLowerPanel(Object* column, TheGame& game) {
    Object* holder = element(column, "ButtonsEnergy", {0, 0}, {1, 0}, {0, LowerPanelHeight},
                             {0, LowerPanelHeight / 2});
    Object* panel = fill(holder, "ButtonsEnergyTrans");
    game.ButtonsEnergyTrans = panel;
    game.ButtonsEnergyCG = group(panel);

    Object* heroes =
        element(panel, "Heroes", {0, 1}, {1, 1}, {0, HeroRowHeight}, {0, -HeroRowHeight / 2});
    auto* row = heroes->addComponent<engine::HorizontalLayoutGroup>();
    row->spacing = HeroSpacing;
    row->childAlignment = engine::ChildAlignment::MiddleCenter;
    // The count has to match the five entries of HeroCosts and HeroRecovery, which are indexed by
    // i, and the hero resources named for Prefab_me.
    for (int i = 0; i < 5; ++i) {
        buildHeroButton(heroes, game, i);
    }
    // The locks are added after the heroes, as children of the same layout row, with the same size
    // as a hero button. They take no taps.
    for (int i = 0; i < 3; ++i) {
        Object* lock = element(heroes, "createSoldierButton_Lock" + std::to_string(i), {0, 0.5f},
                               {0, 0.5f}, {HeroSide, HeroSide});
        shape(lock, theme::Divider, Shape::RoundedRectangle)->raycastTarget = false;
        picture(element(lock, "Lock", {0.5f, 0.5f}, {0.5f, 0.5f}, {110, 110}), "lock_gray");
        game.createSoldierButton_Lock.emplace_back(lock);
    }

    Object* energy =
        element(panel, "Energy", {0, 0}, {1, 0}, {0, EnergyRowHeight}, {0, EnergyRowY});
    Object* count = element(energy, "EnergyCount", {0, 0.5f}, {0, 0.5f}, EnergyCountSize,
                            {theme::Padding + EnergyCountSize.x / 2, 0});
    shape(count, ClockPill, Shape::RoundedRectangle, EnergyCountSize.y / 2);
    picture(element(count, "Bolt", {0, 0.5f}, {0, 0.5f}, {56, 56}, {40, 0}), "fx_energy");
    game.moneyText = label(element(count, "moneyText", {0, 0}, {1, 1}, {-70, 0}, {35, 0}), "0",
                           theme::FontHeading, theme::White);
    // Narrower by the count and three paddings and moved right by half of the count and one
    // padding. So the cells start one padding after the count and end one padding before the right
    // edge.
    Object* cells = element(energy, "energyItemParent", {0, 0}, {1, 1},
                            {-EnergyCountSize.x - 3 * theme::Padding, 0},
                            {(EnergyCountSize.x + theme::Padding) / 2, 0});
    auto* line = cells->addComponent<engine::HorizontalLayoutGroup>();
    line->spacing = CellSpacing;
    line->childAlignment = engine::ChildAlignment::MiddleCenter;
    game.energyItemParent = cells;
    // Only the resource's name is given here; the row starts without cells, and the layout group
    // spaces those added to it later.
    game.PrefabItem_Energy = "ItemPrefab_Energy";
}

// Three steps in a column, then the start button. The panel is 1100 high: the last step ends 770
// below its top and the button begins at 920.
void buildHowToPlay(Object* root, TheGame& game) {
    Object* panel = window(root, "Window_HowToPlay_GO", 1100, theme::Surface);
    Object* w = panel->parent();
    text(panel, "Title", {0, 1}, {1, 1}, {-2 * theme::Padding, 120}, {0, -110}, "怎麼玩",
         theme::FontTitle, theme::Text);
    const char* steps[] = {"答對單字的意思，得到能量", "用能量派出英雄", "打倒敵人的塔，就贏了！"};
    const char* icons[] = {"sign_right", "hero_0", "tower_enemy"};
    for (int i = 0; i < 3; ++i) {
        // Step centres at -290, -490 and -690 from the top. Steps of 200 with texts 160 high leave
        // 40 between them.
        const float y = -290 - 200 * static_cast<float>(i);
        picture(element(panel, std::string("Icon") + std::to_string(i), {0, 1}, {0, 1}, {120, 120},
                        {120, y}),
                icons[i]);
        // 260 narrower and moved right by 80, the words begin 210 from the left and end 50 from
        // the right; the icon covers 60 to 180.
        text(panel, std::string("Step") + std::to_string(i), {0, 1}, {1, 1}, {-260, 160}, {80, y},
             steps[i], theme::FontHeading, theme::Text);
    }
    engine::Button* start =
        flatButton(panel, "Button_HowToPlay_Start", "開始", ActionColour, {0.5f, 0}, {0.5f, 0},
                   WindowButtonSize, {0, 120}, theme::FontHeading);
    // The window goes away with its button; the controller starts the intro.
    start->onClick.add(w, [w] { w->setActive(false); });
    game.Window_HowToPlay_GO = w;
    game.Button_HowToPlay_Start = start;
}

// The title is left empty for TheGame to fill. The switches are 130 apart and 100 high, which
// leaves 30 between them.
void buildPauseWindow(Object* root, TheGame& game) {
    Object* panel = window(root, "Window_PauseGameWindow", 760, theme::Surface);
    Object* w = panel->parent();
    game.Window_PauseGameWindow = w;
    game.Window_PauseGameWindowCG = group(w);
    game.SureToQuitTitleText =
        text(panel, "SureToQuitTitleText", {0, 1}, {1, 1}, {-2 * theme::Padding, 120}, {0, -100},
             "", theme::FontTitle, theme::Text);
    game.soundEffectToggle = onOff(panel, "soundEffectToggle", "音效", -250);
    game.musicToggle = onOff(panel, "musicToggle", "音樂", -380);
    // Offsets of 170 with buttons 300 wide put their inner edges 20 from the middle, so a gap of
    // 40 separates resume on the right from leave on the left.
    game.Button_ResumeGame =
        flatButton(panel, "Button_ResumeGame", "繼續", ActionColour, {0.5f, 0}, {0.5f, 0},
                   WindowButtonSize, {170, 120}, theme::FontHeading);
    game.Button_CloseGame_PauseWindow =
        flatButton(panel, "Button_CloseGame_PauseWindow", "離開", LeaveColour, {0.5f, 0}, {0.5f, 0},
                   WindowButtonSize, {-170, 120}, theme::FontHeading);
}

// From the top of 820: title 40 to 160, picture 210 to 430, text 460 to 580, button 650 to 770. A
// taller part needs a taller panel or new offsets below it.
void buildLostWindow(Object* root, TheGame& game) {
    Object* panel = window(root, "Window_GameOverWindow", 820, theme::Surface);
    game.Window_GameOverWindow = panel->parent();
    text(panel, "Title", {0, 1}, {1, 1}, {-2 * theme::Padding, 120}, {0, -100}, "戰鬥失敗",
         theme::FontTitle, theme::Wrong);
    picture(element(panel, "Assistant", {0.5f, 1}, {0.5f, 1}, {220, 220}, {0, -320}),
            "assistant_sad");
    text(panel, "Text", {0, 1}, {1, 1}, {-2 * theme::Padding, 120}, {0, -520},
         "多背幾個單字，再來挑戰！", theme::FontBody, theme::Text);
    game.Button_CloseGame_GameOverWindow =
        flatButton(panel, "Button_CloseGame_GameOverWindow", "返回", LeaveColour, {0.5f, 0},
                   {0.5f, 0}, WindowButtonSize, {0, 110}, theme::FontHeading);
}

// Builds the result from top to bottom and shares its parts between two owners: TheGame gets the
// values and buttons, the entrance effect gets the transforms and groups it animates.
void buildWinWindow(Object* root, TheGame& game) {
    Object* panel = window(root, "Window_GameWin", 1300, theme::Surface);
    game.Window_GameWin = panel->parent();
    picture(element(panel, "Trophy", {0.5f, 1}, {0.5f, 1}, {200, 200}, {0, -130}), "trophy");
    auto* entrance = game.Window_GameWin->addComponent<GameWinEffect_Script>();
    entrance->TheCG = group(game.Window_GameWin.get());
    // At 170 to either side and 110 wide, the ornaments begin 115 from the middle, just clear of
    // the trophy's half width of 100.
    const auto laurel = [panel](const std::string& name, float x) {
        Object* o = element(panel, name, {0.5f, 1}, {0.5f, 1}, {110, 110}, {x, -140});
        picture(o, "sparkle");
        return o;
    };
    entrance->LaurelLeftTrans = laurel("LaurelLeft", -170);
    entrance->LaurelLeftCG = group(entrance->LaurelLeftTrans.get());
    entrance->LaurelRightTrans = laurel("LaurelRight", 170);
    entrance->LaurelRightCG = group(entrance->LaurelRightTrans.get());
    // text() gives back the label, while the effect moves whole objects; the address is that of
    // the object which carries the label.
    Object* title = &text(panel, "Title", {0, 1}, {1, 1}, {-2 * theme::Padding, 110}, {0, -300},
                          "勝利！", theme::FontTitle, theme::Correct)
                         ->object();

    Object* timeRow = element(panel, "TimeRow", {0, 1}, {1, 1}, {-2 * WindowInset, 100}, {0, -430});
    picture(element(timeRow, "Clock", {0, 0.5f}, {0, 0.5f}, {80, 80}, {50, 0}), "fx_clock");
    label(element(timeRow, "Label", {0, 0}, {0.5f, 1}, {-100, 0}, {50, 0}), "時間",
          theme::FontHeading, theme::Text);
    game.Text_GameWinTime = label(element(timeRow, "Text_GameWinTime", {0.5f, 0}, {1, 1}), "",
                                  theme::FontHeading, theme::Text);
    // Covers 480 to 560 below the top, between the time row, which ends at 480, and the gold row,
    // which starts at 580. Hidden at first, so it leaves a gap there without moving its
    // neighbours.
    Object* best = element(panel, "BestRecordGO", {0.5f, 1}, {0.5f, 1}, {300, 80}, {0, -520});
    shape(best, theme::MainColor2, Shape::RoundedRectangle, 40);
    label(fill(best, "Text"), "新紀錄！", SmallestText, theme::White);
    best->setActive(false);
    game.BestRecordGO = best;
    entrance->BestRecordTrans = best;
    entrance->BestRecordCG = group(best);

    Object* goldRow = element(panel, "GoldRow", {0, 1}, {1, 1}, {-2 * WindowInset, 100}, {0, -630});
    picture(element(goldRow, "Coin", {0, 0.5f}, {0, 0.5f}, {80, 80}, {50, 0}), "coin");
    label(element(goldRow, "Label", {0, 0}, {0.5f, 1}, {-100, 0}, {50, 0}), "金幣",
          theme::FontHeading, theme::Text);
    game.Text_GameWinGold = label(element(goldRow, "Text_GameWinGold", {0.5f, 0}, {1, 1}), "",
                                  theme::FontHeading, theme::Text);
    // The order here is the order in both lists, and each row is added to both at once, so trans
    // and CGs match by index.
    for (Object* row : {title, timeRow, goldRow}) {
        entrance->trans.emplace_back(row);
        entrance->CGs.emplace_back(group(row));
    }

    Object* money =
        element(panel, "MoneyDisplay", {0, 1}, {1, 1}, {-2 * WindowInset, 100}, {0, -750});
    // At alpha 0 the display of the learner's money starts out of sight, though its object stays
    // active.
    group(money, 0);
    auto* display = money->addComponent<MoneyScript>();
    // x is a share of the display's width. The two pills use 0.27 and 0.73, equally far from the
    // middle.
    const auto pill = [money](const std::string& name, float x, const std::string& icon) {
        Object* p = element(money, name, {x, 0.5f}, {x, 0.5f}, {280, 90});
        shape(p, theme::Background, Shape::RoundedRectangle, 45);
        picture(element(p, "Icon", {0, 0.5f}, {0, 0.5f}, {60, 60}, {50, 0}), icon);
        return label(element(p, "Text", {0, 0}, {1, 1}, {-100, 0}, {40, 0}), "0", SmallestText,
                     theme::Text);
    };
    display->Text_Gold = pill("Gold", 0.27f, "coin");
    display->Text_Diamond.emplace_back(pill("Diamond", 0.73f, "diamond"));
    game.moneyScript = display;

    engine::Button* lottery =
        flatButton(panel, "Button_Lottery", "幸運轉盤", PrizeColour, {0.5f, 0}, {0.5f, 0},
                   {420, 130}, {0, 300}, theme::FontHeading);
    // Anchored to the button's left edge and moved out by 50, so the picture of 80 stands wholly
    // beside the button, 10 from it.
    picture(element(&lottery->object(), "Reel", {0, 0.5f}, {0, 0.5f}, {80, 80}, {-50, 0}),
            "prize_reel");
    lottery->object().setActive(false);
    game.Button_Lottery = lottery;

    engine::Button* close =
        flatButton(panel, "Button_CloseGame_GameWinWindow", "返回", LeaveColour, {0.5f, 0},
                   {0.5f, 0}, WindowButtonSize, {0, 130}, theme::FontHeading);
    game.Button_CloseGame_GameWinWindow = close;
    game.Button_CloseGame_GameWinWindow_CG = group(&close->object());
    // On the same spot as the close button and made after it, so the ring with its seconds lies
    // over the button. Each has its own group and can be faded apart from the other.
    Object* countDown =
        element(panel, "CloseButton_Image_GO", {0.5f, 0}, {0.5f, 0}, {120, 120}, {0, 130});
    picture(countDown, "ring", theme::MainColor1);
    game.CloseButton_Image_GO = countDown;
    game.CloseButton_Image_CG = group(countDown);
    game.Text_ShowCloseButtonTime =
        label(fill(countDown, "Text_ShowCloseButtonTime"), "3", theme::FontHeading, theme::Text);
}

}  // namespace

// Registers the builder under the page's name. The order inside is the drawing order: the world
// panel, the quiz panel, the clear cover over both, and the windows on top.
void register_PagePrefab_GAME() {
    engine::ResourceCatalog::registerBuilder("PagePrefab_GAME", [] {
        auto root = Object::createDetached("PagePrefab_GAME");
        engine::RectTransform::of(*root).stretchToParent();
        root->addComponent<Page_GAME>();
        auto* game = root->addComponent<TheGame>();
        buildTimers(root.get(), *game);
        // The place in the list is the hero's index, the same as on the buttons built later.
        game->Prefab_me = {"UnitPrefab_Hero0", "UnitPrefab_Hero1", "UnitPrefab_Hero2",
                           "UnitPrefab_Hero3", "UnitPrefab_Hero4"};
        game->Prefab_Tower_me = "UnitPrefab_TowerMe";
        for (int island = 0; island < 8; ++island) {
            game->Prefab_Tower_enemy.emplace_back("UnitPrefab_TowerEnemy");
            TheGame::GameObjectArray enemies;
            // One entry for each kind from 0 to 20, so the kind is the index. The name joins
            // island and kind: island 3 with kind 20 gives UnitPrefab_Enemy3_20. The size and the
            // loop's end have to change together.
            enemies.enemies.resize(21);
            for (int kind = 0; kind <= 20; ++kind) {
                enemies.enemies[static_cast<size_t>(kind)] =
                    "UnitPrefab_Enemy" + std::to_string(island) + "_" + std::to_string(kind);
            }
            game->Island_enemy.push_back(std::move(enemies));
        }

        // Upright, the quiz panel is as tall as its column over the bottom margin.
        const float quizTwelfths = Format_Parent::Twelfths * (downMargin() + QuizColumnHeight) /
                                   UIController::DefaultLargerSize;
        // In each orientation the two panels' shares add up to Twelfths, so they meet without a
        // gap or an overlap. Upright the world gets what the quiz leaves; in landscape the quiz
        // gets what the world leaves.
        Object* world =
            content(panel(root.get(), "WorldPanel", Format_Parent::FirstPanel,
                          {Format_Parent::Twelfths - quizTwelfths, LandscapeWorldTwelfths}),
                    Format_Child::TopBarOnly);
        buildToolBar(world, *game);
        buildSuperPower(world, *game);

        Object* quiz = panel(root.get(), "QuizPanel", Format_Parent::SecondPanel,
                             {quizTwelfths, Format_Parent::Twelfths - LandscapeWorldTwelfths});
        // Only the quiz panel has a background. The world's panel stays without one, so the battle
        // shows through it.
        shape(quiz, theme::Background);
        Object* column = element(content(quiz, Format_Child::BottomBarOnly), "QuizColumn",
                                 {0.5f, 0.5f}, {0.5f, 0.5f});
        // Upright the panel's margins hold the column; at the side it keeps clear of the world.
        fitInParent(column, QuizColumnHeight,
                    [] { return Fit{format_layout::isLandscape() ? theme::Padding : 0}; });
        buildQuiz(column, *game);
        buildLowerPanel(column, *game);

        // Invisible but a tap target over both panels. Because it comes before the windows, their
        // buttons still work while it is active.
        Object* cover = fill(root.get(), "coverGameGO");
        shape(cover, theme::Clear);
        game->coverGameGO = cover;

        buildHowToPlay(root.get(), *game);
        buildPauseWindow(root.get(), *game);
        buildLostWindow(root.get(), *game);
        buildWinWindow(root.get(), *game);
        return root;
    });
}
