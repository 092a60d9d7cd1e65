// The rating prompt: a short request for a rating and the button to the store listing; the close
// button waits transparent until the window has shown.

#include <memory>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "resources/screens/InfoParts.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Window_Encourage.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using namespace info_parts;

// Builds the prompt as a detached tree: infoSheet supplies the sheet with its title, column and
// close button, and the picture, the text and the rating button are then added to that column in
// turn. The Window_Encourage component on the root is handed the close button's group and the
// rating button. The finished tree passes to the caller, who owns it.
constexpr float SheetHeight = 820;
constexpr float PictureSize = 200;

std::unique_ptr<Object> buildEncourage() {
    auto root = Object::createDetached("WindowPrefab_Encourage");
    engine::RectTransform::of(*root).stretchToParent();
    const InfoSheet sheet = infoSheet(root.get(), SheetHeight, "給我們鼓勵");
    auto* window = root->addComponent<Window_Encourage>();
    window->closeButtonCG = screen_build::group(sheet.closeButton, 0);
    Object* stars =
        screen_build::element(sheet.column, "StarsRow", {0, 1}, {1, 1}, {0, PictureSize});
    rowHeight(stars, PictureSize);
    // The row stretches across the column, so the square picture gets its own element of 200 by
    // 200 at the row's centre.
    screen_build::picture(screen_build::element(stars, "Stars", {0.5f, 0.5f}, {0.5f, 0.5f},
                                                {PictureSize, PictureSize}),
                          "star");
    paragraph(sheet.column, "Text", "喜歡用 Quillmere 背單字嗎？給我們五顆星，讓我們做得更好！");
    window->EncourageButton =
        actionRow(sheet.column, "EncourageButton", "去評分", theme::MainColor2);
    return root;
}

}  // namespace

void register_WindowPrefab_Encourage() {
    engine::ResourceCatalog::registerBuilder("WindowPrefab_Encourage", buildEncourage);
}
