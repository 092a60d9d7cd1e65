// Building one lesson of a 12-word course, as the lesson page does when it opens: the course's
// words with the learner's marks from content.db and user.db, then the quiz queue with all three
// question kinds and its first question drawn.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/BenchFiles.hpp"
#include "data/Constants.hpp"
#include "data/DataBaseScript.hpp"
#include "data/Data_EnglishContent.hpp"
#include "data/SqliteConnection.hpp"
#include "engine/Object.hpp"
#include "learning/LessonQuiz.hpp"

namespace {

using bench_files::Files;

constexpr int Book = 0;
constexpr int WordsPerCourse = 12;
/// A book the size of the larger real ones, so the course lookup is not on a toy table.
constexpr int CourseCount = 300;
constexpr int AllKinds =
    Constants::Question_Meaning | Constants::Question_Listening | Constants::Question_Spelling;

constexpr std::array<const char*, WordsPerCourse> CourseWords = {
    "harbour", "lantern", "meadow",  "quarrel", "ripple", "saddle",
    "thimble", "verdict", "whisper", "anchor",  "bridle", "cobble"};

std::string userSchema() {
    const auto schema =
        std::filesystem::path(__FILE__).parent_path() / "../resources/schema/user.sql";
    std::ifstream in(schema);
    if (!in) {
        std::fprintf(stderr, "no user.db schema at %s\n", schema.c_str());
        std::abort();
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// content.db with every course of the book, and user.db from the install schema with marks
/// and answers on two words in three, as a learner part way through the book has them.
const Files& files() {
    static const Files made = [] {
        Files f("lesson");
        SqliteConnection content(f.content, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        content.exec(std::string(bench_files::ContentSchema) + "BEGIN");
        SqliteConnection user(f.user, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        user.exec(userSchema());
        user.exec("BEGIN");
        for (int course = 1; course <= CourseCount; ++course) {
            std::string ids;
            for (int i = 0; i < WordsPerCourse; ++i) {
                const int id = (course - 1) * WordsPerCourse + i + 1;
                const std::string word = CourseWords[static_cast<size_t>(i)];
                content.exec(
                    "INSERT INTO EnglishContent VALUES (?, ?, 'kk', 'n.', '意思,含義;解釋', "
                    "'意思', "
                    "'A sentence.', '一個句子。', '一個句子。', '錯一,錯二,錯三', "
                    "'錯一,錯二,錯三', "
                    "?)",
                    {id, word, "clip_" + word});
                if (id % 3 != 0) {
                    user.exec("INSERT INTO LearningRecord VALUES (?, ?, ?, ?, ?)",
                              {id, id % 4, id % 5, id % 3, "2024-03-04 08:00:00"});
                }
                ids += (i == 0 ? "" : ",") + std::to_string(id);
            }
            content.exec("INSERT INTO EnglishBookContent VALUES (?, ?, ?)", {Book, course, ids});
        }
        content.exec("COMMIT");
        user.exec("COMMIT");
        return f;
    }();
    return made;
}

DataBaseScript& service() {
    static DataBaseScript* db = [] {
        auto* s = engine::Object::create("services")->addComponent<DataBaseScript>();
        s->UserdbPath = files().user.string();
        s->ContentdbPath = files().content.string();
        return s;
    }();
    return *db;
}

/// A different course each time, so no page cache favours one.
int course(const benchmark::State& state) {
    return static_cast<int>(state.iterations() % CourseCount) + 1;
}

WordList lessonWords(int course) {
    WordDict dict;
    WordList list;
    service().SelectEnglishContent(Book, course, dict, list);
    return list;
}

// ---- The course's words with their marks ----

void LessonWords(benchmark::State& state) {
    for (auto _ : state) {
        WordList list = lessonWords(course(state));
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(LessonWords)->Unit(benchmark::kMicrosecond);

// ---- The quiz queue over words already read ----

void LessonQuizQueue(benchmark::State& state) {
    const WordList words = lessonWords(1);
    if (words.size() != WordsPerCourse) {
        state.SkipWithError("the course did not load its 12 words");
        return;
    }
    for (auto _ : state) {
        LessonQuiz quiz(words, AllKinds, Book, "多益1");
        const auto& first = quiz.SetQuestionAnswers();
        benchmark::DoNotOptimize(first.word.get());
    }
}
BENCHMARK(LessonQuizQueue)->Unit(benchmark::kMicrosecond);

// ---- Both: what opening a lesson costs before anything is drawn ----

void BuildLesson(benchmark::State& state) {
    for (auto _ : state) {
        LessonQuiz quiz(lessonWords(course(state)), AllKinds, Book, "多益1");
        const auto& first = quiz.SetQuestionAnswers();
        benchmark::DoNotOptimize(first.word.get());
    }
}
BENCHMARK(BuildLesson)->Unit(benchmark::kMicrosecond);

}  // namespace
