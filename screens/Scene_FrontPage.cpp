#include "screens/Scene_FrontPage.hpp"

#include "engine/ResourceCatalog.hpp"
#include "engine/Time.hpp"

void Scene_FrontPage::start() {
    // Replaces the services' 60 for the rest of the run.
    engine::Time::setTargetFrameRate(FrameRate);
    if (FrontPageGO_Parent) {
        FrontPageGO_Parent->setActive(false);
    }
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
