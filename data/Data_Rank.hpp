#pragma once
// One row of an event or global ranking.

#include <string>

class Data_Rank {
public:
    Data_Rank(int rank, std::string name, int num, bool is_me);

    int rank;  // 1-based; equal scores share a place
    std::string name;
    int num;  // the score
    bool is_me;

    /// The reward of the event on show was already collected.
    static inline bool is_rewarded = false;
};
