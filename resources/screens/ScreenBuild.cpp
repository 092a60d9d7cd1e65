/*
 * Puts together the larger pieces of a screen from the header's inline helpers. What depends on
 * the window's size follows one pattern: a callback runs once straight away, is then added as a
 * size listener, and is bound to the object it changes so that it stops when that object is freed.
 * The bars differ, for they read the device margins once while being built; a bar made before the
 * controller has measured them keeps margins of zero. The composite builders return the button or
 * script, and the caller adds what should happen on a tap.
 */
#include "resources/screens/ScreenBuild.hpp"

#include <algorithm>
#include <utility>

#include "data/ObjectInSceenInfo.hpp"
#include "engine/BoundCallback.hpp"
#include "engine/ui/Button.hpp"
#include "screens/Button3Script.hpp"
#include "screens/Format_Layout.hpp"
#include "screens/HalfWindowScript.hpp"
#include "screens/MoneyScript.hpp"
#include "screens/UIController.hpp"

namespace screen_build {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;

// Needs o anchored across its parent's width, since the width set is a difference from the
// parent's. The smaller of two differences wins: with an inset of 40, a parent 1125 wide gives
// min(-80, 702) = -80, so o is 1045 wide; a parent 2436 wide gives min(-80, -609) = -609, so o is
// 1827 wide. The height is left alone.
void keepReadingWidth(Object* o, float inset) {
    Object* parent = o->parent();
    const auto keep = engine::boundTo(o, [parent, o, inset] {
        const float room = engine::RectTransform::of(*parent).rect().width;
        auto& rect = engine::RectTransform::of(*o);
        rect.setSizeDelta({std::min(-2 * inset, ReadingWidth - room), rect.sizeDelta().y});
    });
    keep();
    engine::RectTransform::of(*parent).addSizeChangedListener(keep);
}

void layOutByOrientation(Object* watched, std::function<void(bool landscape)> lay) {
    layOutByOrientation(watched, watched, std::move(lay));
}

// The listener sits on watched but its life follows owner, which matters when a child listens to a
// parent that outlives it. The size change is just the trigger: the orientation passed on is the
// window's, not the shape of watched.
void layOutByOrientation(Object* watched, const Object* owner,
                         std::function<void(bool landscape)> lay) {
    const auto apply =
        engine::boundTo(owner, [lay = std::move(lay)] { lay(format_layout::isLandscape()); });
    apply();
    engine::RectTransform::of(*watched).addSizeChangedListener(apply);
}

void placeByShape(Object* o, const Place& tall, const Place& wide) {
    // Watches the parent, so o must already have one. Both places are captured by copy, because
    // the callback runs long after the caller's arguments are gone.
    layOutByOrientation(o->parent(), o, [o, tall, wide](bool landscape) {
        const Place& p = landscape ? wide : tall;
        auto& rect = engine::RectTransform::of(*o);
        // Anchors come first, as the two offsets are measured from them.
        rect.setAnchors(p.min, p.max);
        rect.setOffsetMin(p.lowerLeft);
        rect.setOffsetMax(p.upperRight);
    });
}

float topMargin() {
    return UIController::me ? UIController::me->TopDistance : 0;
}

float sideMargin() {
    return UIController::me ? UIController::me->SideDistance : 0;
}

float downMargin() {
    return UIController::me ? UIController::me->DownDistance : 0;
}

engine::Button* makeFlatButton(Object* o, engine::Color colour, const std::string& text,
                               float fontSize) {
    auto* image = shape(o, colour, Shape::RoundedRectangle);
    auto* feedback = o->addComponent<Button3Script>();
    feedback->BaseImage_Image = image;
    feedback->color_normal = colour;
    feedback->scale = ButtonPress;
    // After the feedback, so that a tap's sound plays before the listeners may hide the button.
    auto* button = o->addComponent<engine::Button>();
    // The text sits on a child and takes no taps, so a tap on the words still reaches the button.
    label(fill(o, "Text"), text, fontSize, theme::inkOn(colour));
    return button;
}

engine::Button* flatButton(Object* parent, const std::string& name, const std::string& text,
                           engine::Color colour, Vec2 min, Vec2 max, Vec2 size, Vec2 position,
                           float fontSize) {
    return makeFlatButton(element(parent, name, min, max, size, position), colour, text, fontSize);
}

Object* toolBar(Object* root, float below) {
    // The position is that of the bar's middle, hence the half height. With a top margin of 60 and
    // 120 below it, the middle lies 255 under the top and the bar spans 180 to 330.
    return element(root, "ToolBar", {0, 1}, {1, 1}, {-2 * sideMargin(), ToolBarHeight},
                   {0, -topMargin() - below - ToolBarHeight / 2});
}

engine::Button* toolBarButton(Object* bar, const std::string& name, const std::string& text,
                              engine::Color colour, int side) {
    const float anchorX = side == 0 ? 0.0f : 1.0f;
    // Half the button plus the padding, so the button's outer edge stands one padding in from the
    // bar's end. A side other than 0 counts as right.
    const float inset = ToolButtonSize.x / 2 + theme::Padding;
    return flatButton(bar, name, text, colour, {anchorX, 0.5f}, {anchorX, 0.5f}, ToolButtonSize,
                      {side == 0 ? inset : -inset, 0}, ToolButtonFont);
}

engine::Label* toolBarTitle(Object* bar, const std::string& name, const std::string& text) {
    constexpr float TitleHeight = 100;
    // Takes off, at each end, a button's width and a padding on both sides of it, so the title's
    // box starts clear of the buttons at any bar width.
    const float besideButtons = 2 * (ToolButtonSize.x + 2 * theme::Padding);
    return label(element(bar, name, {0, 0.5f}, {1, 0.5f}, {-besideButtons, TitleHeight}), text,
                 theme::FontHeading, theme::Text);
}

MoneyScript* currencyBar(Object* root) {
    Object* bar = element(root, "MoneyBar", {0, 1}, {1, 1}, {-2 * sideMargin(), CurrencyBarHeight},
                          {0, -topMargin() - CurrencyBarHeight / 2});
    auto* money = bar->addComponent<MoneyScript>();
    // Builds one pill and yields two things: the amount's label as the result and the sparkles
    // through the reference. The sparkles hang from the icon and move with it.
    const auto pill = [bar](const std::string& name, float anchorX, const std::string& icon,
                            engine::Handle<Object>& particle) {
        Object* p = element(bar, name, {anchorX, 0.5f}, {anchorX, 0.5f}, {300, 90});
        shape(p, theme::Surface, Shape::RoundedRectangle, 45);
        Object* iconObject = element(p, "Icon", {0, 0.5f}, {0, 0.5f}, {60, 60}, {50, 0});
        picture(iconObject, icon);
        // The sparkles over the icon that a grant shows for a moment.
        Object* sparkles = element(iconObject, "Particle", {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 80});
        picture(sparkles, "sparkle");
        sparkles->setActive(false);
        particle = sparkles;
        // In a pill 300 wide the text's box spans 90 to 290, which clears the icon at 20 to 80.
        return label(element(p, "Text", {0, 0}, {1, 1}, {-100, 0}, {40, 0}), "0", theme::FontBody,
                     theme::Text);
    };
    // Near the bar's ends, leaving the hub's sun or moon room between them in a narrow window.
    money->Text_Gold = pill("Gold", 0.2f, "coin", money->Particle_Gold);
    money->Text_Diamond.emplace_back(pill("Diamond", 0.8f, "diamond", money->Particle_Diamond));
    return money;
}

HalfWindowScript* bottomSheet(Object* root, float height, float sideInset, float maxWidth) {
    auto* sheetWindow = root->addComponent<HalfWindowScript>();
    sheetWindow->CG = group(root);
    sheetWindow->backgroundImage = shape(fill(root, "Background"), theme::Black);
    // Anchored at the window's middle, where the sheet comes to rest.
    Object* sheet = element(root, "HalfWindowTrans", {0, 0.5f}, {1, 0.5f});
    shape(sheet, theme::Surface, engine::Image::Shape::RoundedRectangle);
    sheetWindow->HalfWindowTrans = sheet;
    const auto keepInside = engine::boundTo(sheet, [root, sheet, height, sideInset, maxWidth] {
        // The window's own size once the sheet is in one: a window dragged wide is shorter than
        // its reference size says. Before, the reference's height.
        const engine::Rect window = engine::RectTransform::of(*root).rect();
        // Until the root has been laid out its height is 0, so the screen's height stands in, and
        // failing that the controller's default.
        const float tall = window.height > 0                     ? window.height
                           : ObjectInSceenInfo::ScreenHeight > 0 ? ObjectInSceenInfo::ScreenHeight
                                                                 : UIController::DefaultLargerSize;
        // The sheet is centred, so the larger margin counts at both ends. In a window 1000 high
        // with margins of 40 and 20, ends is 100 and a sheet asked to be 900 high gets 800.
        const float ends = std::max(topMargin(), downMargin()) + SheetGap;
        engine::RectTransform::of(*sheet).setSizeDelta(
            {std::min(-2 * sideInset, maxWidth - window.width), std::min(height, tall - 2 * ends)});
    });
    keepInside();
    engine::RectTransform::of(*root).addSizeChangedListener(keepInside);
    return sheetWindow;
}

}  // namespace screen_build
