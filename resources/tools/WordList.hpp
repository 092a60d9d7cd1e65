#pragma once
// The hand-written word lists (words_*.tsv, see content/FORMAT.md) read into checked entries.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace content {

/// One word or phrase of a list, its fields trimmed.
struct WordEntry {
    std::string word;
    int level = 0;
    std::string phonetic;
    std::string parts;
    std::string meanings;
    std::string sentence;
    std::string sentenceZh;
    std::string distractors;
    std::string audio;
    bool phrase = false;
};

/// A fault in a list, its text "file:line: error: ..." so that editors and build logs point at it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the lists in file-name order, lines in file order, so the same lists always give the
/// same ids. Throws ContentError on a malformed line, a word repeated in any list, or a file that
/// cannot be read.
std::vector<WordEntry> readWordLists(std::vector<std::filesystem::path> files);

/// The clip name of a word: lower case, every run of characters other than a-z and 0-9 made "_".
std::string audioName(std::string_view word);

/// Splits at every one of the separators, trimming the parts and dropping empty ones.
std::vector<std::string> splitList(std::string_view text, std::string_view separators);

}  // namespace content
