// The notice for a locked course: a short bottom sheet saying that the earlier courses must be
// passed first, closed by its button. The sheet keeps to the screen's side margins.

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

constexpr float SheetHeight = 720;
constexpr float LockSize = 140;
constexpr Vec2 ButtonSize{420, 130};

// At 14 px or more on the default window.
constexpr float BodyFont = 40;

// Reads at 4.5 to 1 or more under its white label.
constexpr engine::Color ButtonColour = theme::rgb(0, 121, 107);

std::unique_ptr<Object> buildNeedToPass() {
    auto root = Object::createDetached("WindowPrefab_NeedToPass");
    engine::RectTransform::of(*root).stretchToParent();
    HalfWindowScript* sheetWindow = bottomSheet(root.get(), SheetHeight);
    Object* sheet = sheetWindow->HalfWindowTrans.get();
    engine::RectTransform::of(*sheet).setSizeDelta({-2 * sideMargin(), SheetHeight});

    Object* lock = element(sheet, "Lock", {0.5f, 1}, {0.5f, 1}, {LockSize, LockSize},
                           {0, -LockSize / 2 - 2 * theme::Padding});
    picture(lock, "lock");
    label(element(sheet, "Title", {0, 1}, {1, 1}, {-4 * theme::Padding, 90},
                  {0, -LockSize - 4 * theme::Padding - 45}),
          "這一課還沒解鎖", theme::FontHeading, theme::Text);
    auto* text = label(element(sheet, "Text", {0, 1}, {1, 1}, {-6 * theme::Padding, 120},
                               {0, -LockSize - 4 * theme::Padding - 170}),
                       "請先通過前面的課程，才能學習這一課喔！", BodyFont, theme::TextSecondary);
    text->setWrap(true);

    sheetWindow->closeWindowButtons.emplace_back(
        flatButton(sheet, "CloseButton", "知道了", ButtonColour, {0.5f, 0}, {0.5f, 0}, ButtonSize,
                   {0, ButtonSize.y / 2 + 3 * theme::Padding}, theme::FontHeading));
    return root;
}

}  // namespace

void register_WindowPrefab_NeedToPass() {
    engine::ResourceCatalog::registerBuilder("WindowPrefab_NeedToPass", buildNeedToPass);
}
