#pragma once
// The courses of the offered word books, drawn from the word entries by level.

#include <string>
#include <vector>

#include "resources/tools/WordList.hpp"

namespace content {

struct Course {
    int bookId = 0;
    int course = 0;     // 1-based
    std::string words;  // word ids joined with ","
};

/// One offered book: its id, number of courses and where its words come from.
struct Book {
    int id = 0;
    int courses = 0;
    int minLevel = 0;  // words of these levels; unused for the phrase book
    int maxLevel = 0;
    bool phrases = false;
};

/// The books of the hub's book list, in id order.
const std::vector<Book>& offeredBooks();

/// Every course of every offered book, in book and course order. Word ids are 1-based positions
/// in entries. The draw uses a fixed seed, so the same entries always give the same courses.
/// Reports on standard error a book whose levels hold too few words, which then borrows more.
std::vector<Course> buildCourses(const std::vector<WordEntry>& entries);

}  // namespace content
