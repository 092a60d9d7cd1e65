// The battle page in play, at every device class and window shape, checked as the screen audit
// checks every screen: the quiz with its answers and hero buttons, the wrong-answer lock, the win
// and the lost windows over the page, and the pause window on its own (the answers it half
// covers are the page's, read once the window has gone). The battle is opened the learner's way,
// from the battle menu of the second island with words the learner has studied.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/Page_GameMenu.hpp"
#include "battle/TheGame.hpp"
#include "engine/ui/Button.hpp"
#include "screens/Page_Index.hpp"
#include "tests/screens/AuditStage.hpp"

namespace {

using screens_testing::AuditStage;

constexpr int kIsland = 1;
constexpr int kWords = 10;
constexpr int kOpenFrames = 600;

struct BattleLook {
    const char* name;
    /// Brings the look up; what to audit.
    std::function<engine::Object*(TheGame&, AuditStage&)> show;
};

/// From the hub through the battle menu to a battle in play.
TheGame* openBattle(AuditStage& stage) {
    if (stage.show("PagePrefab_Index") == nullptr) {
        return nullptr;
    }
    screens_testing::studyFirstWords(kWords);
    Page_Index::StartIsland(kIsland);
    stage.settle();
    if (!Page_GameMenu::me) {
        return nullptr;
    }
    Page_GameMenu::me->StartStep2Button->click();
    stage.settle();
    Page_GameMenu::me->openPageButton_GAME->click();
    if (!stage.app.runUntil([] { return TheGame::me && !TheGame::me->coverGameGO->activeSelf(); },
                            kOpenFrames)) {
        return nullptr;
    }
    stage.settle();
    return TheGame::me.get();
}

/// A tower falls; the end's window has finished appearing (the win's close button after 4.7 s).
engine::Object* end(TheGame& game, AuditStage& stage, int status) {
    TheGame::GameStatus = status;
    stage.settle();
    stage.settle();
    return &game.object();
}

class GameAudit : public ::testing::TestWithParam<BattleLook> {};

TEST_P(GameAudit, DrawsReadableTextAtEveryDeviceClassAndWindowShape) {
    const BattleLook& look = GetParam();
    for (const auto& device : screens_testing::kAuditDevices) {
        for (const auto& window : screens_testing::kAuditWindows) {
            AuditStage stage(device, window);
            TheGame* game = openBattle(stage);
            ASSERT_NE(game, nullptr) << look.name << " | class " << device.deviceClass
                                     << " | window " << window.width << "x" << window.height;
            engine::Object* root = look.show(*game, stage);
            screens_testing::expectReadable(*root, look.name, device, window);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Looks, GameAudit,
    ::testing::Values(
        BattleLook{"InPlay", [](TheGame& game, AuditStage&) { return &game.object(); }},
        BattleLook{"WrongAnswer",
                   [](TheGame& game, AuditStage& stage) {
                       game.WrongButton1->click();
                       stage.app.advance(0.5);
                       return &game.object();
                   }},
        BattleLook{"Paused",
                   [](TheGame& game, AuditStage& stage) {
                       game.Button_OpenGamePauseWindow->click();
                       stage.settle();
                       return game.Window_PauseGameWindow.get();
                   }},
        BattleLook{"Won", [](TheGame& game,
                             AuditStage& stage) { return end(game, stage, TheGame::GameWon); }},
        BattleLook{"Lost", [](TheGame& game,
                              AuditStage& stage) { return end(game, stage, TheGame::GameLost); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
