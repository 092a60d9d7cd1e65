#pragma once
// The battle's data service: the fixed tables of every battle level (enemy waves, weather, tower
// distance, clock outline and shadow tints), the learner's battle selections, mirrored from the
// User table at start, the card helpers, and the words of the next battle.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Data_EnglishContent.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"

class TheGameData : public engine::Component {
public:
    /// One spawn per row: column 0 the enemy code, column 1 the seconds since the previous row.
    using EnemyRows = std::vector<std::vector<int>>;

    static constexpr int TotalSoldier = 5;
    static constexpr int TotalWeapon = 5;  // super powers
    static constexpr float DefaultTowerDistance = 15;

    TheGameData();

    /// The one instance, set when it is created.
    static inline engine::Handle<TheGameData> me;

    std::map<int, engine::Color> ShadowColorDictionary;
    std::map<int, engine::Color> TimeTextBorderColorDictionary;
    std::map<std::string, EnemyRows, std::less<>> EnemyDictionary_Loop;
    std::map<std::string, EnemyRows, std::less<>> EnemyDictionary_One;
    std::map<std::string, float, std::less<>> TowerPositionDictionary;
    std::map<std::string, int, std::less<>> WeatherDictionary;

    std::array<bool, TotalSoldier> Array_SelectedSoldier{};
    std::array<bool, TotalSoldier> Array_UnlockedSoldier{};
    std::array<bool, TotalWeapon> Array_UnlockedWeapon{};
    int Selected_SuperPower = 0;
    int Selected_Card = -1;  // card id 0 to 11, -1 for none

    /// The words of the next battle, by id and in the order the content service gave them.
    WordDict AllQuestionAnswerDict;
    WordList QuestionAnswerList;

    /// Each replaces its flags with those of a stored list of "1"/"0" joined by ",".
    void InitSelectedSoldier(std::string_view _selectedSoldier);
    void InitUnlockedSoldier(std::string_view _val);
    void InitUnlockedWeapon(std::string_view _val);

    /// Unlock a hero or super power (0 to 4) and store the flags at once.
    void UnlockSoldier(int _idx);
    void UnlockWeapon(int _idx);
    /// Stores the chosen heroes, super power and card.
    void SaveSelectedData();

    /// The level's looping rows; nothing when neither the island's nor the level's key exists.
    std::optional<EnemyRows> GetEnemyArray_loop(int id, int course) const;
    /// The level's one-pass rows; an empty table when neither key exists.
    EnemyRows GetEnemyArray_one(int id, int course) const;
    int GetWeather(int id, int course) const;
    /// The towers' distance from the centre; also sets the battle camera's horizontal boundary.
    float ChangeBoundry(int id, int course) const;
    engine::Color GetTimeTextBorderColor(int id) const;

    /// (card type, card level) of the chosen card; (-1, 0) for none.
    std::pair<int, int> GetCardData() const;
    /// Moves the chosen card to the first owned card id from it upward, or to none.
    void CheckCard();
    bool HasCard() const;
    /// The leading run of unlocked super powers.
    int NumOfSP() const;

    /// The table key of an island's level ("3_10") and of the level alone ("10").
    static std::string LevelKey(int id, int course);
    static std::string CommonKey(int course);
};
