#pragma once
// The battle menu opened by the page manager as the hub opens it: the database and battle data
// services on a fresh user.db, a canvas with a page and a window layer, and stand-ins for the
// pages the menu leads to, so that opening one is counted. The card-draw page opens in it too.

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/Page_GameMenu.hpp"
#include "battle/Page_GetCard.hpp"
#include "battle/TheGameData.hpp"
#include "data/Data_Level.hpp"
#include "engine/Object.hpp"
#include "tests/support/DataFixture.hpp"

namespace battle_testing {

class GameMenuScreen {
public:
    GameMenuScreen();

    /// An island record: the highest unlocked level and the best times of the levels.
    void record(int island, int level_passed, const std::vector<int>& times);
    /// Words the learner has met, so that a battle has words to ask.
    void learnWords(int count);
    /// Owns one of each card.
    static void ownCards(const std::vector<int>& cards);

    /// Opens the menu of island id, coming back from prevPage; returns once its start-up
    /// delays and the pass feedback decision have run.
    Page_GameMenu* open(int island, const std::string& prevPage = "index");

    /// Opens the card-draw page with cards to draw; returns once it has started and drawn.
    Page_GetCard* openGetCard(int cards);

    /// How many times a stand-in page was built.
    int built(const std::string& resource) const;
    std::string setting(const std::string& key) const;

    data_testing::DataFixture f;
    TheGameData* data = nullptr;
    engine::Object* canvas = nullptr;
    engine::Handle<Page_GameMenu> page;

private:
    std::shared_ptr<std::map<std::string, int>> builds_;
};

/// Shown in the hierarchy.
bool shown(const engine::Object* o);
template <class T>
bool shown(const engine::Handle<T>& part) {
    if constexpr (std::is_same_v<T, engine::Object>) {
        return shown(part.get());
    } else {
        return part && shown(&part->object());
    }
}

/// Set to show, whether or not its step is shown now.
template <class T>
bool on(const engine::Handle<T>& part) {
    if constexpr (std::is_same_v<T, engine::Object>) {
        return part && part->activeSelf();
    } else {
        return part && part->object().activeSelf();
    }
}

}  // namespace battle_testing
