/*
 * Turns one ranking of a parsed reply into rows appended to the caller's list, working out each
 * row's place as it goes. The file-local helpers turn absent values into null, empty text or 0, so
 * Read can chain them without checks of its own. A place comes from comparing a row with the one
 * placed before it, so the rows must arrive best first; nothing here sorts them.
 */
#include "rewards/RankListReading.hpp"

#include <cstddef>
#include <optional>
#include <string>

namespace {

using Json = JsonText::Json;

/// Entry i of the array under key, or null when the reply has no such array or it is shorter.
const Json* entry(const Json& reply, std::string_view key, int i) {
    const Json* array = JsonText::member(reply, key);
    if (array == nullptr || !array->is_array() || i < 0 ||
        static_cast<std::size_t>(i) >= array->size()) {
        return nullptr;
    }
    return &(*array)[static_cast<std::size_t>(i)];
}

std::string textOf(const Json* value) {
    return value == nullptr ? std::string() : JsonText::toText(*value);
}

int intOf(const Json* value) {
    return value == nullptr ? 0 : JsonText::toInt(*value, 0);
}

// Gives nothing instead of 0 for an unusable number, because 0 is a value a row can really have
// and would be placed.
std::optional<int> rowValue(const Json& row) {
    const Json* num = JsonText::member(row, "num");
    if (num == nullptr || !JsonText::toInteger(*num)) {
        return std::nullopt;
    }
    return JsonText::toInt(*num);
}

bool readRewarded(const Json& reply) {
    const Json* value = JsonText::member(reply, "is_rewarded");
    if (value == nullptr || value->is_null() ||
        (value->is_string() && value->get_ref<const std::string&>().empty())) {
        return false;
    }
    return JsonText::toBool(*value).value_or(false);
}

}  // namespace

RankListReading::Result RankListReading::Read(const Json& reply, std::string_view key, int idx,
                                              std::vector<Data_Rank>& list) {
    const std::string myId = textOf(entry(reply, "me", 0));
    std::optional<int> myIndex;
    const Json* rows = JsonText::member(reply, key);
    if (rows != nullptr && rows->is_array()) {
        int placed = 0;  // rows placed so far
        for (const Json& row : *rows) {
            const auto num = row.is_object() ? rowValue(row) : std::nullopt;
            if (!num) {
                continue;
            }
            const bool isMe = !myId.empty() && textOf(JsonText::member(row, "dbid")) == myId;
            // The test on placed also keeps back() from being read on an empty list. With 50, 40,
            // 40, 30 the third row copies place 2, and the fourth takes placed + 1 = 4.
            const bool lower = placed == 0 || *num < list.back().num;
            // The list may already hold rows of other readings: only this ranking's are compared.
            const int rank = lower ? placed + 1 : list.back().rank;
            list.emplace_back(rank, textOf(JsonText::member(row, "name")), *num, isMe);
            ++placed;
            if (isMe) {
                // Counts from the start of the whole list: with 5 rows already there, this
                // ranking's second row gives 6.
                myIndex = static_cast<int>(list.size()) - 1;
            }
        }
    }
    if (!myIndex) {
        list.emplace_back(intOf(entry(reply, "me", idx)), textOf(entry(reply, "profile", 0)),
                          intOf(entry(reply, "profile", idx)), true);
        myIndex = static_cast<int>(list.size()) - 1;
    }
    return {*myIndex, readRewarded(reply)};
}
