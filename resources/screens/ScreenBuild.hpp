#pragma once
// Small helpers the screen builders share: elements anchored in their parent, flat shapes in the
// theme colours, labels, layouts by the window's shape, the device margins, the pressable flat
// button and the currency bar.

#include <functional>
#include <memory>
#include <string>

#include "engine/Object.hpp"
#include "engine/text/TextLayout.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "screens/Theme.hpp"

namespace engine {
class Button;
}  // namespace engine
class HalfWindowScript;
class MoneyScript;

namespace screen_build {

/// How far a pressable button shrinks while held.
constexpr float ButtonPress = 0.92f;
/// The currency bar's height, below the top margin.
constexpr float CurrencyBarHeight = 120;

/// A child element anchored between min and max of its parent, with the given size beyond the
/// anchors and position from them.
inline engine::Object* element(engine::Object* parent, const std::string& name, engine::Vec2 min,
                               engine::Vec2 max, engine::Vec2 size = {0, 0},
                               engine::Vec2 position = {0, 0}) {
    engine::Object* o = engine::Object::create(name, parent);
    auto& rect = engine::RectTransform::of(*o);
    rect.setAnchors(min, max);
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(position);
    return o;
}

/// A child that fills its parent.
inline engine::Object* fill(engine::Object* parent, const std::string& name) {
    return element(parent, name, {0, 0}, {1, 1});
}

inline engine::Image* shape(engine::Object* o, engine::Color colour,
                            engine::Image::Shape kind = engine::Image::Shape::Rectangle,
                            float radius = screens::theme::CornerRadius) {
    auto* image = o->addComponent<engine::Image>();
    image->setColor(colour);
    image->shape = kind;
    image->cornerRadius = kind == engine::Image::Shape::RoundedRectangle ? radius : 0;
    return image;
}

/// A picture from the package by name over the element, drawn as it is unless tinted; it takes no
/// taps, so that the control under it does.
inline engine::Image* picture(engine::Object* o, const std::string& name,
                              engine::Color tint = screens::theme::White) {
    auto* image = o->addComponent<engine::Image>();
    image->picture = name;
    image->setColor(tint);
    image->raycastTarget = false;
    return image;
}

inline engine::Label* label(engine::Object* o, std::string text, float size, engine::Color colour,
                            engine::HAlign h = engine::HAlign::Center,
                            engine::VAlign v = engine::VAlign::Middle) {
    auto* l = o->addComponent<engine::Label>();
    l->setText(std::move(text));
    l->setFontSize(size);
    l->setColor(colour);
    l->setAlignment(h, v);
    l->raycastTarget = false;
    return l;
}

inline engine::CanvasGroup* group(engine::Object* o, float alpha = 1) {
    auto* g = o->addComponent<engine::CanvasGroup>();
    g->alpha = alpha;
    return g;
}

/// The widest a column of rows gets: the widest tall screen's canvas width. In a wide window a
/// row's text and its buttons then stay within one glance.
inline constexpr float ReadingWidth = 1827;

/// Keeps o, stretched across its parent but for inset at each side, no wider than the reading
/// width, centred, as its parent's size changes. A tall canvas is never as wide, so it leaves
/// tall layouts as they are.
void keepReadingWidth(engine::Object* o, float inset = 0);

/// Calls lay with whether the window is landscape, now and after every size change of watched:
/// a window turned or dragged wide is laid out anew at once. lay works for owner (watched unless
/// named) and does nothing once owner is freed.
void layOutByOrientation(engine::Object* watched, std::function<void(bool landscape)> lay);
void layOutByOrientation(engine::Object* watched, const engine::Object* owner,
                         std::function<void(bool landscape)> lay);

/// Where an element stands: its anchors, then the offsets of its lower-left and upper-right
/// corners from them.
struct Place {
    engine::Vec2 min, max, lowerLeft = {0, 0}, upperRight = {0, 0};
};

/// Stands o at its tall place or its wide one by the window's shape, and again whenever its
/// parent's size changes (the window turned).
void placeByShape(engine::Object* o, const Place& tall, const Place& wide);

/// The device's safe margins (notch, rounded corners, home bar); none before the UI controller
/// has measured them.
float topMargin();
float sideMargin();
float downMargin();

/// Makes o a flat button: a rounded shape in the colour that brightens and shrinks while held,
/// and a centred label in the ink that reads on that colour.
engine::Button* makeFlatButton(engine::Object* o, engine::Color colour, const std::string& text,
                               float fontSize = screens::theme::FontBody);

/// A new child element made a flat button.
engine::Button* flatButton(engine::Object* parent, const std::string& name, const std::string& text,
                           engine::Color colour, engine::Vec2 min, engine::Vec2 max,
                           engine::Vec2 size = {0, 0}, engine::Vec2 position = {0, 0},
                           float fontSize = screens::theme::FontBody);

/// A page's tool bar: across the top inside the side margins, under the top margin and whatever
/// of height `below` stands above it, with end buttons and a title between them.
inline constexpr float ToolBarHeight = 150;
inline constexpr engine::Vec2 ToolButtonSize{180, 100};
inline constexpr float ToolButtonFont = 40;  // 14 px at the default window
engine::Object* toolBar(engine::Object* root, float below = 0);
/// A button at the bar's left (side 0) or right (side 1) end.
engine::Button* toolBarButton(engine::Object* bar, const std::string& name, const std::string& text,
                              engine::Color colour, int side);
/// The title between the end buttons, however narrow the window.
engine::Label* toolBarTitle(engine::Object* bar, const std::string& name, const std::string& text);

/// The currency bar across the top inside the margins: gold and diamonds in two pills.
MoneyScript* currencyBar(engine::Object* root);

/// The room a pop-up sheet keeps from the window's top and bottom edges, beyond the margins.
inline constexpr float SheetGap = 60;

/// The shared pop-up behaviour of a bottom sheet over a dimmed page: the root becomes the
/// window, with its group and dim backdrop, and the sheet rises to rest centred in it. The sheet
/// keeps inside the window as its size changes: as wide as the window less sideInset at each
/// side but no wider than maxWidth, and of the given height unless the window, less the larger
/// device margin and the sheet gap at each end, is shorter; a wide window is short, so the
/// sheet's content must bear a sheet shorter than the height asked for.
/// The sheet is the script's HalfWindowTrans; its close buttons are the caller's.
HalfWindowScript* bottomSheet(engine::Object* root, float height, float sideInset = 0,
                              float maxWidth = ReadingWidth);

}  // namespace screen_build
