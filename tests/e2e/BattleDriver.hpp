#pragma once
// A learner's finger on a battle, headless: from the hub to the battle page of an island's level
// with words the learner has studied, as the preparation menu hands them over, and the battle
// played through the screen's own buttons, well (right answers, heroes sent when ready) or badly
// (wrong answers, no heroes).

#include "battle/TheGame.hpp"
#include "tests/e2e/LessonDriver.hpp"

namespace e2e_testing {

class BattleDriver {
public:
    explicit BattleDriver(int screenWidth = 1080, int screenHeight = 2340);

    /// Hub, then the battle page of the level with heroes 0 and 1, that super power and ten
    /// studied words; the intro played (the how-to-play window's button tapped when it shows).
    TheGame* openBattle(int island, int level, int superPower = 0);
    /// Once a battle page is opening: its intro played (the how-to-play window's button tapped
    /// when it shows), until play starts.
    TheGame* waitForPlay();
    /// Taps the right answer of every open question and every hero button that can send a hero,
    /// until the battle ends or the time is up; whether it ended.
    bool playWell(double maxSeconds);
    /// Taps a wrong answer, then the learn button when it frees, and sends no hero.
    bool playBadly(double maxSeconds);

    TheGame& game() const { return *TheGame::me; }

    LessonDriver learner;

private:
    bool ended() const { return TheGame::GameStatus != TheGame::GameRunning; }
    /// A tap on a button that is shown and free, or none.
    void tapIfFree(engine::Object* o);
};

}  // namespace e2e_testing
