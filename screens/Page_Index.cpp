#include "screens/Page_Index.hpp"

#include <string>

#include "data/Constants.hpp"
#include "data/DataBaseScript.hpp"

void Page_Index::StartIsland(int idx) {
    if (idx < 0 || idx >= static_cast<int>(islandLevels.size())) {
        return;
    }
    lastSelectedIslandIndex = idx;
    if (DataBaseScript::me) {
        DataBaseScript::me->SaveUserValue(Constants::User_selectedIslandIndex, std::to_string(idx));
    }
    selectedIslandLevel = islandLevels[static_cast<size_t>(idx)];
}
