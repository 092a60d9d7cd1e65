#include "resources/screens/WordParts.hpp"

#include "data/GameManager.hpp"
#include "engine/ui/Button.hpp"
#include "learning/Check_Multiple_Script.hpp"
#include "learning/ScrollToSelected.hpp"
#include "resources/screens/ListViewBuild.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "screens/Button_Sound.hpp"

namespace word_parts {
namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

// The speaker: a soft disc with the icon in the middle, and the unseen play bar at its foot.
constexpr float kIconShare = 0.5f;
constexpr float kBarHeight = 6;
constexpr engine::Color kSpeakerDisc = theme::rgb(38, 166, 154, 0.14f);
constexpr engine::Color kSpeakerDiscDark = theme::rgb(255, 255, 255, 0.1f);

// The mark: an outline ring, the coloured disc over it and the picture of its state.
constexpr float kDiscShare = 0.82f;
constexpr float kStarShare = 0.55f;
constexpr float kMarkPress = 0.85f;
constexpr engine::Color kMarkNone = theme::rgb(220, 226, 228);
// The discs of the mark pictures: deep enough for their white signs to keep 4.5:1 contrast.
constexpr engine::Color kMarkBlue = theme::rgb(25, 103, 210);
constexpr engine::Color kMarkRed = theme::rgb(198, 40, 40);
constexpr engine::Color kMarkGreen = theme::rgb(46, 125, 50);
constexpr engine::Color kMarkRing = theme::rgb(176, 186, 190);
constexpr engine::Color kMarkRingDark = theme::rgb(255, 255, 255, 0.45f);

Object* square(Object* parent, const std::string& name, Vec2 anchor, Vec2 position, float side) {
    return element(parent, name, anchor, anchor, {side, side}, position);
}

}  // namespace

Button_Sound* speaker(Object* parent, const std::string& name, Vec2 anchor, Vec2 position,
                      float side) {
    Object* o = square(parent, name, anchor, position, side);
    shape(o, GameManager::isDarkMode ? kSpeakerDiscDark : kSpeakerDisc, Shape::Ellipse);
    auto* button = o->addComponent<engine::Button>();
    auto* sound = o->addComponent<Button_Sound>();
    sound->btn = button;

    Object* icon = square(o, "Icon", {0.5f, 0.5f}, {0, 0}, side * kIconShare);
    sound->iconImage = picture(icon, "speaker_0", theme::MainColor1);
    sound->sp0 = "speaker_0";
    sound->sp1 = "speaker_1";
    sound->sp2 = "speaker_2";
    sound->sp3 = "speaker_3";
    sound->color_normal = GameManager::isDarkMode ? theme::DarkText : theme::MainColor1;
    sound->color_yellow = theme::MainColor3;

    Object* bar = element(o, "PercentBar", {0, 0}, {1, 0}, {0, kBarHeight}, {0, kBarHeight / 2});
    sound->percentBarImage = shape(bar, theme::MainColor3);
    sound->percentBarImage->fillMethod = engine::Image::FillMethod::Horizontal;
    sound->percentBarImage->raycastTarget = false;
    return sound;
}

Check_Multiple_Script* mark(Object* parent, const std::string& name, Vec2 anchor, Vec2 position,
                            float side) {
    Object* o = square(parent, name, anchor, position, side);
    auto* script = o->addComponent<Check_Multiple_Script>();
    script->CG = group(o);

    // The ring is the whole tap target; the disc over it hides all but its rim.
    Object* ring = square(o, "LineForDark", {0.5f, 0.5f}, {0, 0}, side);
    shape(ring, GameManager::isDarkMode ? kMarkRingDark : kMarkRing, Shape::Ellipse);
    script->lineForDarkGO = ring;
    Object* disc = square(o, "Top", {0.5f, 0.5f}, {0, 0}, side * kDiscShare);
    script->TopImage_Image = shape(disc, kMarkNone, Shape::Ellipse);

    Object* empty = square(o, "Star_None", {0.5f, 0.5f}, {0, 0}, side * kStarShare);
    picture(empty, "mark_none", GameManager::isDarkMode ? theme::DarkText : theme::White);
    // Each collection's picture is its own sign on a disc of its colour, laid over the disc.
    Object* full = square(o, "Star_Marked", {0.5f, 0.5f}, {0, 0}, side * kDiscShare);
    picture(full, "mark_1");
    full->setActive(false);
    script->Stars = {empty, full};

    script->Colors = {kMarkNone, kMarkBlue, kMarkRed, kMarkGreen};
    script->Pictures = {"mark_none", "mark_1", "mark_2", "mark_3"};
    script->TransparentColor = theme::Clear;
    script->scale = kMarkPress;
    return script;
}

LoopListView* wordRows(Object* parent, float top, float bottom) {
    Object* view =
        element(parent, "List", {0, 0}, {1, 1}, {0, -top - bottom}, {0, (bottom - top) / 2});
    keepReadingWidth(view);
    auto* rows = rowList(view);
    rows->spacing = theme::Padding / 2;
    rows->paddingTop = theme::Padding / 2;
    view->addComponent<ScrollToSelected>();
    return rows;
}

}  // namespace word_parts
