// The black overlay that every page change fades in and out.

#include "engine/ResourceCatalog.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"

void register_ImagePrefab_Black() {
    engine::ResourceCatalog::registerBuilder("ImagePrefab_Black", [] {
        auto root = engine::Object::createDetached("ImagePrefab_Black");
        auto& rect = engine::RectTransform::of(*root);
        // Anchors on the parent's opposite corners plus a zero size beyond them make the overlay
        // match its parent exactly at any resolution, so no edge of the old page shows around it.
        rect.setAnchors({0, 0}, {1, 1});
        rect.setSizeDelta({0, 0});
        screen_build::shape(root.get(), screens::theme::Black);
        screen_build::group(root.get(), 0);
        return root;
    });
}
