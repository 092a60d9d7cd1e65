// The object that carries the services of the whole run, in the order they are created.

#include "battle/TheGameData.hpp"
#include "data/AdsInitializer.hpp"
#include "data/DBManager.hpp"
#include "data/DataBaseScript.hpp"
#include "data/GameManager.hpp"
#include "data/LocalNotify.hpp"
#include "data/SoundManager.hpp"
#include "engine/ResourceCatalog.hpp"
#include "resources/screens/ScreenCatalog.hpp"

void register_Services() {
    engine::ResourceCatalog::registerBuilder("Services", [] {
        auto root = engine::Object::createDetached("Services");
        root->addComponent<GameManager>();
        root->addComponent<DBManager>();
        root->addComponent<TheGameData>();
        root->addComponent<DataBaseScript>();
        root->addComponent<SoundManager>();
        root->addComponent<LocalNotify>();
        root->addComponent<AdsInitializer>();
        return root;
    });
}
