/*
 * Prepares the SQLite files a data test runs on and reads them back directly, past the service.
 * DataFixture fills user.db through makeUserDb, then hands both file paths to the service; the
 * content tables are a separate step, makeContentDb. The helpers share no connection: each call of
 * exec, column or scalar opens its own.
 */
#include "tests/support/DataFixture.hpp"

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace data_testing {

std::filesystem::path packageDir() {
    const char* dir = std::getenv("QUILLMERE_PACKAGE_DIR");
    return dir != nullptr ? std::filesystem::path(dir) : engine::Platform::packageDir();
}

void makeUserDb(const std::filesystem::path& target) {
    const auto templ = packageDir() / DataBaseScript::UserDbFile;
    if (std::filesystem::exists(templ)) {
        std::filesystem::copy_file(templ, target,
                                   std::filesystem::copy_options::overwrite_existing);
        return;
    }
    // __FILE__ is this source's path at build time, so the fallback climbs from tests/support to
    // the root and needs the source tree still in place.
    const auto schema =
        std::filesystem::path(__FILE__).parent_path() / "../../resources/schema/user.sql";
    std::ifstream in(schema);
    // A fatal assertion only returns from the current function, which must therefore be void; the
    // caller carries on.
    ASSERT_TRUE(in) << "no user.db template and no schema at " << schema;
    std::stringstream text;
    text << in.rdbuf();
    exec(target, text.str());
}

void exec(const std::filesystem::path& db, const std::string& sql, const SqlParams& params) {
    SqliteConnection connection(db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    connection.exec(sql, params);
}

std::vector<std::string> column(const std::filesystem::path& db, const std::string& sql,
                                const SqlParams& params) {
    // Opened without the create flag, so a missing file is an error and not a new empty database.
    SqliteConnection connection(db, SQLITE_OPEN_READONLY);
    SqliteReader reader(connection, sql, params);
    std::vector<std::string> values;
    while (reader.read()) {
        values.push_back(reader.isNull(0) ? "NULL" : reader.getText(0));
    }
    reader.finish();
    return values;
}

long long scalar(const std::filesystem::path& db, const std::string& sql, const SqlParams& params) {
    SqliteConnection connection(db, SQLITE_OPEN_READONLY);
    SqliteReader reader(connection, sql, params);
    // Stays 0 when the query has no row, so a stored 0 and no match look alike.
    long long value = 0;
    if (reader.read()) {
        value = reader.getInt64(0);
    }
    reader.finish();
    return value;
}

void makeContentDb(const std::filesystem::path& target, const std::vector<Word>& words, int book_id,
                   const std::vector<std::string>& courses) {
    exec(target,
         "CREATE TABLE EnglishContent (id INTEGER PRIMARY KEY, word TEXT, phonetic TEXT, parts "
         "TEXT, mandarin TEXT, chinese TEXT, word_sentence TEXT, mandarin_sentence TEXT, "
         "chinese_sentence TEXT, error_mandarin TEXT, error_chinese TEXT, audio TEXT);"
         "CREATE TABLE EnglishBookContent (book_id INTEGER, course INTEGER, content TEXT);");
    for (const auto& w : words) {
        // The word "cat" gets phonetic "kcat" and audio "clip_cat", and both language columns take
        // the same meanings. An id used twice breaks the primary key.
        exec(target, "INSERT INTO EnglishContent VALUES (?, ?, ?, 'n.', ?, ?, '', '', '', ?, ?, ?)",
             {w.id, w.word, "k" + w.word, w.meanings, w.meanings, "錯1,錯2,錯3", "錯1,錯2,錯3",
              "clip_" + w.word});
    }
    for (size_t i = 0; i < courses.size(); ++i) {
        exec(target, "INSERT INTO EnglishBookContent VALUES (?, ?, ?)",
             {book_id, static_cast<int>(i) + 1, courses[i]});
    }
}

DataFixture::DataFixture(bool withUserDb) {
    if (withUserDb) {
        makeUserDb(userDb());
    }
    services = engine::Object::create("services");
    service = services->addComponent<DataBaseScript>();
    // Both paths are set even when withUserDb is false and no file was made.
    service->UserdbPath = userDb().string();
    service->ContentdbPath = contentDb().string();
}

}  // namespace data_testing
