// Stands in for the controller's set-up and end of battle until they are built beside the lane;
// remove this file when battle/TheGame.cpp and battle/TheGameEnd.cpp define these.

#include "battle/TheGame.hpp"

void TheGame::awake() {}
void TheGame::start() {}
void TheGame::onDisable() {}
void TheGame::EndBattle() {}
