// The start-up chain on the title screen: every service is created before any starts, the
// services outlive the change of screen, and the title screen raises the frame rate.

#include <gtest/gtest.h>

#include "battle/TheGameData.hpp"
#include "data/AdsInitializer.hpp"
#include "data/DBManager.hpp"
#include "data/DataBaseScript.hpp"
#include "data/GameManager.hpp"
#include "data/LocalNotify.hpp"
#include "data/SoundManager.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace {

// Both tests run a headless app with the screens registered and look at the services through their
// static handles. The first instantiates the Services resource alone and reads it on either side
// of a single frame step. The second loads the whole title screen, then replaces it with another.
TEST(StartUp, EveryServiceIsCreatedBeforeAnyStarts) {
    testing_support::HeadlessApp app;
    registerAllScreens();
    engine::ResourceCatalog::instantiate("Services", nullptr);
    EXPECT_TRUE(GameManager::me);
    EXPECT_TRUE(DBManager::instance);
    EXPECT_TRUE(TheGameData::me);
    EXPECT_TRUE(DataBaseScript::me);
    EXPECT_TRUE(SoundManager::me);
    EXPECT_TRUE(AdsInitializer::me);
    // The path is still empty because no frame has run. The step below lets it be filled, so this
    // check must stay ahead of it.
    EXPECT_TRUE(DataBaseScript::me->UserdbPath.empty()) << "the database has not started yet";
    EXPECT_EQ(engine::Time::targetFrameRate(), GameManager::ServicesFrameRate);
    app.step();
    EXPECT_FALSE(DataBaseScript::me->UserdbPath.empty());
}

TEST(StartUp, TitleScreenRaisesTheFrameRateAndServicesOutliveTheChangeOfScreen) {
    testing_support::HeadlessApp app;
    registerAllScreens();
    loadTitleScreen();
    app.step(2);
    EXPECT_EQ(engine::Time::targetFrameRate(), 120);
    ASSERT_TRUE(app.find("Scene_FrontPage"));
    // The callback builds nothing, so services found afterwards were carried over and not made
    // anew.
    engine::World::instance().loadScreen([] {});
    app.step(2);
    EXPECT_FALSE(app.find("Scene_FrontPage"));
    EXPECT_TRUE(GameManager::me);
    EXPECT_TRUE(DataBaseScript::me);
    EXPECT_TRUE(SoundManager::me);
    EXPECT_EQ(engine::Time::targetFrameRate(), 120);
}

}  // namespace
