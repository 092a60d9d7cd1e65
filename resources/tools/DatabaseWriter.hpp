#pragma once
// Writes the two shipped SQLite files: the word content and the learner's template.

#include <filesystem>
#include <string>
#include <vector>

#include "resources/tools/CourseBuilder.hpp"
#include "resources/tools/WordList.hpp"

namespace content {

/// Writes content.db anew at path: one EnglishContent row per entry (ids from 1 in entry order)
/// and one EnglishBookContent row per course. Throws std::runtime_error on an SQLite failure.
void writeContentDatabase(const std::filesystem::path& path, const std::vector<WordEntry>& entries,
                          const std::vector<Course>& courses);

/// Writes a database anew at path by running the SQL script (the user.db template).
void writeScriptDatabase(const std::filesystem::path& path, const std::string& script);

}  // namespace content
