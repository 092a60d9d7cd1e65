#pragma once
// The draw of battle cards, all at once before any is shown: the types come without replacement
// from a pool holding each type as many times as cards are drawn, then each card's level from a
// pool weighted 15, 4 and 1 for levels 1, 2 and 3, both shuffled on the play random source.

#include <vector>

class CardDraw {
public:
    static constexpr int Types = 4;
    static constexpr int LevelsPerType = 3;
    /// The level pool: this many of the level-1 id, then of level 2, then of level 3.
    static constexpr int Level1Entries = 15;
    static constexpr int Level2Entries = 4;
    static constexpr int Level3Entries = 1;

    /// n types, drawn from n copies of each type (0, 1, 2, 3, 0, 1, ...) shuffled.
    static std::vector<int> DrawTypes(int n);
    /// One of the three ids, from the shuffled level pool's first entry.
    static int DrawCard(int lv1, int lv2, int lv3);
    /// n card ids in draw order: the types, then each type's level.
    static std::vector<int> Draw(int n);
};
