/*
 * Fills one ranking row, moving the name into place.
 */
#include "data/Data_Rank.hpp"

#include <utility>

Data_Rank::Data_Rank(int rank_, std::string name_, int num_, bool is_me_)
    : rank(rank_), name(std::move(name_)), num(num_), is_me(is_me_) {}
