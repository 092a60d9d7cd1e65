#include "rewards/Page_Mission.hpp"

#include "data/Constants.hpp"
#include "data/DataBaseScript.hpp"

void Page_Mission::AddMissionValue(int id, int val) {
    if (val == 0) {
        return;
    }
    const auto it = missionDict.find(id);
    if (it == missionDict.end() || it->second.GetStatus() != Constants::Status_Lock) {
        return;
    }
    it->second.AddValue(val);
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
