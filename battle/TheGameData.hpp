#pragma once
// The battle's data service: the learner's battle selections, mirrored from the User table at
// start, and the words of the next battle.

#include <array>
#include <string_view>

#include "data/Data_EnglishContent.hpp"
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

class TheGameData : public engine::Component {
public:
    static constexpr int TotalSoldier = 5;
    static constexpr int TotalWeapon = 5;  // super powers

    TheGameData();

    /// The one instance, set when it is created.
    static inline engine::Handle<TheGameData> me;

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
};
