#include "battle/TheGameData.hpp"

namespace {

// Flag i is on only when part i of the text is exactly "1"; missing or extra parts are off.
template <size_t N>
std::array<bool, N> parseFlags(std::string_view text) {
    std::array<bool, N> flags{};
    size_t part = 0;
    size_t start = 0;
    while (part < flags.size()) {
        const size_t cut = text.find(',', start);
        flags[part++] =
            text.substr(start, cut == std::string_view::npos ? cut : cut - start) == "1";
        if (cut == std::string_view::npos) {
            break;
        }
        start = cut + 1;
    }
    return flags;
}

}  // namespace

TheGameData::TheGameData() {
    me = this;
}

void TheGameData::InitSelectedSoldier(std::string_view _selectedSoldier) {
    Array_SelectedSoldier = parseFlags<TotalSoldier>(_selectedSoldier);
}

void TheGameData::InitUnlockedSoldier(std::string_view _val) {
    Array_UnlockedSoldier = parseFlags<TotalSoldier>(_val);
}

void TheGameData::InitUnlockedWeapon(std::string_view _val) {
    Array_UnlockedWeapon = parseFlags<TotalWeapon>(_val);
}
