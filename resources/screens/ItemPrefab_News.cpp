// One item of the news page: a card with the title over the content, each a wrapped label that
// the page fills; the card is as tall as its texts.

#include <memory>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "resources/screens/InfoParts.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"

namespace {

namespace theme = screens::theme;
using engine::Object;
using namespace screen_build;

std::unique_ptr<Object> buildNewsItem() {
    auto root = Object::createDetached("ItemPrefab_News");
    auto& rect = engine::RectTransform::of(*root);
    rect.setAnchors({0, 1}, {1, 1});
    rect.setPivot({0.5f, 1});
    info_parts::makeCard(root.get());
    root->addComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    info_parts::paragraph(root.get(), "Title", "", theme::FontHeading, theme::MainColor1);
    info_parts::paragraph(root.get(), "content", "");
    return root;
}

}  // namespace

void register_ItemPrefab_News() {
    engine::ResourceCatalog::registerBuilder("ItemPrefab_News", buildNewsItem);
}
