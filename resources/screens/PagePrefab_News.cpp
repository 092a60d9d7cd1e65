// The news page: the tool bar with the way back to the hub, over a scrolling column that the page
// fills with one news item per entry.

#include <memory>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "resources/screens/InfoParts.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "rewards/Page_News.hpp"

namespace {

std::unique_ptr<engine::Object> buildNews() {
    info_parts::InfoPage page = info_parts::infoPage("PagePrefab_News", "最新消息");
    auto* news = page.root->addComponent<Page_News>();
    news->closeButtons.emplace_back(page.back);
    news->contentTrans = page.column;
    news->newsPrefab = "ItemPrefab_News";
    return std::move(page.root);
}

}  // namespace

void register_PagePrefab_News() {
    engine::ResourceCatalog::registerBuilder("PagePrefab_News", buildNews);
}
