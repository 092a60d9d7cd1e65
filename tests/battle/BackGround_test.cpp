// The battle background: its layers placed from the camera's x every frame, missing layers and
// weather lists skipped, the weather switches with their 0.1-s wait, every island's background
// wired with its layers and weathers, and the controller switching on the level's weather.

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "battle/BackGround_Script.hpp"
#include "battle/TheGame.hpp"
#include "engine/Object.hpp"
#include "engine/ResourceCatalog.hpp"
#include "resources/screens/ScreenCatalog.hpp"
#include "screens/UIController.hpp"
#include "tests/battle/BattleFixture.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace {

using Objects = BackGround_Script::Objects;

const char* const Islands[] = {"BackGround_Desert",         "BackGround_WoodHouse",
                               "BackGround_WinterHouse",    "BackGround_Library",
                               "BackGround_SkyPlatform",    "BackGround_Sunset",
                               "BackGround_LanguageBridge", "BackGround_UnderTheSea"};

// Reads each object's own flag, not its parents'. An empty list counts as not shown, so a check
// cannot pass on a list that was never filled. Entries must not be null.
bool allShown(const Objects& objects) {
    for (const auto& o : objects) {
        if (!o->activeSelf()) {
            return false;
        }
    }
    return !objects.empty();
}

// An empty list counts as hidden, the opposite of allShown, so a test that needs objects there
// checks for emptiness separately.
bool allHidden(const Objects& objects) {
    for (const auto& o : objects) {
        if (o->activeSelf()) {
            return false;
        }
    }
    return true;
}

// A camera in a world, and a background that the test wires part by part.
class Background : public ::testing::Test {
protected:
    Background() {
        engine::Object* manager = engine::Object::create("Manager");
        // The manager is left inactive and `me` is set by hand: these tests use the controller
        // just for its cameraTrans.
        manager->setActive(false);
        ui = manager->addComponent<UIController>();
        UIController::me = ui;
        world = engine::Object::create("WORLD");
        ui->cameraTrans = engine::Object::create("BattleCamera", world);
        root = engine::Object::create("BackGround", world);
        // Inactive until the test has filled in the script's fields; each test then activates it,
        // so the script starts with its parts in place.
        root->setActive(false);
        script = root->addComponent<BackGround_Script>();
    }

    engine::Object* part(const std::string& name, float x = 0) {
        engine::Object* o = engine::Object::create(name, root);
        o->setLocalPosition({x, 0, 0});
        return o;
    }
    // Makes n parts with numbered names: parts("Rain", 2) gives Rain0 and Rain1.
    Objects parts(const std::string& name, int n) {
        Objects list;
        for (int i = 0; i < n; ++i) {
            list.push_back(part(name + std::to_string(i)));
        }
        return list;
    }
    // Only x varies. The fixed y of -4 would show up in a layer that followed the camera's height
    // too.
    void cameraAt(float x) { ui->cameraTrans->setLocalPosition({x, -4, -10}); }

    // Declared first, so the app exists before the constructor's body creates objects and is
    // destroyed after the other members.
    testing_support::HeadlessApp app;
    UIController* ui = nullptr;
    engine::Object* world = nullptr;
    engine::Object* root = nullptr;
    BackGround_Script* script = nullptr;
};

// Each moving layer sits at a fixed share of the camera's x: 0.8, 0.6, 0.2 and 0.1 for back layers
// 5 to 2, and -0.1, -0.2, -0.4 and -0.7 for front layers 2 to 5. With the camera at 10, back layer
// 5 is at 8 and front layer 5 at -7.
TEST_F(Background, BackLayersFollowTheCameraFrontLayersRunAgainstItAndLayerOneStays) {
    struct Layer {
        engine::Handle<engine::Object> BackGround_Script::*field;
        const char* name;
        float atTen, atMinusFive;
    };
    // Two camera positions of opposite sign and different size tell a share of the camera's x from
    // a fixed offset: back layer 5 goes from 8 to -4, where an offset of -2 would give -7.
    const Layer layers[] = {
        {&BackGround_Script::BG_back_5, "BG_back_5", 8, -4},
        {&BackGround_Script::BG_back_4, "BG_back_4", 6, -3},
        {&BackGround_Script::BG_back_3, "BG_back_3", 2, -1},
        {&BackGround_Script::BG_back_2, "BG_back_2", 1, -0.5f},
        {&BackGround_Script::BG_back_1, "BG_back_1", 0.25f, 0.25f},
        {&BackGround_Script::BG_front_1, "BG_front_1", -0.25f, -0.25f},
        {&BackGround_Script::BG_front_2, "BG_front_2", -1, 0.5f},
        {&BackGround_Script::BG_front_3, "BG_front_3", -2, 1},
        {&BackGround_Script::BG_front_4, "BG_front_4", -4, 2},
        {&BackGround_Script::BG_front_5, "BG_front_5", -7, 3.5f},
    };
    for (const Layer& layer : layers) {
        // Layer one is placed by the resource and kept there.
        const bool one = std::string(layer.name).ends_with("_1");
        // No moving layer is expected at 3 for either camera position, so one that is never placed
        // fails. Layer one begins at its expected x and must still be there after both moves.
        script->*layer.field = part(layer.name, one ? layer.atTen : 3);
    }
    root->setActive(true);

    cameraAt(10);
    app.step();
    EXPECT_FLOAT_EQ(script->cameraPositionX, 10);
    for (const Layer& layer : layers) {
        EXPECT_NEAR((script->*layer.field)->position().x, layer.atTen, 1e-5) << layer.name;
        EXPECT_EQ((script->*layer.field)->position().y, 0) << layer.name;
    }
    cameraAt(-5);
    app.step();
    for (const Layer& layer : layers) {
        EXPECT_NEAR((script->*layer.field)->position().x, layer.atMinusFive, 1e-5) << layer.name;
    }
}

// Only three of the ten layers are wired and no weather list is filled, so every step and every
// switch meets empty handles or empty lists.
TEST_F(Background, MissingLayersAndWeatherListsAreSkipped) {
    script->BG_back_5 = part("BG_back_5");
    script->BG_front_5 = part("BG_front_5");
    script->BG_back_3 = part("BG_back_3");
    root->setActive(true);
    cameraAt(10);
    app.step();
    // A layer gone during the battle is skipped as well.
    engine::Object::destroy(script->BG_back_3.get());
    script->SetRain();
    script->SetSnow();
    script->SetCloudy();
    script->SetNight();
    cameraAt(20);
    // Half a second is well past the 0.1-s wait, so all four switches have run on their empty
    // lists by the time the layers are checked.
    app.advance(0.5);
    // The layers that remain keep following: 0.8 * 20 = 16 and -0.7 * 20 = -14.
    EXPECT_NEAR(script->BG_back_5->position().x, 16, 1e-5);
    EXPECT_NEAR(script->BG_front_5->position().x, -14, 1e-5);
    EXPECT_FALSE(app.loggedError(""));
}

TEST_F(Background, RainShowsFromTheStartOnlyOnARainyBackground) {
    // Each pass builds a new background and points root and script at it, so the second case does
    // not inherit what the first one showed or hid.
    for (const bool rainy : {false, true}) {
        root = engine::Object::create("BackGround", world);
        root->setActive(false);
        script = root->addComponent<BackGround_Script>();
        script->isRain = rainy;
        script->RainGOs = parts("Rain", 2);
        // A null entry in the list must be passed over. The checks below name the first two
        // entries, because allShown and allHidden would dereference it.
        script->RainGOs.push_back(nullptr);
        // One rain object starts hidden and the other stays as created, so a rainy start has to
        // show the first and a dry one has to hide the second.
        script->RainGOs[0]->setActive(false);
        script->DayGOs = parts("Day", 1);
        root->setActive(true);
        app.step();
        EXPECT_EQ(allShown({script->RainGOs[0], script->RainGOs[1]}), rainy) << rainy;
        EXPECT_EQ(allHidden({script->RainGOs[0], script->RainGOs[1]}), !rainy) << rainy;
        EXPECT_TRUE(allShown(script->DayGOs)) << rainy;
    }
}

// The table pairs each switch with the list it should show, so every weather runs through the same
// steps and is compared with all four lists.
TEST_F(Background, EachWeatherHidesTheDayAndShowsItsOwnAfterATenthOfASecond) {
    struct Weather {
        const char* name;
        std::function<void(BackGround_Script&)> set;
        Objects BackGround_Script::*list;
    };
    const Weather weathers[] = {
        {"rain", [](BackGround_Script& b) { b.SetRain(); }, &BackGround_Script::RainGOs},
        {"snow", [](BackGround_Script& b) { b.SetSnow(); }, &BackGround_Script::SnowGOs},
        {"cloudy", [](BackGround_Script& b) { b.SetCloudy(); }, &BackGround_Script::CloudyGOs},
        {"night", [](BackGround_Script& b) { b.SetNight(); }, &BackGround_Script::NightGOs},
    };
    for (const Weather& weather : weathers) {
        root = engine::Object::create("BackGround", world);
        root->setActive(false);
        script = root->addComponent<BackGround_Script>();
        script->DayGOs = parts("Day", 2);
        for (const Weather& each : weathers) {
            script->*each.list = parts(each.name, 2);
            // Hidden by hand before the start, so a list seen shown later was shown by the switch
            // under test.
            for (const auto& o : script->*each.list) {
                o->setActive(false);
            }
        }
        root->setActive(true);
        app.step();

        weather.set(*script);
        // The two checks stand on either side of the 0.1-s wait: at 0.08 s nothing has changed
        // yet, and at 0.12 s the switch is done.
        app.advance(0.08);
        EXPECT_TRUE(allShown(script->DayGOs)) << weather.name;
        EXPECT_TRUE(allHidden(script->*weather.list)) << weather.name;
        app.advance(0.04);
        EXPECT_TRUE(allHidden(script->DayGOs)) << weather.name;
        // Exactly one list, the chosen weather's, may be fully shown; a switch that also showed
        // another weather would fail here.
        for (const Weather& each : weathers) {
            EXPECT_EQ(allShown(script->*each.list), each.list == weather.list)
                << weather.name << " then " << each.name;
        }
    }
}

// Checks the real resources, unlike the hand-wired backgrounds above: a layer or weather list left
// unwired in one island fails with that island's name.
TEST(Backgrounds, EveryIslandHasItsLayersItsDayAndEveryWeatherHiddenAtFirst) {
    testing_support::HeadlessApp app;
    registerAllScreens();
    for (const char* name : Islands) {
        engine::Object* o = engine::ResourceCatalog::instantiate(name, nullptr);
        ASSERT_NE(o, nullptr) << name;
        // One frame lets the script start, so the states checked below are those after its own
        // first changes.
        app.step();
        auto* script = o->getComponent<BackGround_Script>();
        ASSERT_NE(script, nullptr) << name;
        // Six of the ten layers are required of every island; front layers 1, 3, 4 and 5 are not
        // checked here.
        for (const auto* layer : {&script->BG_back_5, &script->BG_back_4, &script->BG_back_3,
                                  &script->BG_back_2, &script->BG_back_1, &script->BG_front_2}) {
            ASSERT_TRUE(*layer) << name;
            EXPECT_GT((*layer)->childCount(), 0) << name << " " << (*layer)->name();
        }
        EXPECT_FALSE(script->isRain) << name;
        EXPECT_TRUE(allShown(script->DayGOs)) << name;
        for (const auto* weather :
             {&script->RainGOs, &script->SnowGOs, &script->CloudyGOs, &script->NightGOs}) {
            // Needed beside allHidden, which an empty list would pass.
            EXPECT_FALSE(weather->empty()) << name;
            EXPECT_TRUE(allHidden(*weather)) << name;
        }
        engine::Object::destroy(o);
    }
}

TEST(Backgrounds, TheBattleSwitchesOnTheLevelsWeatherATenthOfASecondAfterTheBackgroundLoads) {
    struct Case {
        int island, level;
        Objects BackGround_Script::*weather;  // none: the day stays
    };
    // Each case is an island, a level and the list that level should show. A null list means a
    // level without weather, where the day objects stay and none of the four lists shows.
    const Case cases[] = {{1, 1, nullptr},
                          {3, 2, &BackGround_Script::RainGOs},
                          {0, 3, &BackGround_Script::NightGOs},
                          {0, 4, &BackGround_Script::CloudyGOs}};
    for (const Case& c : cases) {
        battle_testing::BattleSetup setup;
        setup.island = c.island;
        setup.level = c.level;
        battle_testing::Battle battle(setup);
        // Slow enough to load after the battle's first frame.
        for (const char* name : Islands) {
            // Set before open(), so that it applies to the background load the battle starts.
            engine::ResourceCatalog::setLatency(name, 30);
        }
        TheGame* game = battle.open();
        ASSERT_NE(game, nullptr);
        // Confirms the load is still under way after the first frame; otherwise the times below
        // would not be measured from the moment the background arrives.
        ASSERT_FALSE(game->TheBackground);
        ASSERT_TRUE(
            battle.app.runUntil([game] { return static_cast<bool>(game->TheBackground); }, 120));
        auto* script = game->TheBackground->getComponent<BackGround_Script>();
        ASSERT_NE(script, nullptr);
        const std::string where = std::to_string(c.island) + "_" + std::to_string(c.level);

        // The wait counts from the load: still day at 0.08 s, switched by 0.12 s.
        battle.advance(0.08);
        EXPECT_TRUE(allShown(script->DayGOs)) << where;
        battle.advance(0.04);
        EXPECT_EQ(allShown(script->DayGOs), c.weather == nullptr) << where;
        for (const auto list : {&BackGround_Script::RainGOs, &BackGround_Script::SnowGOs,
                                &BackGround_Script::CloudyGOs, &BackGround_Script::NightGOs}) {
            // With a null weather no list equals it, so all four must stay unshown.
            EXPECT_EQ(allShown(script->*list), list == c.weather) << where;
        }
    }
}

}  // namespace
