/*
 * Hides the parent object, starts loading the title page and shows the parent again from the
 * load's callback.
 */
#include "screens/Scene_FrontPage.hpp"

#include "engine/ResourceCatalog.hpp"
#include "engine/Time.hpp"
#include "screens/RequiredParts.hpp"

void Scene_FrontPage::awake() {
    screen_parts::requireParts(*this, "Scene_FrontPage",
                               {{"FrontPageGO_Parent", FrontPageGO_Parent}});
}

void Scene_FrontPage::start() {
    // Replaces the services' 60 for the rest of the run.
    engine::Time::setTargetFrameRate(FrameRate);
    if (FrontPageGO_Parent) {
        FrontPageGO_Parent->setActive(false);
    }
    // The callback gets its own copy of the handle, so it can test whether the parent still exists
    // when loading ends.
    engine::Handle<engine::Object> parent = FrontPageGO_Parent;
    engine::ResourceCatalog::instantiateAsync(
        FrontPageResource, &object(),
        [parent](engine::Object* page) {
            if (page != nullptr && parent) {
                parent->setActive(true);
            }
        },
        this);
}
