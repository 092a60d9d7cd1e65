// The games window: a bottom sheet with its title, the tug-of-war button with the game's
// picture and a line on how it plays, and a close button.

#include <memory>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Window_Games.hpp"
#include "screens/HalfWindowScript.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using Shape = engine::Image::Shape;
using namespace screen_build;

// Builds the games sheet as a detached tree and registers its builder under the name the root also
// carries. The title and the game button hang from the sheet's top edge and the close button
// stands on its bottom edge. The game button goes to the Window_Games component on the root, the
// close button to the sheet's own list of closing buttons.
constexpr float SheetHeight = 900;
constexpr float GameButtonHeight = 260;
constexpr float IconSize = 170;
constexpr Vec2 CloseSize{380, 130};
constexpr float BodyFont = 40;

// White labels on them read at 4.5 to 1 or more.
constexpr engine::Color GameColour = theme::rgb(0, 105, 92);
constexpr engine::Color CloseColour = theme::rgb(84, 98, 106);

std::unique_ptr<Object> buildGames() {
    auto root = Object::createDetached("WindowPrefab_Games");
    engine::RectTransform::of(*root).stretchToParent();
    auto* window = root->addComponent<Window_Games>();
    HalfWindowScript* sheetWindow = bottomSheet(root.get(), SheetHeight, sideMargin());
    Object* sheet = sheetWindow->HalfWindowTrans.get();

    label(element(sheet, "Title", {0, 1}, {1, 1}, {-4 * theme::Padding, 100},
                  {0, -50 - 2 * theme::Padding}),
          "小遊戲", theme::FontTitle, theme::Text);

    // Positions are of centres, so half the height is taken off: the button's top edge lies 180
    // under the sheet's top and its centre at -310.
    Object* game =
        element(sheet, "Button_Tugofwar", {0, 1}, {1, 1}, {-4 * theme::Padding, GameButtonHeight},
                {0, -180 - GameButtonHeight / 2});
    window->Button_Tugofwar = makeFlatButton(game, GameColour, "", BodyFont);
    picture(element(game, "Icon", {0, 0.5f}, {0, 0.5f}, {IconSize, IconSize},
                    {theme::Padding + IconSize / 2, 0}),
            "hero_0");
    // Both texts start half a padding right of this width and end half a padding before the
    // button's right edge: the box is narrowed by besideIcon plus one padding, then shifted right
    // by half of besideIcon. Name takes the upper half and About the lower.
    const float besideIcon = IconSize + 2 * theme::Padding;
    label(element(game, "Name", {0, 0.5f}, {1, 1}, {-besideIcon - theme::Padding, 0},
                  {besideIcon / 2, 0}),
          "拔河", theme::FontHeading, theme::TextOnColor, engine::HAlign::Left);
    label(element(game, "About", {0, 0}, {1, 0.5f}, {-besideIcon - theme::Padding, 0},
                  {besideIcon / 2, 0}),
          "拼出單字，把繩子拉過來！", BodyFont, theme::TextOnColor, engine::HAlign::Left);

    sheetWindow->closeWindowButtons.emplace_back(
        flatButton(sheet, "CloseButton", "關閉", CloseColour, {0.5f, 0}, {0.5f, 0}, CloseSize,
                   {0, CloseSize.y / 2 + 3 * theme::Padding}, theme::FontHeading));
    return root;
}

}  // namespace

void register_WindowPrefab_Games() {
    engine::ResourceCatalog::registerBuilder("WindowPrefab_Games", buildGames);
}
