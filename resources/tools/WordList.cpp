/*
 * Turns word list files into checked entries, stopping with a ContentError at the first fault.
 * readWordLists walks the files in name order, cuts them into lines and gives those with content
 * to a LineReader, which splits them at tabs, checks the fields and derives the audio name. The
 * map of words seen spans all files, so a repeat is caught across lists as well as within one.
 */
#include "resources/tools/WordList.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>

namespace content {
namespace {

constexpr std::size_t kFieldCount = 8;
constexpr std::size_t kMinDistractors = 3;
constexpr int kMinLevel = 1;
constexpr int kMaxLevel = 5;
constexpr std::string_view kPhrasePart = "phr.";
constexpr std::array<std::string_view, 10> kParts = {"n.",    "v.",    "adj.", "adv.", "prep.",
                                                     "conj.", "pron.", "art.", "int.", "phr."};

// Returns a view into text, so it must not outlive that text. Stripping the carriage return lets
// files with Windows line ends pass, as lines are cut at the newline alone.
std::string_view trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

class LineReader {
public:
    LineReader(std::string file, int line) : where_(std::move(file) + ":" + std::to_string(line)) {}

    [[noreturn]] void fail(const std::string& message) const {
        throw ContentError(where_ + ": error: " + message);
    }

    WordEntry parse(std::string_view line) const {
        std::vector<std::string_view> fields;
        std::size_t start = 0;
        while (true) {
            const auto tab = line.find('\t', start);
            // At the last field tab is npos; the count is then huge and substr stops at the line's
            // end. Empty fields are kept, so later columns do not shift.
            fields.push_back(trim(line.substr(start, tab - start)));
            if (tab == std::string_view::npos) {
                break;
            }
            start = tab + 1;
        }
        if (fields.size() != kFieldCount) {
            fail("expected " + std::to_string(kFieldCount) + " tab-separated fields, found " +
                 std::to_string(fields.size()));
        }

        WordEntry entry;
        entry.word = required(fields[0], "word");
        entry.level = level(required(fields[1], "level"));
        entry.parts = required(fields[3], "parts");
        // Comes before the phonetic check, which needs to know whether the entry is a phrase.
        entry.phrase = checkParts(entry.parts);
        entry.phonetic = fields[2];
        if (entry.phonetic.empty() && !entry.phrase) {
            fail("empty phonetic (only a phrase may leave it empty)");
        }
        entry.meanings = required(fields[4], "meanings");
        entry.sentence = required(fields[5], "sentence");
        entry.sentenceZh = required(fields[6], "sentence_zh");
        entry.distractors = required(fields[7], "distractors");
        checkDistractors(entry);
        entry.audio = audioName(entry.word);
        return entry;
    }

private:
    std::string required(std::string_view field, std::string_view name) const {
        if (field.empty()) {
            fail("empty " + std::string(name));
        }
        return std::string(field);
    }

    int level(const std::string& text) const {
        // The length test comes first, so text[0] exists and "10" or "+3" is refused. "3" passes
        // and yields 3 by subtracting '0'.
        if (text.size() != 1 || text[0] < '0' + kMinLevel || text[0] > '0' + kMaxLevel) {
            fail("level \"" + text + "\" is not a whole number from " + std::to_string(kMinLevel) +
                 " to " + std::to_string(kMaxLevel));
        }
        return text[0] - '0';
    }

    // Returns whether the entry is a phrase.
    bool checkParts(const std::string& parts) const {
        bool phrase = false;
        for (const auto& part : splitList(parts, "/")) {
            // Names must match with their dots: "n./v." is two known parts and no phrase,
            // "n./phr." is a phrase, and "n" fails.
            if (std::find(kParts.begin(), kParts.end(), part) == kParts.end()) {
                fail("unknown part of speech \"" + part + "\"");
            }
            phrase = phrase || part == kPhrasePart;
        }
        return phrase;
    }

    void checkDistractors(const WordEntry& entry) const {
        const auto distractors = splitList(entry.distractors, ",");
        if (distractors.size() < kMinDistractors) {
            fail("only " + std::to_string(distractors.size()) + " distractors, at least " +
                 std::to_string(kMinDistractors) + " needed");
        }
        // Meanings may be parted by commas or semicolons: "big, large; great" gives three. A
        // distractor equal to one of them would be a second right answer.
        const auto meanings = splitList(entry.meanings, ",;");
        for (const auto& distractor : distractors) {
            if (std::find(meanings.begin(), meanings.end(), distractor) != meanings.end()) {
                fail("distractor \"" + distractor + "\" is also a meaning of \"" + entry.word +
                     "\"");
            }
        }
    }

    std::string where_;
};

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ContentError(file.string() + ": error: cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::vector<WordEntry> readWordLists(std::vector<std::filesystem::path> files) {
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename() < b.filename(); });

    std::vector<WordEntry> entries;
    std::map<std::string, std::string> firstSeen;  // word -> where it first stands
    for (const auto& file : files) {
        const std::string text = readFile(file);
        std::string_view rest = text;
        // A UTF-8 byte order mark would otherwise stick to the first word, or hide the # of a
        // comment on the first line.
        if (rest.starts_with("\xEF\xBB\xBF")) {
            rest.remove_prefix(3);
        }
        int lineNumber = 0;
        while (!rest.empty()) {
            // Counted before blank and comment lines are skipped, so error positions match what an
            // editor shows.
            ++lineNumber;
            const auto newline = rest.find('\n');
            const std::string_view line = rest.substr(0, newline);
            rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
            // The # has to be the first character; after leading spaces the line is read as an
            // entry.
            if (trim(line).empty() || line.starts_with('#')) {
                continue;
            }
            const LineReader reader(file.string(), lineNumber);
            WordEntry entry = reader.parse(line);
            // emplace leaves an existing entry alone, so seen leads to the place where the word
            // first stood. Words compare exactly, so a different case makes a different word.
            const auto [seen, added] =
                firstSeen.emplace(entry.word, file.string() + ":" + std::to_string(lineNumber));
            if (!added) {
                reader.fail("\"" + entry.word + "\" is already listed at " + seen->second);
            }
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

// "Ice-cream" becomes ice_cream and "don't" becomes don_t. Bytes outside ASCII count as other
// characters, so an "é" of two UTF-8 bytes gives one underscore.
std::string audioName(std::string_view word) {
    std::string name;
    bool inRun = false;
    for (const char c : word) {
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if ((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9')) {
            name.push_back(lower);
            inRun = false;
        } else if (!inRun) {
            name.push_back('_');
            inRun = true;
        }
    }
    return name;
}

std::vector<std::string> splitList(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // start can equal the size after a trailing separator; that last part is empty and dropped.
    // "a, b;;c" split at ",;" gives a, b and c.
    while (start <= text.size()) {
        const auto end = text.find_first_of(separators, start);
        const auto part = trim(text.substr(start, end - start));
        if (!part.empty()) {
            parts.emplace_back(part);
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return parts;
}

}  // namespace content
