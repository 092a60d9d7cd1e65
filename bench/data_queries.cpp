// The database service's queries against a content.db of 10,000 words and a user.db with 10,000
// learning records. Each service call is measured beside the same statements run straight on the
// SQLite C API over connections kept open, each statement prepared once, the floor: the ratio is
// the cost of the service's connections, its statement keeping and its record building.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/TheGameData.hpp"
#include "bench/BenchFiles.hpp"
#include "data/DataBaseScript.hpp"
#include "data/Data_EnglishContent.hpp"
#include "engine/Object.hpp"

namespace {

// Both sides of a comparison read the same pair of generated databases, which files() builds once,
// on the first call. service() and the two raw connections are function statics that ask files()
// for their paths, so whichever benchmark runs first triggers the build. Floor benchmarks pass SQL
// text to Raw::query, which looks up its kept statement, binds, steps and hands rows to a
// callback. Those needing words gather ids first and then go through rawWords, which joins content
// and learning marks in memory because they live in separate databases.
constexpr int WordCount = 10000;
constexpr int WordsPerCourse = 20;
constexpr int CourseCount = WordCount / WordsPerCourse;
constexpr int Book = 0;

// ---- Raw SQLite, used to build the files and as the floor ----

class Raw {
public:
    explicit Raw(const std::filesystem::path& path, int flags) {
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "cannot open %s\n", path.c_str());
            std::abort();
        }
    }
    ~Raw() {
        // Statements have to be finalized first, since sqlite3_close refuses to close a connection
        // that still has any.
        for (auto& [sql, statement] : prepared_) {
            sqlite3_finalize(statement);
        }
        sqlite3_close(db_);
    }
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;

    void exec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

    /// Runs sql, prepared on its first run, with the integers then the texts bound in order, and
    /// calls row once per row.
    void query(const std::string& sql, const std::vector<long long>& ints,
               const std::vector<std::string>& texts,
               const std::function<void(sqlite3_stmt*)>& row = {}) {
        // The SQL text is the cache key, and a new key starts as a null pointer, which marks it as
        // not yet prepared. The reference lets prepare write straight into the map. A row callback
        // must not run the same SQL on the same Raw, because both would share this one statement.
        sqlite3_stmt*& statement = prepared_[sql];
        if (statement == nullptr) {
            sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
        }
        // SQLite numbers parameters from 1. One counter runs through both lists, so a statement
        // mixing them must place its integer placeholders before its text ones.
        int index = 1;
        for (const long long v : ints) {
            sqlite3_bind_int64(statement, index++, v);
        }
        for (const auto& t : texts) {
            // SQLITE_TRANSIENT makes SQLite take its own copy of the text, so the binding doesn't
            // depend on the caller's string staying alive.
            sqlite3_bind_text(statement, index++, t.c_str(), static_cast<int>(t.size()),
                              SQLITE_TRANSIENT);
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            if (row) {
                row(statement);
            }
        }
        // The kept statement must be reset before it can be bound again, and the reset also ends
        // its read so it holds no lock between calls. Clearing the bindings stops values from
        // leaking into the next run.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }

private:
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> prepared_;
};

std::string text(sqlite3_stmt* s, int column) {
    // A NULL column comes back as a null pointer and becomes an empty string. The text is copied
    // because SQLite's pointer is only good until the statement steps on or is reset.
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return t == nullptr ? std::string{} : std::string(t);
}

std::vector<long long> parseIds(const std::string& list) {
    std::vector<long long> ids;
    size_t start = 0;
    // For "12,7" the first comma is at 2, giving 12, and start moves to 3; no comma follows, so
    // cut becomes the length 4, giving 7, and start 5 ends the loop. Empty pieces are skipped, so
    // "3,,5" gives 3 and 5, and an empty list gives no ids. A piece that doesn't start with a
    // number makes stoll throw.
    while (start < list.size()) {
        size_t cut = list.find(',', start);
        if (cut == std::string::npos) {
            cut = list.size();
        }
        if (cut > start) {
            ids.push_back(std::stoll(list.substr(start, cut - start)));
        }
        start = cut + 1;
    }
    return ids;
}

std::string placeholders(size_t n) {
    // Three gives "?, ?, ?". Each different count makes a different SQL text, and so a separate
    // kept statement in Raw.
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += i == 0 ? "?" : ", ?";
    }
    return s;
}

// ---- The generated files ----

// The floor's connections are statics made later, so they are closed before the files go.
using bench_files::Files;

const Files& files() {
    static const Files made = [] {
        Files f("queries");
        Raw content(f.content, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // BEGIN is appended to the schema text, so that text must end its own last statement. One
        // transaction around all the inserts avoids a commit per row.
        content.exec((std::string(bench_files::ContentSchema) + "BEGIN").c_str());
        for (int id = 1; id <= WordCount; ++id) {
            // Words in an order unrelated to their ids, as real content has them.
            const std::string word = "w" + std::to_string((id * 7919) % 100003);
            // The multiplier shares no factor with the modulus, so no word repeats: id 1 gives
            // w7919, and id 13 wraps round to w2944. The id fills the first placeholder, the word
            // the second and the clip name the last.
            content.query(
                "INSERT INTO EnglishContent VALUES (?, ?, 'kk', 'n.', '意思,含義;解釋', '意思', "
                "'A sentence.', '一個句子。', '一個句子。', '錯1,錯2,錯3', '錯1,錯2,錯3', ?)",
                {id}, {word, "clip_" + word});
        }
        for (int course = 1; course <= CourseCount; ++course) {
            std::string ids;
            for (int i = 0; i < WordsPerCourse; ++i) {
                // Courses count from 1 and take consecutive ids: course 1 holds 1 to 20, course 2
                // holds 21 to 40, and course 500 ends at 10000.
                const int id = (course - 1) * WordsPerCourse + i + 1;
                ids += (i == 0 ? "" : ",") + std::to_string(id);
            }
            content.query("INSERT INTO EnglishBookContent VALUES (?, ?, ?)", {Book, course}, {ids});
        }
        content.exec("COMMIT");

        Raw user(f.user, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // The fontSize row is seeded so that SaveUserValue_Floor finds it and takes its update
        // path.
        user.exec(
            "CREATE TABLE User (key TEXT NOT NULL UNIQUE, value TEXT);"
            "CREATE TABLE EnglishBookRecord (id INTEGER NOT NULL UNIQUE, course_passed INTEGER, "
            "course_star TEXT);"
            "CREATE TABLE LearningRecord (id INTEGER NOT NULL UNIQUE, is_toggled INTEGER, "
            "correct_answer INTEGER, incorrect_answer INTEGER, learn_time TEXT);"
            "INSERT INTO User VALUES ('fontSize', '0');"
            "BEGIN");
        for (int id = 1; id <= WordCount; ++id) {
            char time[32];
            // Months stay within 1 to 12 and days within 1 to 28, so each date exists; id 1 gives
            // 2023-02-02. All of them fall before the cutoff in BattleWords_Floor.
            std::snprintf(time, sizeof time, "2023-%02d-%02d 08:00:00", id % 12 + 1, id % 28 + 1);
            // The remainders spread the records: each mark from 0 to 3 gets 2,500 words, and 6,667
            // words have at least one wrong answer.
            user.query("INSERT INTO LearningRecord VALUES (?, ?, ?, ?, ?)",
                       {id, id % 4, id % 5, id % 3}, {time});
        }
        for (int book = 0; book < 12; ++book) {
            std::string stars;
            for (int course = 0; course < 200; ++course) {
                // Stars cycle through 0 to 3, shifted by the book number, so each book's 200
                // entries add up to 300.
                stars += (course == 0 ? "" : ",") + std::to_string((course + book) % 4);
            }
            user.query("INSERT INTO EnglishBookRecord VALUES (?, 200, ?)", {book}, {stars});
        }
        user.exec("COMMIT");
        return f;
    }();
    return made;
}

// ---- The service, and the floor's connections ----

DataBaseScript& service() {
    static DataBaseScript* db = [] {
        auto* object = engine::Object::create("services");
        // BattleWords reads its result through TheGameData::me, so this component has to exist
        // before that query runs.
        object->addComponent<TheGameData>();
        auto* s = object->addComponent<DataBaseScript>();
        s->UserdbPath = files().user.string();
        s->ContentdbPath = files().content.string();
        return s;
    }();
    return *db;
}

Raw& rawContent() {
    // Initialising this static calls files(), so the databases are finished before the connection
    // opens.
    static Raw raw(files().content, SQLITE_OPEN_READONLY);
    return raw;
}

Raw& rawUser() {
    static const std::unique_ptr<Raw> raw = [] {
        auto r = std::make_unique<Raw>(files().user, SQLITE_OPEN_READWRITE);
        // With synchronous off, SQLite doesn't wait for the disk on a commit, so the write floor
        // is the cost of the statements rather than of the storage. The setting belongs to this
        // connection alone.
        r->exec("PRAGMA synchronous = OFF");
        return r;
    }();
    return *raw;
}

/// The words of those ids with their marks, the way the floor builds them.
WordDict rawWords(const std::vector<long long>& ids) {
    WordDict dict;
    // Every id takes one bound variable, so the whole book needs 10,000 and must fit within
    // SQLite's variable limit. The same list serves both queries.
    const std::string list = placeholders(ids.size());
    rawContent().query("SELECT * FROM EnglishContent WHERE id IN (" + list + ") ORDER BY word", ids,
                       {}, [&](sqlite3_stmt* s) {
                           std::array<std::string, Data_EnglishContent::ColumnCount - 1> texts;
                           for (size_t i = 0; i < texts.size(); ++i) {
                               // Column 0 is the id, so text i comes from column i + 1, and the
                               // array is one shorter than the table's column count.
                               texts[i] = text(s, static_cast<int>(i) + 1);
                           }
                           const int id = sqlite3_column_int(s, 0);
                           dict.emplace(id, std::make_shared<Data_EnglishContent>(id, texts));
                       });
    rawUser().query("SELECT id, is_toggled FROM LearningRecord WHERE id IN (" + list + ")", ids, {},
                    [&](sqlite3_stmt* s) {
                        // Looking the id up with find, rather than indexing, avoids adding an
                        // empty entry. A word without a learning record keeps its default mark and
                        // flag.
                        const auto it = dict.find(sqlite3_column_int(s, 0));
                        if (it != dict.end()) {
                            it->second->is_toggled = sqlite3_column_int(s, 1);
                            it->second->is_Inserted_flag = true;
                        }
                    });
    return dict;
}

int course(benchmark::State& state) {
    return static_cast<int>(state.iterations() % CourseCount) + 1;
}

// ---- One course's words with their marks ----

void CourseWords(benchmark::State& state) {
    for (auto _ : state) {
        WordDict dict;
        WordList list;
        service().SelectEnglishContent(Book, course(state), dict, list);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(CourseWords);

void CourseWords_Floor(benchmark::State& state) {
    for (auto _ : state) {
        // Stays empty when no row matches, in which case parseIds returns no ids.
        std::string ids;
        rawContent().query(
            "SELECT content FROM EnglishBookContent WHERE book_id = ? AND course = ? LIMIT 1",
            {Book, course(state)}, {}, [&](sqlite3_stmt* s) { ids = text(s, 0); });
        auto dict = rawWords(parseIds(ids));
        benchmark::DoNotOptimize(dict.size());
    }
}
BENCHMARK(CourseWords_Floor);

// ---- The whole book ----

void WholeBook(benchmark::State& state) {
    for (auto _ : state) {
        WordDict dict;
        std::vector<std::string> courses;
        // The type of this last argument selects the overload, which sets this call apart from the
        // one in CourseWords.
        service().SelectEnglishContent(Book, CourseCount, dict, courses);
        benchmark::DoNotOptimize(dict.size());
    }
}
BENCHMARK(WholeBook)->Unit(benchmark::kMillisecond);

void WholeBook_Floor(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<long long> ids;
        rawContent().query(
            "SELECT content FROM EnglishBookContent WHERE book_id = ? AND course <= ? ORDER BY "
            "course",
            {Book, CourseCount}, {}, [&](sqlite3_stmt* s) {
                // Each row holds one course's comma-separated ids; 500 rows of 20 make up the
                // 10,000 passed to rawWords.
                const auto course = parseIds(text(s, 0));
                ids.insert(ids.end(), course.begin(), course.end());
            });
        auto dict = rawWords(ids);
        benchmark::DoNotOptimize(dict.size());
    }
}
BENCHMARK(WholeBook_Floor)->Unit(benchmark::kMillisecond);

// ---- The battle's words (10 of them) ----

void BattleWords(benchmark::State& state) {
    for (auto _ : state) {
        service().SelectEnglishContentForGame();
        benchmark::DoNotOptimize(TheGameData::me->QuestionAnswerList.size());
    }
}
BENCHMARK(BattleWords);

void BattleWords_Floor(benchmark::State& state) {
    // Times are compared as text, which matches time order because every field is zero-padded and
    // runs from year to second.
    const std::string cutoff = "2024-01-01 00:00:00";
    for (auto _ : state) {
        std::vector<long long> ids;
        const auto add = [&](sqlite3_stmt* s) {
            const long long id = sqlite3_column_int64(s, 0);
            // The three queries offer up to 5, 5 and 10 ids, and the first ten distinct ones are
            // kept. If the first two leave 8, the last fills 2. It always can: with k ids already
            // held, at least 10 - k of its ten differ from them.
            if (ids.size() < 10 && std::find(ids.begin(), ids.end(), id) == ids.end()) {
                ids.push_back(id);
            }
        };
        rawUser().query(
            "SELECT id FROM LearningRecord WHERE incorrect_answer > 0 AND learn_time < ? "
            "ORDER BY incorrect_answer DESC, RANDOM() LIMIT 5",
            {}, {cutoff}, add);
        rawUser().query(
            "SELECT id FROM LearningRecord WHERE is_toggled = 1 AND learn_time < ? ORDER BY "
            "RANDOM() LIMIT 5",
            {}, {cutoff}, add);
        rawUser().query("SELECT id FROM LearningRecord ORDER BY RANDOM() LIMIT 10", {}, {}, add);
        auto dict = rawWords(ids);
        benchmark::DoNotOptimize(dict.size());
    }
}
BENCHMARK(BattleWords_Floor);

// ---- Statistics ----

void Statistic(benchmark::State& state, int (DataBaseScript::*statistic)() const) {
    for (auto _ : state) {
        // The parentheses are required, because the call would otherwise bind tighter than the
        // member pointer.
        benchmark::DoNotOptimize((service().*statistic)());
    }
}
BENCHMARK_CAPTURE(Statistic, PassedCourses, &DataBaseScript::GetPassedCourseNum);
BENCHMARK_CAPTURE(Statistic, Stars, &DataBaseScript::GetStarNum);
BENCHMARK_CAPTURE(Statistic, CorrectAnswers, &DataBaseScript::GetCorrectNum);
BENCHMARK_CAPTURE(Statistic, AllAnswers, &DataBaseScript::GetTotalAnswerNum);

void MyWords(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(service().GetMyWordNum());
    }
}
BENCHMARK(MyWords);

void Statistic_Floor(benchmark::State& state, const char* sql) {
    for (auto _ : state) {
        long long result = 0;
        rawUser().query(sql, {}, {}, [&](sqlite3_stmt* s) {
            // Adding up every column makes the loop read each value, whether the statement returns
            // one sum or the five counts of MyWords.
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                result += sqlite3_column_int64(s, c);
            }
        });
        benchmark::DoNotOptimize(result);
    }
}
// The two course counts read the star lists as the service does: the text, split afterwards.
void StarLists_Floor(benchmark::State& state) {
    for (auto _ : state) {
        long long stars = 0;
        rawUser().query("SELECT course_star FROM EnglishBookRecord", {}, {}, [&](sqlite3_stmt* s) {
            // Twelve books at 300 stars each give 3,600.
            for (const long long entry : parseIds(text(s, 0))) {
                stars += entry;
            }
        });
        benchmark::DoNotOptimize(stars);
    }
}
BENCHMARK(StarLists_Floor);
// sum() over no rows is NULL, which coalesce turns into 0. The generated records give 20,000 here.
BENCHMARK_CAPTURE(Statistic_Floor, CorrectAnswers,
                  "SELECT coalesce(sum(correct_answer), 0) FROM LearningRecord");
BENCHMARK_CAPTURE(Statistic_Floor, AllAnswers,
                  "SELECT coalesce(sum(correct_answer + incorrect_answer), 0) FROM LearningRecord");
// One row of five columns: 2,500 for each of the three marks, 6,667 with wrong answers and 10,000
// in total, which Statistic_Floor adds up to 24,167.
BENCHMARK_CAPTURE(Statistic_Floor, MyWords,
                  "SELECT (SELECT count(*) FROM LearningRecord WHERE is_toggled = 1) AS A, (SELECT "
                  "count(*) FROM LearningRecord WHERE is_toggled = 2) AS B, (SELECT count(*) FROM "
                  "LearningRecord WHERE is_toggled = 3) AS C, (SELECT count(*) FROM LearningRecord "
                  "WHERE incorrect_answer > 0) AS D, (SELECT count(*) FROM LearningRecord) AS E");

// ---- The settings writer ----

void SaveUserValue(benchmark::State& state) {
    for (auto _ : state) {
        service().SaveUserValue("fontSize", std::to_string(state.iterations() % 3));
    }
}
BENCHMARK(SaveUserValue);

void SaveUserValue_Floor(benchmark::State& state) {
    for (auto _ : state) {
        bool hasRow = false;
        rawUser().query("SELECT key FROM User WHERE key = ? LIMIT 1", {}, {"fontSize"},
                        [&](sqlite3_stmt*) { hasRow = true; });
        if (hasRow) {
            // Texts bind in placeholder order, so the value comes before the key.
            rawUser().query("UPDATE User SET value = ? WHERE key = ?", {},
                            {std::to_string(state.iterations() % 3), "fontSize"});
        }
    }
}
BENCHMARK(SaveUserValue_Floor);

}  // namespace
