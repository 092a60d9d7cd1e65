// The player-name window on its own, as the window table names it: the same sheet the hub and the
// ranking and event pages hold, shown at once, and gone with the other windows when it closes.

#include <memory>

#include "engine/ResourceCatalog.hpp"
#include "engine/ui/RectTransform.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "resources/screens/UserNameWindowBuild.hpp"
#include "screens/HalfWindowScript.hpp"

namespace {

std::unique_ptr<engine::Object> buildUserName() {
    auto root = engine::Object::createDetached("WindowPrefab_UserName");
    engine::RectTransform::of(*root).stretchToParent();
    engine::Object* window = screen_build::userNameWindow(root.get());
    if (auto* sheet = window->getComponent<HalfWindowScript>()) {
        sheet->isDestroy = true;
        sheet->isPageWindow = false;
    }
    window->setActive(true);
    return root;
}

}  // namespace

void register_WindowPrefab_UserName() {
    engine::ResourceCatalog::registerBuilder("WindowPrefab_UserName", buildUserName);
}
