#pragma once
// Shared set-up of the data tests: a headless world with the services on one object, a fresh
// user.db from the package's template, and small helpers to read and write the files directly.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/DataBaseScript.hpp"
#include "data/SqliteConnection.hpp"
#include "engine/Object.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace data_testing {

/// The package folder that the build fills (content.db, the user.db template, word audio).
std::filesystem::path packageDir();

/// Copies the package's user.db template to target, or builds it from the schema text.
void makeUserDb(const std::filesystem::path& target);

/// Runs the statements on the file, creating it when missing.
void exec(const std::filesystem::path& db, const std::string& sql, const SqlParams& params = {});
/// The first column of every row, as text ("NULL" for NULL).
std::vector<std::string> column(const std::filesystem::path& db, const std::string& sql,
                                const SqlParams& params = {});
/// The first column of the first row as an integer.
long long scalar(const std::filesystem::path& db, const std::string& sql,
                 const SqlParams& params = {});

/// A word for a test content database: the id, the word and its meanings; the other columns are
/// derived.
struct Word {
    int id;
    std::string word;
    std::string meanings = "意思";
};
/// Builds a content.db holding the words and, per course (1-based, in order), its id list.
void makeContentDb(const std::filesystem::path& target, const std::vector<Word>& words, int book_id,
                   const std::vector<std::string>& courses);

/// A world with the database service on a services object, its paths pointing at a fresh user.db
/// in the data folder and at a content file that the start-up copy never touches.
class DataFixture {
public:
    explicit DataFixture(bool withUserDb = true);

    std::filesystem::path userDb() const { return app.dataDir() / "user.db"; }
    std::filesystem::path contentDb() const { return app.dataDir() / "test-content.db"; }
    DataBaseScript& db() const { return *service; }

    testing_support::HeadlessApp app;
    engine::Object* services = nullptr;
    DataBaseScript* service = nullptr;
};

}  // namespace data_testing
