// The battle in a window wider than tall, as on a desktop where the game starts tall and the
// learner drags the window wide: the world's panel on the left and the quiz panel on the right,
// each with its own controls on screen and clear of the other; the camera's height, zoom and
// boundary for the window the battle is played in, also when the window turns mid-battle; and
// the intro's and the end's camera moves of landscape.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "battle/Item_Energy.hpp"
#include "battle/TheGame.hpp"
#include "data/GameManager.hpp"
#include "engine/Object.hpp"
#include "engine/ResourceCatalog.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "screens/BattleCamera.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "tests/battle/BattleFixture.hpp"

namespace {

using battle_testing::Battle;
using battle_testing::BattleSetup;
using engine::Rect;

constexpr int kWideWidth = 1200;
constexpr int kWideHeight = 600;
// Half a reference unit of rounding in the layout.
constexpr float kSlack = 0.5f;

struct Device {
    const char* name;
    int width, height;  // the screen the game starts on, upright
    int deviceClass;
};

const Device kDevices[] = {
    {"tablet", 1536, 2048, 1}, {"phone", 1080, 1920, 2}, {"long phone", 1080, 2340, 5}};

/// The main screen starts in the device's upright shape; the window is then dragged wide and the
/// battle opened in it.
TheGame* openInDraggedWindow(Battle& battle, int width, int height) {
    engine::ResourceCatalog::instantiate("Runefray", nullptr);
    EXPECT_TRUE(battle.app.runUntil(
        [] { return UIController::me && !UIController::me->prevPageGO.empty(); }, 600));
    battle.app.setScreenSize(width, height);
    battle.app.step();
    UIController::openPage("GAME", nullptr, UIController::TransitionFadeBlack);
    EXPECT_TRUE(battle.app.runUntil(
        [] { return TheGame::me && TheGame::me->object().activeInHierarchy(); }, 600));
    battle.app.step();
    return TheGame::me.get();
}

Rect screenRectOf(engine::Object& o) {
    return engine::RectTransform::of(o).worldRect();
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

std::string text(const Rect& r) {
    std::ostringstream os;
    os << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
    return os.str();
}

engine::Object* child(const TheGame& game, const std::string& name) {
    return game.object().findChild(name);
}

float cameraX() {
    return UIController::me->cameraTrans->localPosition().x;
}

TEST(BattleLandscape, TheWorldTakesTheLeftAndTheQuizPanelTheRightEachWithItsControls) {
    for (const Device& device : kDevices) {
        BattleSetup setup;
        setup.screenWidth = device.width;
        setup.screenHeight = device.height;
        setup.heroes = {true, true, true, false, false};
        Battle battle(setup);
        TheGame* game = openInDraggedWindow(battle, kWideWidth, kWideHeight);
        ASSERT_NE(game, nullptr) << device.name;
        ASSERT_EQ(GameManager::TheDevice, device.deviceClass) << device.name;
        battle.playIntro();
        battle.advance(1.5);

        const Rect screen = screenRectOf(game->object());
        engine::Object* worldPanel = child(*game, "WorldPanel");
        engine::Object* quizPanel = child(*game, "QuizPanel");
        ASSERT_NE(worldPanel, nullptr);
        ASSERT_NE(quizPanel, nullptr);
        const Rect world = screenRectOf(*worldPanel);
        const Rect quiz = screenRectOf(*quizPanel);
        SCOPED_TRACE(std::string(device.name));
        // Side by side, the full height, the world on the left in eight twelfths.
        EXPECT_NEAR(world.x, screen.x, kSlack) << text(world);
        EXPECT_NEAR(world.x + world.width, quiz.x, kSlack) << text(world) << " then " << text(quiz);
        EXPECT_NEAR(quiz.x + quiz.width, screen.x + screen.width, kSlack) << text(quiz);
        EXPECT_NEAR(world.width, screen.width * 8 / 12, kSlack) << text(world);
        for (const Rect& r : {world, quiz}) {
            EXPECT_NEAR(r.y, screen.y, kSlack) << text(r);
            EXPECT_NEAR(r.height, screen.height, kSlack) << text(r);
        }

        struct Part {
            const char* name;
            engine::Object* o;
        };
        const std::vector<Part> worldParts{{"tool bar", game->ToolGO.get()},
                                           {"pause", game->PauseGameButtonRectTrans.get()},
                                           {"clock", &game->text_CountTime.back()->object()},
                                           {"power", game->superPowerGO.get()}};
        for (const Part& part : worldParts) {
            ASSERT_NE(part.o, nullptr) << part.name;
            EXPECT_TRUE(inside(screenRectOf(*part.o), world))
                << part.name << " " << text(screenRectOf(*part.o)) << " in the world "
                << text(world);
        }
        std::vector<Part> quizParts{{"question", &game->Text_Question->object()},
                                    {"right answer", &game->CorrectButton->object()},
                                    {"wrong answer", &game->WrongButton1->object()},
                                    {"other wrong answer", &game->WrongButton2->object()},
                                    {"energy count", &game->moneyText->object()}};
        for (const auto& button : game->createSoldierButtons) {
            if (button->object().activeSelf()) {
                quizParts.push_back({"hero", &button->object()});
            }
        }
        for (const auto& cell : game->Energies) {
            quizParts.push_back({"energy cell", &cell->object()});
        }
        for (const Part& part : quizParts) {
            EXPECT_TRUE(part.o->activeInHierarchy()) << part.name;
            EXPECT_TRUE(inside(screenRectOf(*part.o), quiz))
                << part.name << " " << text(screenRectOf(*part.o)) << " in the quiz " << text(quiz);
        }
        // The answers, in whatever slots the question gave them, stand one above the other and
        // apart, each a good finger high on screen.
        const float pixelsPerUnit = static_cast<float>(kWideHeight) / screen.height;
        std::vector<Rect> answers{screenRectOf(game->CorrectButton->object()),
                                  screenRectOf(game->WrongButton1->object()),
                                  screenRectOf(game->WrongButton2->object())};
        std::sort(answers.begin(), answers.end(),
                  [](const Rect& p, const Rect& q) { return p.y > q.y; });
        for (size_t i = 0; i < answers.size(); ++i) {
            EXPECT_GE(answers[i].height * pixelsPerUnit, 64) << text(answers[i]);
            if (i > 0) {
                EXPECT_GE(answers[i - 1].y, answers[i].y + answers[i].height - kSlack)
                    << text(answers[i - 1]) << " over " << text(answers[i]);
            }
        }
    }
}

TEST(BattleLandscape, TheCameraFitsTheWindowTheBattleIsPlayedInAndFollowsItWhenItTurns) {
    BattleSetup setup;
    setup.screenWidth = 1080;
    setup.screenHeight = 2340;
    Battle battle(setup);
    TheGame* game = openInDraggedWindow(battle, kWideWidth, kWideHeight);
    ASSERT_NE(game, nullptr);
    const float T = game->tower_positionX;
    auto& camera = *BattleCamera::me;
    const auto expectCamera = [&](float y, float zoom, float left, float right, const char* when) {
        EXPECT_FLOAT_EQ(UIController::me->cameraTrans->localPosition().y, y) << when;
        EXPECT_FLOAT_EQ(camera.zoom(), zoom) << when;
        EXPECT_FLOAT_EQ(camera.minZoom(), zoom) << when << ": pinching cannot zoom";
        EXPECT_FLOAT_EQ(camera.maxZoom(), zoom) << when << ": pinching cannot zoom";
        EXPECT_FLOAT_EQ(camera.boundaryMin().x, -left) << when;
        EXPECT_FLOAT_EQ(camera.boundaryMax().x, right) << when;
    };
    // A long phone in landscape: boundary d + 16 to the left, d + 30 to the right.
    expectCamera(2, 9, T + 16, T + 30, "opened wide");
    EXPECT_NEAR(cameraX(), 3 - 0.5f * T, 1e-3);
    battle.advance(1.8);
    EXPECT_NEAR(cameraX(), 8 - T, 1e-3) << "the landscape intro";
    battle.playIntro();
    EXPECT_NEAR(cameraX(), T + 5, 1e-3) << "the landscape intro";

    battle.app.setScreenSize(kWideHeight, kWideWidth);
    battle.app.step();
    expectCamera(-4, 15, T + 12, T + 12, "turned upright");
    battle.app.setScreenSize(kWideWidth, kWideHeight);
    battle.app.step();
    expectCamera(2, 9, T + 16, T + 30, "turned wide again");
}

// Upright, the quiz panel is as tall as its column over the bottom margin (none on a phone), at
// full size; dragged wide it goes to the right, its column scaled down to the shorter window;
// upright again, it comes back.
TEST(BattleLandscape, AnUprightBattleTurnedWideAndBackRelaysItsPanels) {
    Battle battle;
    TheGame* game = battle.open();
    ASSERT_NE(game, nullptr);
    EXPECT_FLOAT_EQ(UIController::me->cameraTrans->localPosition().y, -4);
    EXPECT_FLOAT_EQ(BattleCamera::me->zoom(), 15);
    battle.playIntro();
    EXPECT_NEAR(cameraX(), game->tower_positionX - 3, 1e-3);
    engine::Object* content = child(*game, "QuizPanel")->findChild("Content");
    ASSERT_NE(content, nullptr);
    engine::Object* column = content->findChild("QuizColumn");
    ASSERT_NE(column, nullptr);
    const auto expectUpright = [&](const char* when) {
        const Rect screen = screenRectOf(game->object());
        const Rect world = screenRectOf(*child(*game, "WorldPanel"));
        const Rect quiz = screenRectOf(*child(*game, "QuizPanel"));
        EXPECT_NEAR(quiz.y + quiz.height, world.y, kSlack) << when << ": under the world";
        EXPECT_NEAR(quiz.height, screen.height * 1390 / 2436, kSlack) << when;
        EXPECT_NEAR(quiz.width, screen.width, kSlack) << when;
        EXPECT_FLOAT_EQ(column->localScale().x, 1) << when;
    };
    expectUpright("opened");

    battle.app.setScreenSize(2400, 1080);
    battle.advance(0.1);
    const Rect world = screenRectOf(*child(*game, "WorldPanel"));
    const Rect quiz = screenRectOf(*child(*game, "QuizPanel"));
    EXPECT_NEAR(world.x + world.width, quiz.x, kSlack) << "side by side";
    // The wide reference is 2436 across, so 1096 high; inside the side margins of 60 at top and
    // bottom that is less than the column's 1390.
    EXPECT_NEAR(column->localScale().x, (1096.0f - 2 * 60) / 1390, 0.01f);
    EXPECT_TRUE(inside(screenRectOf(*column), quiz)) << text(screenRectOf(*column));

    // A turn within a second of the last is left to the next size change.
    battle.advance(1.1);
    battle.app.setScreenSize(1080, 1920);
    battle.advance(0.1);
    expectUpright("turned upright again");
}

// A drag that turns the window within a second of an earlier size change still turns the panels.
TEST(BattleLandscape, AQuickDragAcrossTheSquareTurnsThePanelsAtOnce) {
    Battle battle;
    TheGame* game = battle.open();
    ASSERT_NE(game, nullptr);
    battle.playIntro();
    battle.app.setScreenSize(1000, 1900);
    battle.advance(0.3);
    battle.app.setScreenSize(2400, 1080);
    battle.app.step();
    const Rect screen = screenRectOf(game->object());
    const Rect world = screenRectOf(*child(*game, "WorldPanel"));
    const Rect quiz = screenRectOf(*child(*game, "QuizPanel"));
    EXPECT_NEAR(world.x + world.width, quiz.x, kSlack) << text(world) << " then " << text(quiz);
    EXPECT_NEAR(quiz.height, screen.height, kSlack) << text(quiz);
}

// The end moves the camera to the towers by the orientation the battle is played in.
TEST(BattleLandscape, TheEndMovesTheCameraToTheTowersOfLandscape) {
    struct Case {
        int status;
        float offset;  // from the tower that stands
    };
    for (const Case& c : {Case{TheGame::GameWon, 8}, Case{TheGame::GameLost, 5}}) {
        BattleSetup setup;
        setup.screenWidth = 1080;
        setup.screenHeight = 1920;
        Battle battle(setup);
        TheGame* game = openInDraggedWindow(battle, kWideWidth, kWideHeight);
        ASSERT_NE(game, nullptr);
        battle.playIntro();
        const float T = game->tower_positionX;
        TheGame::GameStatus = c.status;
        battle.advance(2);
        const float expected = c.status == TheGame::GameWon ? c.offset - T : T + c.offset;
        EXPECT_NEAR(cameraX(), expected, 1e-3) << c.status;
    }
}

}  // namespace
