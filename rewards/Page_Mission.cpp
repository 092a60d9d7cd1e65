/*
 * Wires the missions page and keeps the mission records the whole game shares. Progress enters
 * through AddMissionValue, which changes a record in missionDict and passes it on to the database
 * object, while NumOfReward counts the records in Status_Get. Both are static and work without a
 * page on screen.
 */
#include "rewards/Page_Mission.hpp"

#include "data/Constants.hpp"
#include "data/DataBaseScript.hpp"
#include "engine/ui/Button.hpp"
#include "rewards/Item_Mission.hpp"
#include "screens/MoneyScript.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/UIController.hpp"

void Page_Mission::awake() {
    screen_parts::requireParts(*this, "Page_Mission",
                               {{"closeButtons", closeButtons},
                                {"item_Missions", item_Missions},
                                {"moneyScript", moneyScript}});
}

void Page_Mission::start() {
    me = this;
    for (const auto& close : closeButtons) {
        close->onClick.add(this, [this] {
            UIController::openPage(Constants::index, &object(), UIController::TransitionFadeBlack);
        });
    }
    for (size_t i = 0; i < item_Missions.size(); ++i) {
        item_Missions[i]->Init(static_cast<int>(i));
    }
}

void Page_Mission::AddMissionValue(int id, int val) {
    if (val == 0) {
        return;
    }
    const auto it = missionDict.find(id);
    // An id without a record is passed over, and so is a mission in another state than
    // Status_Lock.
    if (it == missionDict.end() || it->second.GetStatus() != Constants::Status_Lock) {
        return;
    }
    it->second.AddValue(val);
    // Without a database object the change stays in missionDict alone.
    if (DataBaseScript::me) {
        DataBaseScript::me->UpdateMissionRecord(it->second);
    }
}

int Page_Mission::NumOfReward() {
    int count = 0;
    for (const auto& [id, record] : missionDict) {
        if (record.GetStatus() == Constants::Status_Get) {
            ++count;
        }
    }
    return count;
}
