/*
 * Answers level queries with one two-step key search, the island's own key first and then the
 * level's, and each getter picks its own result when both miss. The learner's choices live in flag
 * arrays that arrive as comma-joined text and leave through DataBaseScript in the same form. An
 * unlock stores the whole array, so the stored flags have to be read in first or they are
 * overwritten with "0". ChangeBoundry is the one lookup with a side effect, on the battle camera.
 */
#include "battle/TheGameData.hpp"

#include <algorithm>
#include <string>

#include "battle/Page_GameMenu.hpp"
#include "data/Constants.hpp"
#include "data/DataBaseScript.hpp"
#include "data/GameManager.hpp"
#include "data/ObjectInSceenInfo.hpp"
#include "engine/Platform.hpp"
#include "screens/BattleCamera.hpp"

namespace {

// Flag i is on only when part i of the text is exactly "1"; missing or extra parts are off.
template <size_t N>
std::array<bool, N> parseFlags(std::string_view text) {
    // Starts all off, so leaving the loop early leaves the missing parts off.
    std::array<bool, N> flags{};
    size_t part = 0;
    size_t start = 0;
    while (part < flags.size()) {
        const size_t cut = text.find(',', start);
        // Without a further comma the count is npos and the part runs to the end of the text. A
        // trailing comma makes start equal to the size, which substr accepts and returns as an
        // empty part, so that flag is off.
        flags[part++] =
            text.substr(start, cut == std::string_view::npos ? cut : cut - start) == "1";
        if (cut == std::string_view::npos) {
            break;
        }
        start = cut + 1;
    }
    return flags;
}

// The inverse of parseFlags: on, off, on, off, off becomes "1,0,1,0,0". It writes N parts whatever
// the flags are, so the stored text keeps its length.
template <size_t N>
std::string joinFlags(const std::array<bool, N>& flags) {
    std::string text;
    for (size_t i = 0; i < N; ++i) {
        text += i == 0 ? "" : ",";
        text += flags[i] ? "1" : "0";
    }
    return text;
}

// The island's entry wins over the level's common one, also when it is empty.
template <class Table>
const typename Table::mapped_type* lookUp(const Table& table, int id, int course) {
    // The result points into the table, so the callers copy the value out instead of handing the
    // pointer on.
    if (auto it = table.find(TheGameData::LevelKey(id, course)); it != table.end()) {
        return &it->second;
    }
    if (auto it = table.find(TheGameData::CommonKey(course)); it != table.end()) {
        return &it->second;
    }
    return nullptr;
}

// The cast comes before the division because integer division would turn every channel below 255
// into 0. 51 becomes 0.2.
constexpr engine::Color rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            1};
}

constexpr engine::Color DefaultClockOutline = rgb(17, 210, 219);

// The battle camera's horizontal limits around the towers, by device class.
struct Boundary {
    float left;
    float right;
};

// Adds a margin per device to the tower distance. Portrait uses the same margin on both sides,
// landscape a larger one on the right: distance 15 on iPhoneX gives 27 and 27 in portrait, 31 and
// 45 in landscape.
std::optional<Boundary> boundaryFor(float distance, bool portrait, int device) {
    switch (device) {
        case ObjectInSceenInfo::iPhoneX:
            return portrait ? Boundary{distance + 12, distance + 12}
                            : Boundary{distance + 16, distance + 30};
        case ObjectInSceenInfo::iPhoneTall:
            return portrait ? Boundary{distance + 13.5f, distance + 13.5f}
                            : Boundary{distance + 13, distance + 26};
        case ObjectInSceenInfo::iPad:
            return portrait ? Boundary{distance + 16.25f, distance + 16.25f}
                            : Boundary{distance + 11, distance + 21};
        default:
            // No limits for other devices, so ChangeBoundry leaves the camera's boundary as it
            // was.
            return std::nullopt;
    }
}

}  // namespace

TheGameData::TheGameData() {
    me = this;

    // The row number is the island id, so a row inserted in the middle shifts the colours of every
    // later island.
    const std::array<std::array<int, 3>, 15> shadows{{{248, 202, 157},
                                                      {248, 202, 157},
                                                      {214, 239, 241},
                                                      {46, 69, 76},
                                                      {229, 110, 89},
                                                      {182, 171, 206},
                                                      {214, 239, 241},
                                                      {102, 178, 163},
                                                      {248, 202, 157},
                                                      {229, 110, 89},
                                                      {206, 89, 103},
                                                      {206, 89, 103},
                                                      {182, 171, 206},
                                                      {214, 239, 241},
                                                      {182, 171, 206}}};
    const std::array<std::array<int, 3>, 15> outlines{{{16, 179, 190},
                                                       {182, 171, 206},
                                                       {141, 223, 236},
                                                       {212, 160, 123},
                                                       {14, 163, 151},
                                                       {215, 45, 65},
                                                       {141, 223, 236},
                                                       {14, 35, 79},
                                                       {212, 160, 123},
                                                       {229, 110, 89},
                                                       {172, 180, 191},
                                                       {172, 180, 191},
                                                       {228, 79, 70},
                                                       {24, 91, 137},
                                                       {228, 79, 70}}};
    // The bound has to match the row count of both arrays. An island without a row gets no map
    // entry, and its clock outline falls back to DefaultClockOutline.
    for (int island = 0; island < 15; ++island) {
        const auto& s = shadows[static_cast<size_t>(island)];
        const auto& o = outlines[static_cast<size_t>(island)];
        ShadowColorDictionary[island] = rgb(s[0], s[1], s[2]);
        TimeTextBorderColorDictionary[island] = rgb(o[0], o[1], o[2]);
    }

    // The delays add up along a table: level "1" brings code 9 at 7 and 14 seconds, 3 at 22, 10 at
    // 30 and 4 at 38. Level 10 on island 1 uses "1_10", while island 3 has no key of its own here
    // and uses "10".
    EnemyDictionary_Loop = {
        {"1", {{9, 7}, {9, 7}, {3, 8}, {10, 8}, {4, 8}}},
        {"2", {{4, 7}, {3, 10}, {9, 2}, {9, 2}, {10, 6}, {9, 3}, {4, 10}, {3, 9}, {10, 4}}},
        {"3", {{25, 9}, {3, 9}, {0, 11}, {3, 8}, {9, 2}, {10, 8}, {9, 2}}},
        {"4", {{25, 8}, {3, 3}, {0, 12}, {9, 8}, {6, 9}, {9, 3}}},
        {"5", {{9, 1}, {9, 2}, {31, 10}, {25, 10}, {9, 3}, {25, 12}, {25, 10}}},
        {"6", {{6, 10}, {28, 12}, {25, 12}, {9, 10}}},
        {"7", {{12, 12}, {28, 10}, {0, 10}, {31, 8}}},
        {"8", {{3, 2}, {9, 3}, {9, 2}, {31, 8}, {13, 11}, {22, 11}, {9, 2}, {9, 2}, {25, 10}}},
        {"9",
         {{0, 7},
          {22, 10},
          {3, 8},
          {22, 10},
          {13, 10},
          {25, 10},
          {31, 10},
          {10, 5},
          {10, 2},
          {10, 2}}},
        {"10", {{9, 2}, {3, 8}, {0, 10}, {6, 12}}},
        {"0_1", {{9, 10}, {9, 12}, {10, 12}, {9, 15}, {3, 15}}},
        {"0_2", {{3, 10}, {9, 10}, {10, 12}, {3, 12}}},
        {"0_3", {{3, 10}, {3, 10}, {10, 12}, {3, 10}, {9, 12}, {9, 2}}},
        {"0_4", {{3, 8}, {9, 10}, {10, 2}, {9, 2}, {10, 12}, {3, 10}, {9, 12}}},
        {"0_5", {{6, 10}, {3, 10}, {9, 2}, {10, 12}, {3, 10}}},
        {"0_6", {{0, 8}, {6, 10}, {10, 10}, {11, 11}, {3, 2}, {4, 10}, {10, 10}}},
        {"0_7", {{3, 15}, {9, 15}, {10, 15}, {6, 15}, {0, 18}, {11, 10}}},
        {"1_10", {{3, 15}, {9, 10}, {10, 12}, {0, 12}}},
        {"2_10", {{3, 15}, {9, 10}, {10, 12}, {0, 12}}},
    };
    // The empty "0_3" entry matters: it keeps the shared rows of "3" away from island 0, and
    // removing it would bring them in. There is no plain "10" here, so level 10 on an island
    // without its own key has no one-pass rows. A delay of 0 adds no wait before its row.
    EnemyDictionary_One = {
        {"3", {{4, 65}, {11, 60}}},
        {"4", {{11, 50}, {2, 50}, {11, 100}, {11, 200}}},
        {"5", {{5, 60}, {2, 60}, {11, 70}, {11, 70}}},
        {"6", {{30, 50}, {33, 50}, {11, 60}, {2, 50}}},
        {"7", {{27, 50}, {11, 50}, {11, 5}, {8, 50}, {11, 200}}},
        {"8", {{2, 50}, {11, 50}, {13, 50}, {11, 60}}},
        {"9", {{14, 50}, {33, 50}, {2, 50}, {14, 40}}},
        {"0_1", {}},
        {"0_2", {}},
        {"0_3", {}},
        {"0_4", {{5, 65}, {5, 65}, {5, 65}}},
        {"0_5", {{5, 55}, {1, 60}}},
        {"0_6", {{1, 65}, {5, 60}, {5, 60}}},
        {"0_7", {{20, 0}, {5, 150}, {5, 150}}},
        {"1_10", {{20, 0}, {5, 50}, {2, 60}}},
        {"2_10", {{20, 0}, {5, 50}, {2, 60}}},
        {"3_10", {{20, 0}, {5, 500}, {2, 60}}},
        {"4_10", {{20, 0}, {5, 50}, {2, 60}}},
        {"5_10", {{20, 0}, {5, 50}, {2, 60}}},
        {"6_10", {{20, 0}, {5, 50}, {2, 60}}},
        {"7_10", {{20, 0}, {5, 50}, {2, 60}}},
    };
    // Only levels 2, 3 and 8 differ from DefaultTowerDistance. An exception for one island would
    // need a key of the "3_2" form.
    TowerPositionDictionary = {{"1", 15}, {"2", 10}, {"3", 12}, {"4", 15}, {"5", 15},
                               {"6", 15}, {"7", 15}, {"8", 8},  {"9", 15}, {"10", 15}};
    // "2" covers level 2 on every island without its own key. An island entry of 0 would switch
    // that off, since GetWeather also returns 0 for a level with no entry.
    WeatherDictionary = {{"2", 1},   {"0_3", 4}, {"0_4", 3}, {"1_2", 1}, {"1_5", 4},
                         {"3_1", 4}, {"3_2", 1}, {"3_9", 4}, {"4_3", 4}, {"4_5", 1}};
}

// The whole array is replaced, so a text with too few parts also switches off flags that were on.
void TheGameData::InitSelectedSoldier(std::string_view _selectedSoldier) {
    Array_SelectedSoldier = parseFlags<TotalSoldier>(_selectedSoldier);
}

void TheGameData::InitUnlockedSoldier(std::string_view _val) {
    Array_UnlockedSoldier = parseFlags<TotalSoldier>(_val);
}

void TheGameData::InitUnlockedWeapon(std::string_view _val) {
    Array_UnlockedWeapon = parseFlags<TotalWeapon>(_val);
}

void TheGameData::UnlockSoldier(int _idx) {
    if (_idx < 0 || _idx >= TotalSoldier) {
        return;
    }
    // Set before the database check, so the menu page's index and the flag in memory change even
    // when nothing can be stored. Unlocking a hero twice only repeats the same flag and the save.
    Page_GameMenu::unlock_hero_index = _idx;
    Array_UnlockedSoldier[static_cast<size_t>(_idx)] = true;
    if (DataBaseScript::me) {
        DataBaseScript::me->SaveUserValue("unlockedSoldier", joinFlags(Array_UnlockedSoldier));
    }
}

void TheGameData::UnlockWeapon(int _idx) {
    if (_idx < 0 || _idx >= TotalWeapon) {
        return;
    }
    Page_GameMenu::unlock_weapon_index = _idx;
    // Unlocking a power beyond a locked one stores its flag but does not raise NumOfSP, which
    // stops at the first gap.
    Array_UnlockedWeapon[static_cast<size_t>(_idx)] = true;
    if (DataBaseScript::me) {
        DataBaseScript::me->SaveUserValue("unlockedWeapon", joinFlags(Array_UnlockedWeapon));
    }
}

void TheGameData::SaveSelectedData() {
    if (!DataBaseScript::me) {
        return;
    }
    // Written in the form InitSelectedSoldier reads back. No chosen card is stored as "-1".
    DataBaseScript::me->SaveUserValue("selectedSoldier", joinFlags(Array_SelectedSoldier));
    DataBaseScript::me->SaveUserValue("selectedSuperPower", std::to_string(Selected_SuperPower));
    DataBaseScript::me->SaveUserValue("selectedCard", std::to_string(Selected_Card));
}

// The underscore keeps the pairs apart, and the format has to match the keys typed in the
// constructor, or the search silently falls through to the common entry.
std::string TheGameData::LevelKey(int id, int course) {
    return std::to_string(id) + "_" + std::to_string(course);
}

std::string TheGameData::CommonKey(int course) {
    return std::to_string(course);
}

// Returns a copy, so a caller can change its rows without touching the table. A missing level
// stays distinct from a level whose rows are empty, which GetEnemyArray_one does not tell apart.
std::optional<TheGameData::EnemyRows> TheGameData::GetEnemyArray_loop(int id, int course) const {
    if (const auto* rows = lookUp(EnemyDictionary_Loop, id, course)) {
        return *rows;
    }
    return std::nullopt;
}

TheGameData::EnemyRows TheGameData::GetEnemyArray_one(int id, int course) const {
    const auto* rows = lookUp(EnemyDictionary_One, id, course);
    return rows ? *rows : EnemyRows{};
}

int TheGameData::GetWeather(int id, int course) const {
    const auto* weather = lookUp(WeatherDictionary, id, course);
    return weather ? *weather : 0;
}

float TheGameData::ChangeBoundry(int id, int course) const {
    // May be null. The distance is still looked up and returned, and only the camera settings are
    // skipped.
    auto* camera = BattleCamera::me.get();
    if (camera) {
        camera->expertMode = true;
        camera->springBackFactor = 7;
    }
    const auto* found = lookUp(TowerPositionDictionary, id, course);
    const float distance = found ? *found : DefaultTowerDistance;
    // Read at the moment of the call, so a later change of orientation needs another call. Equal
    // width and height count as landscape.
    const bool portrait = engine::Platform::screenWidth() < engine::Platform::screenHeight();
    if (const auto boundary = boundaryFor(distance, portrait, GameManager::TheDevice);
        boundary && camera) {
        camera->ChangeBoundryLeftRight(boundary->left, boundary->right);
    }
    return distance;
}

engine::Color TheGameData::GetTimeTextBorderColor(int id) const {
    const auto it = TimeTextBorderColorDictionary.find(id);
    return it == TimeTextBorderColorDictionary.end() ? DefaultClockOutline : it->second;
}

std::pair<int, int> TheGameData::GetCardData() const {
    // Without this check -1 would give type 0, because integer division rounds toward zero.
    if (Selected_Card < 0 || Selected_Card >= Constants::Total_Cards) {
        return {-1, 0};
    }
    // Three consecutive ids share a type and differ in level: id 0 gives (0, 1) and id 7 gives (2,
    // 2).
    return {Selected_Card / 3, Selected_Card % 3 + 1};
}

void TheGameData::CheckCard() {
    const int chosen = Selected_Card;
    // Cleared first, so a search that finds nothing leaves no card chosen. The search does not
    // wrap: with 5 chosen and only card 2 owned the result is -1, although HasCard is true. With
    // no card chosen it starts at 0. The new choice is stored only by SaveSelectedData.
    Selected_Card = -1;
    for (int card = std::max(chosen, 0); card < Constants::Total_Cards; ++card) {
        if (GameManager::CardCount(card) >= 1) {
            Selected_Card = card;
            return;
        }
    }
}

bool TheGameData::HasCard() const {
    for (int card = 0; card < Constants::Total_Cards; ++card) {
        if (GameManager::CardCount(card) >= 1) {
            return true;
        }
    }
    return false;
}

int TheGameData::NumOfSP() const {
    int count = 0;
    // The range test comes first so that the index never passes the array's end. Flags on, on,
    // off, on, off give 2.
    while (count < TotalWeapon && Array_UnlockedWeapon[static_cast<size_t>(count)]) {
        ++count;
    }
    return count;
}
