// The widgets window of the hub: a short bottom sheet about the word widget, which a phone puts on
// its home screen; the desktop has no home-screen widgets, and the sheet says so. It has no code of
// its own beyond the shared pop-up.

#include <memory>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/HalfWindowScript.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using engine::Vec2;
using namespace screen_build;

constexpr float SheetHeight = 760;
constexpr float LogoSize = 150;
constexpr Vec2 ButtonSize{420, 130};

// At 14 px or more on the default window.
constexpr float BodyFont = 40;

// Reads at 4.5 to 1 or more under its white label.
constexpr engine::Color ButtonColour = theme::rgb(0, 121, 107);

std::unique_ptr<Object> buildWidget() {
    auto root = Object::createDetached("WindowPrefab_Widget");
    engine::RectTransform::of(*root).stretchToParent();
    HalfWindowScript* sheetWindow = bottomSheet(root.get(), SheetHeight);
    Object* sheet = sheetWindow->HalfWindowTrans.get();
    engine::RectTransform::of(*sheet).setSizeDelta({-2 * sideMargin(), SheetHeight});

    picture(element(sheet, "Logo", {0.5f, 1}, {0.5f, 1}, {LogoSize, LogoSize},
                    {0, -LogoSize / 2 - 2 * theme::Padding}),
            "logo");
    label(element(sheet, "Title", {0, 1}, {1, 1}, {-4 * theme::Padding, 90},
                  {0, -LogoSize - 4 * theme::Padding - 45}),
          "單字小工具", theme::FontHeading, theme::Text);
    auto* text = label(element(sheet, "Text", {0, 1}, {1, 1}, {-6 * theme::Padding, 160},
                               {0, -LogoSize - 4 * theme::Padding - 190}),
                       "在手機上，單字小工具每天把一個新單字放在桌面上。電腦版沒有桌面小工具。",
                       BodyFont, theme::TextSecondary);
    text->setWrap(true);

    sheetWindow->closeWindowButtons.emplace_back(
        flatButton(sheet, "CloseButton", "知道了", ButtonColour, {0.5f, 0}, {0.5f, 0}, ButtonSize,
                   {0, ButtonSize.y / 2 + 3 * theme::Padding}, theme::FontHeading));
    return root;
}

}  // namespace

void register_WindowPrefab_Widget() {
    engine::ResourceCatalog::registerBuilder("WindowPrefab_Widget", buildWidget);
}
