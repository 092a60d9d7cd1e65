// The title screen: a canvas in the theme background on which the title page loads.

#include "screens/Scene_FrontPage.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Canvas.hpp"
#include "resources/screens/ScreenBuild.hpp"
#include "resources/screens/ScreenCatalog.hpp"

namespace {
constexpr engine::Vec2 TitleReference{1125, 2436};
// Halfway between the two ends of the match, where the main screen uses 1.
constexpr float TitleMatch = 0.5f;
}  // namespace

void register_Scene_FrontPage() {
    engine::ResourceCatalog::registerBuilder("Scene_FrontPage", [] {
        using namespace screen_build;
        auto root = engine::Object::createDetached("Scene_FrontPage");
        auto* canvas = root->addComponent<engine::Canvas>();
        canvas->setReferenceResolution(TitleReference);
        canvas->setMatchWidthOrHeight(TitleMatch);
        engine::Object* backdrop = fill(root.get(), "FrontPageGO_Parent");
        shape(backdrop, screens::theme::Background);
        // Attached to the root, while the page's parent is the backdrop, so what loads there is
        // drawn over the background. The field is set after the component is added, so the scene
        // can rely on it only once this builder has finished.
        auto* scene = root->addComponent<Scene_FrontPage>();
        scene->FrontPageGO_Parent = backdrop;
        return root;
    });
}
