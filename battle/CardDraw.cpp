/*
 * Draws card ids in two steps, types first and then a level for each.
 */
#include "battle/CardDraw.hpp"

#include <algorithm>

#include "data/ObjectInSceenInfo.hpp"

std::vector<int> CardDraw::DrawTypes(int n) {
    std::vector<int> pool;
    // For n = 2 the pool is 0, 1, 2, 3, 0, 1, 2, 3, so both cards may share a type. A negative n
    // leaves it empty.
    for (int i = 0; i < Types * std::max(n, 0); ++i) {
        pool.push_back(i % Types);
    }
    ObjectInSceenInfo::ShuffleArray(pool);
    return ObjectInSceenInfo::SliceMe(pool, n);
}

int CardDraw::DrawCard(int lv1, int lv2, int lv3) {
    std::vector<int> pool(Level1Entries, lv1);
    pool.insert(pool.end(), Level2Entries, lv2);
    pool.insert(pool.end(), Level3Entries, lv3);
    ObjectInSceenInfo::ShuffleArray(pool);
    // One entry of 20 gives 75%, 20% and 5%.
    return pool.front();
}

std::vector<int> CardDraw::Draw(int n) {
    std::vector<int> cards;
    for (int type : DrawTypes(n)) {
        // Type 2 starts at id 6, so its levels are 6, 7 and 8.
        const int first = type * LevelsPerType;
        cards.push_back(DrawCard(first, first + 1, first + 2));
    }
    return cards;
}
