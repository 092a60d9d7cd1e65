/*
 * Tells the learner's lists from ordinary books by exact id and maps event score types to Chinese
 * names by comparing text, with an empty string for an unknown type.
 */
#include "data/Constants.hpp"

bool Constants::IsSpecialBook(int book_id) {
    return IsCollectedBook(book_id) || book_id == Book_Wrong || book_id == Book_Suggestion;
}

bool Constants::IsCollectedBook(int book_id) {
    return book_id == Book_Blue || book_id == Book_Red || book_id == Book_Green;
}

std::string Constants::GetEventTypeName(std::string_view type) {
    if (type == EventType_correct_num) {
        return "答對數";
    }
    if (type == EventType_star_num) {
        return "星星數";
    }
    if (type == EventType_total_defeats) {
        return "波奇數";
    }
    return "";
}
