/*
 * Builds a whole notice window from one struct and hands the caller its detached root. The root
 * stretches over its parent and the shared bottom sheet sits inside it; picture, title and text
 * hang from the sheet's top, while the button stands on its bottom.
 */
#include "resources/screens/NoticeSheetBuild.hpp"

#include "engine/ui/Button.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "screens/HalfWindowScript.hpp"

namespace screen_build {

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;

constexpr float SheetHeight = 760;
constexpr float PictureSize = 140;
constexpr Vec2 ButtonSize{420, 130};
constexpr float TextHeight = 160;

// At 14 px or more on the default window.
constexpr float BodyFont = 40;

// Reads at 4.5 to 1 or more under its white label.
constexpr engine::Color ButtonColour = theme::rgb(0, 121, 107);

}  // namespace

std::unique_ptr<Object> noticeSheet(const Notice& notice) {
    auto root = Object::createDetached(notice.resource);
    engine::RectTransform::of(*root).stretchToParent();
    HalfWindowScript* sheetWindow = bottomSheet(root.get(), SheetHeight, sideMargin());
    Object* sheet = sheetWindow->HalfWindowTrans.get();

    picture(element(sheet, "Picture", {0.5f, 1}, {0.5f, 1}, {PictureSize, PictureSize},
                    {0, -PictureSize / 2 - 2 * theme::Padding}),
            notice.picture);
    // Each offset adds up what lies above it. The title starts four paddings and the picture's 140
    // units down, and the text's top edge meets the bottom of the title's 90 units.
    label(element(sheet, "Title", {0, 1}, {1, 1}, {-4 * theme::Padding, 90},
                  {0, -PictureSize - 4 * theme::Padding - 45}),
          notice.title, theme::FontHeading, theme::Text);
    auto* text = label(element(sheet, "Text", {0, 1}, {1, 1}, {-6 * theme::Padding, TextHeight},
                               {0, -PictureSize - 4 * theme::Padding - 90 - TextHeight / 2}),
                       notice.text, BodyFont, theme::TextSecondary);
    text->setWrap(true);

    // Joining closeWindowButtons is what ties this button to the sheet's closing; no handler is
    // attached here.
    sheetWindow->closeWindowButtons.emplace_back(
        flatButton(sheet, "CloseButton", notice.button, ButtonColour, {0.5f, 0}, {0.5f, 0},
                   ButtonSize, {0, ButtonSize.y / 2 + 3 * theme::Padding}, theme::FontHeading));
    return root;
}

}  // namespace screen_build
