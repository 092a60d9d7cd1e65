#include "battle/HeroPress.hpp"

namespace {

// The card follows a pattern of three presses, of which the first cardLevel get it.
constexpr int CardPatternLength = 3;

}  // namespace

HeroPress HeroPress::Decide(int whichHero, bool ready, bool enoughEnergy, int cardLevel) {
    HeroPress press;
    press.accepted = ready && enoughEnergy;
    if (press.accepted && cardLevel > 0) {
        press.marksShown = (whichHero + 1) % CardPatternLength < cardLevel;
        press.getsCard = whichHero % CardPatternLength < cardLevel;
    }
    return press;
}
