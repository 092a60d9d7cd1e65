#pragma once
// The reading of one ranking of an event-server reply into rows: the rows under a key, best
// first, equal values sharing a place (50, 40, 40, 30 are placed 1, 2, 2, 4), the learner's rows
// marked, and the learner added last when the ranking does not list them.
//
// Replies come from outside, so every shape is taken as it comes: a missing or short "profile"
// or "me" reads as empty, a row that is no object or has no number under "num" is left out (it
// cannot be placed), and a row without "dbid" or "name" reads them as empty. A learner whose id
// is unknown is never matched, so rows without an id are not taken for the learner's.

#include <string_view>
#include <vector>

#include "data/Data_Rank.hpp"
#include "data/JsonText.hpp"

class RankListReading {
public:
    struct Result {
        /// Index in the list of the learner's row: the last one listed, or the one added.
        int myIndex = 0;
        /// The reply's "is_rewarded" as a switch; false when absent or empty.
        bool isRewarded = false;
    };

    /// Appends the rows of reply[key] to list. idx picks the learner's entries of "me" (place)
    /// and "profile" (value) for this ranking.
    static Result Read(const JsonText::Json& reply, std::string_view key, int idx,
                       std::vector<Data_Rank>& list);
};
