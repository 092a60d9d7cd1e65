// Checks the files that the build puts into the package folder: the word content, the learner's
// template and the word-audio archive.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/AssetArchive.hpp"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// An unset variable gives an empty path, which SetUp reports, because a path may not be built from
// a null pointer.
std::filesystem::path packageDir() {
    const char* dir = std::getenv("QUILLMERE_PACKAGE_DIR");
    return dir != nullptr ? dir : "";
}

// A database opened for the length of one test; every query result comes back as text.
class Db {
public:
    explicit Db(const std::filesystem::path& path, bool writable = false) {
        // Neither mode includes the create flag, so a missing file is an error here and not a new,
        // empty database.
        const int flags = writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            // A constructor cannot use the ASSERT macros, since they return a value-less result;
            // the failure is recorded and the test goes on. SQLite normally hands out a handle
            // even when opening fails, so the message can be read from it.
            ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(db_);
        }
    }
    ~Db() { sqlite3_close(db_); }
    // A copy would close the same handle a second time.
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    Rows query(const std::string& sql) const {
        Rows rows;
        sqlite3_stmt* statement = nullptr;
        // A statement that does not compile is recorded as a failure and gives no rows.
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
            return rows;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            auto& row = rows.emplace_back();
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = sqlite3_column_text(statement, i);
                // NULL becomes an empty string, so the checks for non-empty fields catch a NULL as
                // well.
                row.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
            }
        }
        // The statement must be finalized before the destructor runs: sqlite3_close refuses to
        // close a connection that still has one.
        sqlite3_finalize(statement);
        return rows;
    }

    /// The statement's result code, for statements expected to fail.
    int run(const std::string& sql) const {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    }

    // The names come in table order. A table that does not exist gives no rows and therefore an
    // empty list, which then differs from the expected one.
    std::vector<std::string> columns(const std::string& table) const {
        std::vector<std::string> names;
        for (const auto& row : query("PRAGMA table_info(" + table + ")")) {
            names.push_back(row[1]);  // cid, name, type, ...
        }
        return names;
    }

private:
    sqlite3* db_ = nullptr;
};

// Empty parts in the middle are kept, but none is added after a closing separator: "1,,2" gives
// three parts, "1,2," gives two and an empty text none.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

// Entries that are empty or just spaces do not count, so "a, ,b" counts as 2.
std::size_t countNonEmpty(const std::string& list) {
    std::size_t count = 0;
    for (const auto& part : split(list, ',')) {
        count += part.find_first_not_of(' ') != std::string::npos ? 1 : 0;
    }
    return count;
}

// The hub's book list: book id and number of courses.
const std::map<int, int> kBookCourses = {{0, 170}, {1, 45},  {2, 235},  {3, 265},
                                         {4, 320}, {5, 65},  {6, 40},   {7, 45},
                                         {8, 60},  {9, 225}, {10, 220}, {11, 215}};
// The sum of the twelve counts above, so a change to one of them must be made here too.
constexpr int kTotalCourses = 1905;
constexpr int kPhraseBook = 1;
// A lower bound and not the exact number, so words can be added without touching the test.
constexpr std::size_t kMinWords = 400;

class SampleContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion in SetUp skips the test body, so no test goes on to open files at an
        // empty or wrong path.
        ASSERT_FALSE(packageDir().empty()) << "QUILLMERE_PACKAGE_DIR is not set";
        ASSERT_TRUE(std::filesystem::exists(packageDir() / "content.db"));
    }
};

TEST_F(SampleContentTest, ContentTablesHaveTheirColumnsInOrder) {
    const Db content(packageDir() / "content.db");
    // Vectors are compared in order, so swapped columns fail just as a missing one does.
    EXPECT_EQ(content.columns("EnglishContent"),
              (std::vector<std::string>{"id", "word", "phonetic", "parts", "mandarin", "chinese",
                                        "word_sentence", "mandarin_sentence", "chinese_sentence",
                                        "error_mandarin", "error_chinese", "audio"}));
    EXPECT_EQ(content.columns("EnglishBookContent"),
              (std::vector<std::string>{"book_id", "course", "content"}));
}

TEST_F(SampleContentTest, EveryWordCanBeAskedAndHeard) {
    const Db content(packageDir() / "content.db");
    // The order matters: the loop expects the id to be one more than the index, so 1 for the first
    // row.
    const Rows words = content.query(
        "SELECT id, word, mandarin, chinese, error_mandarin, error_chinese, audio "
        "FROM EnglishContent ORDER BY id");
    EXPECT_GE(words.size(), kMinWords);

    std::set<std::string> spellings;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto& row = words[i];
        SCOPED_TRACE("word " + row[0] + " \"" + row[1] + "\"");
        EXPECT_EQ(row[0], std::to_string(i + 1)) << "ids run from 1 without gaps";
        EXPECT_FALSE(row[1].empty());
        // insert() reports false when the spelling is already in the set.
        EXPECT_TRUE(spellings.insert(row[1]).second) << "listed twice";
        EXPECT_FALSE(row[2].empty());
        EXPECT_FALSE(row[3].empty());
        // A choice question shows the meaning beside at least two wrong ones.
        EXPECT_GE(countNonEmpty(row[4]), 2U);
        EXPECT_GE(countNonEmpty(row[5]), 2U);
        EXPECT_FALSE(row[6].empty());
    }
}

TEST_F(SampleContentTest, EveryCourseOfEveryBookHasFiveToTwelveKnownWords) {
    const Db content(packageDir() / "content.db");
    // The ids stay text because the course lists are split into text; an entry with a space before
    // its number would be an unknown id.
    std::set<std::string> ids;
    for (const auto& row : content.query("SELECT id FROM EnglishContent")) {
        ids.insert(row[0]);
    }
    const Rows courses = content.query("SELECT book_id, course, content FROM EnglishBookContent");
    EXPECT_EQ(courses.size(), static_cast<std::size_t>(kTotalCourses));

    std::map<int, std::set<int>> seen;  // book -> its course numbers
    for (const auto& row : courses) {
        SCOPED_TRACE("book " + row[0] + " course " + row[1] + ": " + row[2]);
        const int book = std::stoi(row[0]);
        EXPECT_TRUE(kBookCourses.contains(book)) << "no such book";
        // The set of a book is created on first use, and a course number that is already in it
        // fails here.
        EXPECT_TRUE(seen[book].insert(std::stoi(row[1])).second) << "course listed twice";

        const auto words = split(row[2], ',');
        EXPECT_GE(words.size(), 5U);
        EXPECT_LE(words.size(), 12U);
        for (const auto& id : words) {
            EXPECT_TRUE(ids.contains(id)) << "unknown word id \"" << id << "\"";
        }
    }
    for (const auto& [book, count] : kBookCourses) {
        // As many distinct course numbers as courses, from 1 to the count: every course is there.
        const auto& numbers = seen[book];
        EXPECT_EQ(numbers.size(), static_cast<std::size_t>(count)) << "book " << book;
        // The empty test comes first because begin() and rbegin() may not be read on an empty set.
        // For book 1, 45 distinct numbers with 1 as the lowest and 45 as the highest leave no room
        // for a gap.
        EXPECT_TRUE(!numbers.empty() && *numbers.begin() == 1 && *numbers.rbegin() == count)
            << "book " << book;
    }
}

TEST_F(SampleContentTest, PhraseBookTeachesPhrases) {
    const Db content(packageDir() / "content.db");
    std::map<std::string, std::string> parts;  // id -> part of speech
    for (const auto& row : content.query("SELECT id, parts FROM EnglishContent")) {
        parts[row[0]] = row[1];
    }
    const Rows courses = content.query("SELECT content FROM EnglishBookContent WHERE book_id = " +
                                       std::to_string(kPhraseBook));
    // Without rows the loop below would have nothing to check and the test would pass.
    ASSERT_FALSE(courses.empty());
    for (const auto& row : courses) {
        for (const auto& id : split(row[0], ',')) {
            // For an unknown id, parts[id] creates an empty text, which lacks the mark and so
            // fails as well.
            EXPECT_NE(parts[id].find("phr."), std::string::npos) << "word " << id;
        }
    }
}

// The columns of each record table in their order, with the id first. The insert test below builds
// its rows from the number of names.
const std::map<std::string, std::vector<std::string>> kUserTables = {
    {"User", {"key", "value"}},
    {"MissionRecord",
     {"id", "get_date", "last_do_date", "last_do_num", "last_acc_date", "last_acc_num"}},
    {"EnglishBookRecord", {"id", "course_passed", "course_star"}},
    {"IslandLevelRecord", {"id", "level_passed", "level_time"}},
    {"LearningRecord", {"id", "is_toggled", "correct_answer", "incorrect_answer", "learn_time"}},
};

TEST_F(SampleContentTest, UserTemplateHoldsTheFiveEmptyRecordTables) {
    const Db user(packageDir() / "user.db");
    for (const auto& [table, columns] : kUserTables) {
        EXPECT_EQ(user.columns(table), columns) << table;
        // User is left out because the template ships it with the learner's starting values.
        if (table != "User") {
            EXPECT_EQ(user.query("SELECT count(*) FROM " + table)[0][0], "0") << table;
        }
    }
}

// Inserts give values by position and rely on one row per key or id.
TEST_F(SampleContentTest, UserTemplateKeepsKeysAndIdsUnique) {
    // The inserts below write, so they work on a copy. The process id in its name keeps test runs
    // at the same time from sharing one file.
    const auto copy = std::filesystem::temp_directory_path() /
                      ("user_template_" + std::to_string(getpid()) + ".db");
    std::filesystem::copy_file(packageDir() / "user.db", copy,
                               std::filesystem::copy_options::overwrite_existing);
    {
        // The inner block closes the database before the copy is removed.
        const Db user(copy, true);
        // The template already holds this key, so a plain insert must be refused.
        EXPECT_EQ(user.run("INSERT INTO User VALUES ('selectedSoldier', '0,0,0,0,0')"),
                  SQLITE_CONSTRAINT);
        for (const auto& [table, columns] : kUserTables) {
            if (table == "User") {
                continue;
            }
            // The id 7 fills the first column, so the loop starts at 1 and adds a zero for each
            // remaining one: IslandLevelRecord gets 7, '0', '0'.
            std::string row = "7";
            for (std::size_t i = 1; i < columns.size(); ++i) {
                row += ", '0'";
            }
            const std::string insert = "INSERT INTO " + table + " VALUES (" + row + ")";
            // The first insert shows that the column count fits and that the id was free. The same
            // row again can then fail only on uniqueness.
            EXPECT_EQ(user.run(insert), SQLITE_OK) << table;
            EXPECT_EQ(user.run(insert), SQLITE_CONSTRAINT) << table;
        }
    }
    std::filesystem::remove(copy);
}

// Reads a list such as "1,1,0": an entry is set only when it is exactly 1. Missing entries stay
// false, and those after the fifth are ignored.
std::vector<bool> flags(const std::string& text) {
    std::vector<bool> result(5, false);
    const auto parts = split(text, ',');
    for (std::size_t i = 0; i < result.size() && i < parts.size(); ++i) {
        result[i] = parts[i] == "1";
    }
    return result;
}

TEST_F(SampleContentTest, NewLearnerCanStartABattle) {
    const Db user(packageDir() / "user.db");
    std::map<std::string, std::string> values;
    for (const auto& row : user.query("SELECT key, value FROM User")) {
        values[row[0]] = row[1];
    }
    // Presence is checked first because operator[] would add a missing key with an empty text,
    // which reads as five unset flags.
    ASSERT_TRUE(values.contains("selectedSoldier"));
    ASSERT_TRUE(values.contains("unlockedSoldier"));
    ASSERT_TRUE(values.contains("unlockedWeapon"));

    const auto selected = flags(values["selectedSoldier"]);
    const auto unlocked = flags(values["unlockedSoldier"]);
    const auto weapons = flags(values["unlockedWeapon"]);
    int chosen = 0;
    for (int hero = 0; hero < 5; ++hero) {
        chosen += selected[hero] ? 1 : 0;
        // Being chosen implies being unlocked; a hero who is not chosen passes either way.
        EXPECT_TRUE(!selected[hero] || unlocked[hero]) << "hero " << hero << " chosen but locked";
    }
    // The preparation page starts a battle with two or three heroes.
    EXPECT_GE(chosen, 2);
    EXPECT_LE(chosen, 3);
    // Heroes 0 and 1 and super powers 0 and 1 have no unlock rule; they come with the template.
    EXPECT_TRUE(unlocked[0] && unlocked[1]);
    EXPECT_TRUE(weapons[0] && weapons[1]);
}

// Searches the folders of PATH for an executable of that name. Empty entries are skipped, and
// without a PATH the answer is false.
bool espeakInstalled() {
    const char* path = std::getenv("PATH");
    for (const auto& dir : split(path != nullptr ? path : "", ':')) {
        if (!dir.empty() && access((std::filesystem::path(dir) / "espeak-ng").c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

TEST_F(SampleContentTest, EveryWordHasAClipInTheArchive) {
    if (!espeakInstalled()) {
        GTEST_SKIP() << "espeak-ng is not installed, so the archive was built without clips";
    }
    engine::AssetArchive archive;
    ASSERT_TRUE(archive.open((packageDir() / "tempasset.qar").string()));
    const Db content(packageDir() / "content.db");
    for (const auto& row : content.query("SELECT word, audio FROM EnglishContent")) {
        EXPECT_TRUE(archive.has(row[1])) << row[0] << " (" << row[1] << ")";
        // A clip can be listed in the archive and still be empty, so a minimum length is asked for
        // as well.
        EXPECT_GT(archive.clipLengthSeconds(row[1]), 0.1F) << row[0];
    }
}

}  // namespace
