// The SQLite layer: several statements in one text with their values handed out in order, the
// forward-only reader, strict column reads, statements kept for their next run, and a missing
// file that is never created.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/SqliteConnection.hpp"
#include "tests/support/DataFixture.hpp"

namespace {

using data_testing::column;
using data_testing::scalar;

// Member order matters: path is built from app's data folder and db opens path, so they are
// declared in that order. Destruction runs backwards, which closes the database before app goes
// away.
class SqliteTest : public ::testing::Test {
protected:
    SqliteTest()
        : path(app.dataDir() / "t.db"), db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
        db.exec("CREATE TABLE t (a INTEGER, b TEXT)");
    }
    testing_support::HeadlessApp app;
    std::filesystem::path path;
    SqliteConnection db;
};

TEST_F(SqliteTest, EachStatementTakesItsOwnValuesInOrder) {
    // The five values are dealt out by the number of parameters in each statement: 1 and "it's" to
    // the first, 2 to the second, 3 and nullptr to the third. nullptr is stored as NULL, and the
    // apostrophe needs no escaping because values are bound.
    db.exec(
        "INSERT INTO t VALUES (?, ?); INSERT INTO t VALUES (?, 'x'); INSERT INTO t VALUES (?, ?)",
        {1, "it's", 2, 3, nullptr});
    EXPECT_EQ(column(path, "SELECT a || ':' || coalesce(b, 'NULL') FROM t ORDER BY a"),
              (std::vector<std::string>{"1:it's", "2:x", "3:NULL"}));
}

TEST_F(SqliteTest, ValuesThatDoNotMatchTheParametersAreAFailure) {
    // Both directions count as errors: one value for two parameters, then three values for two.
    EXPECT_THROW(db.exec("INSERT INTO t VALUES (?, ?)", {1}), SqliteError);
    EXPECT_THROW(db.exec("INSERT INTO t VALUES (?, ?)", {1, "a", 2}), SqliteError);
}

TEST_F(SqliteTest, ReaderStopsAtTheFirstRowsAndFinishRunsTheRest) {
    db.exec("INSERT INTO t VALUES (1, 'a'); INSERT INTO t VALUES (2, 'b')");
    SqliteReader reader(
        db, "PRAGMA synchronous = OFF; SELECT a FROM t ORDER BY a; INSERT INTO t VALUES (?, 'c')",
        {3});
    ASSERT_TRUE(reader.read());
    EXPECT_EQ(reader.getInt(0), 1);
    // The later insert has not run while the rows are read.
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM t"), 2);
    ASSERT_TRUE(reader.read());
    EXPECT_EQ(reader.getInt(0), 2);
    EXPECT_FALSE(reader.read());
    // Stepping a finished SQLite statement again would start it over, so the reader has to
    // remember that it reached the end.
    EXPECT_FALSE(reader.read());
    reader.finish();
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM t"), 3);
}

TEST_F(SqliteTest, AStatementReadToItsEndIsNotRunAgain) {
    SqliteReader reader(db, "INSERT INTO t VALUES (7, 'x') RETURNING a", {});
    while (reader.read()) {
    }
    // RETURNING makes the INSERT yield a row, so it is run by read(). If finish() ran it once
    // more, the count would be 2.
    reader.finish();
    EXPECT_EQ(scalar(path, "SELECT count(*) FROM t"), 1);
}

std::vector<int> readInts(SqliteConnection& db, const std::string& sql, const SqlParams& params) {
    std::vector<int> values;
    SqliteReader reader(db, sql, params);
    while (reader.read()) {
        values.push_back(reader.getInt(0));
    }
    reader.finish();
    return values;
}

// A kept statement runs again from its start, with the new values only, and sees what was
// written since, also by another connection.
TEST_F(SqliteTest, AKeptStatementRunsAgainWithItsNewValuesOnTheRowsOfNow) {
    const std::string text =
        "INSERT INTO t VALUES (?, 'x'); SELECT a FROM t WHERE a >= ? ORDER BY a";
    // The first run inserts 1 and selects from 0 up. The second inserts 2 and selects from 2 up,
    // so it finds 2 and the 5 written in between, but not 1.
    EXPECT_EQ(readInts(db, text, {1, 0}), (std::vector<int>{1}));
    data_testing::exec(path, "INSERT INTO t VALUES (5, 'y')");
    EXPECT_EQ(readInts(db, text, {2, 2}), (std::vector<int>{2, 5}));
    EXPECT_EQ(readInts(db, "SELECT a FROM t WHERE a >= ? ORDER BY a", {5}), (std::vector<int>{5}));
}

TEST_F(SqliteTest, AStatementLeftHalfReadHoldsNoLockAfterwards) {
    db.exec("INSERT INTO t VALUES (1, 'a'); INSERT INTO t VALUES (2, 'b')");
    for (const bool finished : {true, false}) {
        SCOPED_TRACE(finished ? "finished" : "dropped");
        {
            SqliteReader reader(db, "SELECT a FROM t ORDER BY a", {});
            ASSERT_TRUE(reader.read());
            if (finished) {
                reader.finish();
            }
        }
        EXPECT_NO_THROW(data_testing::exec(path, "INSERT INTO t VALUES (3, 'c')"));
    }
}

TEST_F(SqliteTest, MoreTextsThanAreKeptStillRunEachTimeAsTheirOwn) {
    // Eight texts more than are kept, so some must be dropped and prepared again in the second
    // round. Each sum tells its text apart: round 1 with i = 3 must give 4.
    const int texts = static_cast<int>(SqliteConnection::KeptStatements) + 8;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < texts; ++i) {
            ASSERT_EQ(readInts(db, "SELECT ? + " + std::to_string(i), {round}),
                      (std::vector<int>{round + i}));
        }
    }
}

TEST_F(SqliteTest, ColumnReadsAreStrict) {
    db.exec("INSERT INTO t VALUES (5, '12'); INSERT INTO t VALUES (NULL, 'abc')");
    // a IS NULL is 0 for the row with 5 and 1 for the other, which puts the NULL row second.
    SqliteReader reader(db, "SELECT a, b FROM t ORDER BY a IS NULL", {});
    ASSERT_TRUE(reader.read());
    EXPECT_EQ(reader.getInt(0), 5);
    EXPECT_EQ(reader.getInt(1), 12);
    EXPECT_EQ(reader.getText(0), "5");
    ASSERT_TRUE(reader.read());
    EXPECT_THROW(reader.getInt(0), SqliteError);
    EXPECT_THROW(reader.getText(0), SqliteError);
    EXPECT_EQ(reader.getTextOrEmpty(0), "");
    EXPECT_THROW(reader.getInt(1), SqliteError);
    // The row has columns 0 and 1 only, so index 2 is out of range. The read after the last row
    // fails in the same way.
    EXPECT_THROW(reader.getInt(2), SqliteError);
    EXPECT_FALSE(reader.read());
    EXPECT_THROW(reader.getInt(0), SqliteError);
}

TEST_F(SqliteTest, ErrorsCarrySqlitesMessage) {
    try {
        db.exec("SELECT * FROM missing_table");
        // Reached only when exec did not throw, since a missing exception would otherwise pass
        // unnoticed.
        FAIL();
    } catch (const SqliteError& e) {
        EXPECT_NE(std::string(e.what()).find("no such table: missing_table"), std::string::npos);
    }
}

TEST_F(SqliteTest, OpeningAMissingFileWithoutCreateNeitherSucceedsNorCreatesIt) {
    const auto missing = app.dataDir() / "missing.db";
    EXPECT_THROW(SqliteConnection(missing, SQLITE_OPEN_READWRITE), SqliteError);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
