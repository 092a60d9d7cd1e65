// The credits page: who made the game and what it is made with, and a button that writes to the
// support address.

#include <memory>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "resources/screens/InfoParts.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_Credits.hpp"

namespace {

namespace theme = screens::theme;
using namespace info_parts;

constexpr float LogoSize = 280;

// Lays the page out from top to bottom in page.column: the logo row, the about card, then the
// thanks card. The Page_Credits component goes on first, so that the back and email buttons can be
// handed to it as they are made.
std::unique_ptr<engine::Object> buildCredits() {
    InfoPage page = infoPage("PagePrefab_Credits", "製作團隊");
    auto* credits = page.root->addComponent<Page_Credits>();
    credits->closeButtons.emplace_back(page.back);
    pictureRow(page.column, "Logo", "logo", LogoSize);
    engine::Object* about = card(page.column, "About");
    paragraph(about, "Heading", "Quillmere", theme::FontTitle, theme::MainColor1);
    paragraph(about, "Team", "企劃、程式與關卡設計：Quillmere 製作團隊");
    paragraph(about, "Words", "單字內容：依各級檢定與課綱單字整理");
    paragraph(about, "Pictures", "圖示：Noto Color Emoji（SIL Open Font License 1.1）");
    engine::Object* thanks = card(page.column, "ThanksCard");
    paragraph(thanks, "Thanks", "謝謝每一位陪我們一起背單字的玩家！有任何建議，歡迎來信告訴我們。");
    credits->EmailButton = actionRow(thanks, "EmailButton", "寫信給我們", theme::MainColor1);
    // root is a member of the local page, so a plain return would try to copy it. A unique_ptr has
    // no copy; the move hands the tree to the caller.
    return std::move(page.root);
}

}  // namespace

void register_PagePrefab_Credits() {
    engine::ResourceCatalog::registerBuilder("PagePrefab_Credits", buildCredits);
}
