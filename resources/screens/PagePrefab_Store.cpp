// The store page: where the game's currencies come from, and a button that writes to the support
// address about a purchase.

#include <memory>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "resources/screens/InfoParts.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_Store.hpp"

namespace {

namespace theme = screens::theme;
using namespace info_parts;

constexpr float PictureSize = 160;

// Builds the page detached and hands its root to the caller. infoPage supplies the root, the back
// button and the column; every card goes into that column, and Page_Store keeps only pointers to
// the buttons.
std::unique_ptr<engine::Object> buildStore() {
    InfoPage page = infoPage("PagePrefab_Store", "商店");
    auto* store = page.root->addComponent<Page_Store>();
    store->closeButtons.emplace_back(page.back);
    const struct {
        const char* name;
        const char* picture;
        const char* heading;
        const char* text;
    } kinds[] = {
        {"Gold", "gold_pile", "金幣",
         "上完一課、打贏一場戰鬥或完成任務，都能得到金幣，用來升級英雄與必殺技。"},
        {"Diamond", "diamond", "鑽石", "鑽石來自任務、活動與抽獎，可以用來換取卡片與特別的升級。"},
    };
    // One card for each row, in array order, so Gold is made before Diamond and Help after both. A
    // new currency needs only a new row.
    for (const auto& kind : kinds) {
        engine::Object* c = card(page.column, kind.name);
        pictureRow(c, "Picture", kind.picture, PictureSize);
        paragraph(c, "Heading", kind.heading, theme::FontHeading, theme::MainColor1);
        paragraph(c, "Text", kind.text);
    }
    engine::Object* help = card(page.column, "Help");
    paragraph(help, "Text", "購買或獎勵有任何問題，請來信告訴我們，我們會盡快回覆。");
    store->EmailButton = actionRow(help, "EmailButton", "聯絡我們", theme::MainColor1);
    // The root is a member of a local, not a local itself, so a plain return would try to copy the
    // unique_ptr and not compile.
    return std::move(page.root);
}

}  // namespace

void register_PagePrefab_Store() {
    engine::ResourceCatalog::registerBuilder("PagePrefab_Store", buildStore);
}
