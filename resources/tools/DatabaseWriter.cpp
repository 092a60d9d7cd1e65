/*
 * Fills SQLite files from word entries and courses, or from a ready SQL script. Both public
 * functions pass a callback to writeDatabase, which opens a new file next to the target, lends the
 * connection to the callback, closes it and then renames the file over the target. The helpers
 * report SQLite errors as std::runtime_error, so unwinding finalizes the statements, closes the
 * connection and removes the partial file, in that order.
 */
#include "resources/tools/DatabaseWriter.hpp"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace content {
namespace {

// Read by position, so the column order is part of the format.
constexpr const char* kContentSchema =
    "CREATE TABLE EnglishContent (id INTEGER PRIMARY KEY, word TEXT, phonetic TEXT, parts TEXT, "
    "mandarin TEXT, chinese TEXT, word_sentence TEXT, mandarin_sentence TEXT, "
    "chinese_sentence TEXT, error_mandarin TEXT, error_chinese TEXT, audio TEXT);"
    "CREATE TABLE EnglishBookContent (book_id INTEGER, course INTEGER, content TEXT);";

// sqlite3_close refuses to close while a statement is unfinalized, so a Statement must be gone
// before its Database; the callback's local statements meet this.
struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// sqlite3_errmsg describes the latest call on the connection, so call this directly after the one
// that failed. A null db means that SQLite could not allocate the connection.
[[noreturn]] void fail(sqlite3* db, const std::string& what) {
    throw std::runtime_error(what + ": " + (db != nullptr ? sqlite3_errmsg(db) : "out of memory"));
}

// Builds the file beside its target and moves it into place only when it is whole, so a failed
// run never leaves a half-written database that the build would take as up to date.
template <typename Fill>
void writeDatabase(const std::filesystem::path& path, Fill fill) {
    const std::filesystem::path partial = path.string() + ".part";
    // A leftover from an interrupted run would still hold its tables and make CREATE TABLE fail.
    std::filesystem::remove(partial);
    try {
        sqlite3* raw = nullptr;
        const int opened = sqlite3_open_v2(partial.c_str(), &raw,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // Owned before the result is checked, because a failed open usually still returns a handle
        // that has to be closed.
        const Database db(raw);
        if (opened != SQLITE_OK) {
            fail(db.get(), "cannot create " + partial.string());
        }
        fill(db.get());
    } catch (...) {
        // The error_code form does not throw, so the first exception is the one that reaches the
        // caller.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        throw;
    }
    std::filesystem::rename(partial, path);
}

void run(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied first, because the message must be freed before the throw.
        const std::string text = message != nullptr ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error("SQL failed: " + text);
    }
}

Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        fail(db, std::string("cannot prepare ") + sql);
    }
    return Statement(raw);
}

void bindText(sqlite3* db, sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string need not live until the step.
    if (sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK) {
        fail(db, "cannot bind a value");
    }
}

void step(sqlite3* db, sqlite3_stmt* statement) {
    if (sqlite3_step(statement) != SQLITE_DONE) {
        fail(db, "insert failed");
    }
    // Makes the statement ready for the next row. Old bindings survive a reset, so callers bind
    // each column again.
    sqlite3_reset(statement);
}

}  // namespace

void writeContentDatabase(const std::filesystem::path& path, const std::vector<WordEntry>& entries,
                          const std::vector<Course>& courses) {
    writeDatabase(path, [&](sqlite3* db) {
        run(db, kContentSchema);
        // One transaction for all rows spares a disk sync per insert.
        run(db, "BEGIN");
        const auto word =
            prepare(db, "INSERT INTO EnglishContent VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto& e = entries[i];
            // The first entry gets id 1, matching the 1-based ids in the course texts.
            sqlite3_bind_int64(word.get(), 1, static_cast<sqlite3_int64>(i + 1));
            // The second meaning, translation and distractor fields repeat the first ones.
            const std::string* texts[] = {&e.word,        &e.phonetic,   &e.parts,
                                          &e.meanings,    &e.meanings,   &e.sentence,
                                          &e.sentenceZh,  &e.sentenceZh, &e.distractors,
                                          &e.distractors, &e.audio};
            // The eleven texts fill parameters 2 to 12.
            int column = 2;  // after the id
            for (const std::string* text : texts) {
                bindText(db, word.get(), column++, *text);
            }
            step(db, word.get());
        }
        const auto course = prepare(db, "INSERT INTO EnglishBookContent VALUES (?, ?, ?)");
        for (const auto& c : courses) {
            sqlite3_bind_int(course.get(), 1, c.bookId);
            sqlite3_bind_int(course.get(), 2, c.course);
            bindText(db, course.get(), 3, c.words);
            step(db, course.get());
        }
        run(db, "COMMIT");
    });
}

void writeScriptDatabase(const std::filesystem::path& path, const std::string& script) {
    writeDatabase(path, [&](sqlite3* db) { run(db, script); });
}

}  // namespace content
