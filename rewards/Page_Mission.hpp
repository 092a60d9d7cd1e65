#pragma once
// The missions page; its class-level state is what the whole game shares: the mission records,
// the targets, the progress feed and the count of collectable rewards.

#include <map>
#include <vector>

#include "data/Data_Mission.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace engine {
class Button;
}  // namespace engine
class Item_Mission;
class MoneyScript;

class Page_Mission : public engine::Component {
public:
    /// A multi-day target: x = amount per day, y = number of days.
    struct Target {
        int x = 0;
        int y = 0;
    };

    /// The record of every mission id, filled by the start-up load.
    static inline std::map<int, Data_Mission> missionDict;
    /// Daily target of missions 0 to 6.
    static inline const std::map<int, int> requireDict = {{0, 0},  {1, 2}, {2, 3}, {3, 3},
                                                          {4, 30}, {5, 3}, {6, 30}};
    /// Amount per day and number of days of missions 7 to 11.
    static inline const std::map<int, Target> require2Dict = {
        {7, {3, 3}}, {8, {30, 5}}, {9, {30, 3}}, {10, {40, 4}}, {11, {1, 5}}};

    /// The missions page shown last, set when it starts.
    static inline engine::Handle<Page_Mission> me;

    /// Every one leads back to the hub.
    std::vector<engine::Handle<engine::Button>> closeButtons;
    /// The rows, one per mission in id order: row i shows mission i.
    std::vector<engine::Handle<Item_Mission>> item_Missions;
    /// The page's gold and diamonds, through which rewards are granted.
    engine::Handle<MoneyScript> moneyScript;

    /// Reports val units of progress for mission id; only a mission in progress takes it, and
    /// the record is stored at once.
    static void AddMissionValue(int id, int val);
    /// The number of missions whose reward can be collected.
    static int NumOfReward();

protected:
    void awake() override;
    void start() override;
};
