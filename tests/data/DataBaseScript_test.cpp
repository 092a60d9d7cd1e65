// The database service: the two statement runners and their failure handling, the settings
// writer, and the start-up copies of the two files on a first and a later launch.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "data/GameManager.hpp"
#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "rewards/Page_Mission.hpp"
#include "tests/support/DataFixture.hpp"

namespace {

using data_testing::column;
using data_testing::DataFixture;
using data_testing::scalar;

// Keeps the log's own order, which the tests depend on when they index the result, for instance
// lines[0] for the failed statement and lines[1] for its message.
std::vector<std::string> errorLines(const testing_support::HeadlessApp& app) {
    std::vector<std::string> lines;
    for (const auto& line : app.log()) {
        if (line.level == engine::LogLevel::Error) {
            lines.push_back(line.text);
        }
    }
    return lines;
}

// The callback would set rows to 5, so the -1 left over shows it was not called: the statement
// failed before there was a reader to hand over. The runner reports this by returning false and
// writing two Error lines, not by letting an exception out.
TEST(StatementRunner, AFailureLogsTheStatementThenTheMessageAndKeepsWhatWasGathered) {
    DataFixture f;
    int rows = -1;
    const bool ok = f.db().sqlLiteActionTrans("SELECT id FROM NoSuchTable", {},
                                              [&](SqliteReader&) { rows = 5; });
    EXPECT_FALSE(ok);
    EXPECT_EQ(rows, -1);
    const auto lines = errorLines(f.app);
    // ASSERT stops the test here on a wrong count, so the indexing below cannot run past the end.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "SELECT id FROM NoSuchTable");
    EXPECT_NE(lines[1].find("no such table"), std::string::npos) << lines[1];
}

// Two rows are waiting, but the count is raised before the bad read, so the failure on the first
// row ends the loop with seen at 1, not 2. The exception stays inside the runner and gives the
// same two Error lines as a statement that cannot be prepared.
TEST(StatementRunner, AFailureInsideTheCallbackIsCaughtAfterTheRowsReadSoFar) {
    DataFixture f;
    f.db().InsertLearningRecord(1, 0, 0, 0, "2020-01-01 00:00:00");
    f.db().InsertLearningRecord(2, 0, 0, 0, "2020-01-01 00:00:00");
    int seen = 0;
    f.db().sqlLiteActionTrans("SELECT id FROM LearningRecord ORDER BY id", {},
                              [&](SqliteReader& reader) {
                                  while (reader.read()) {
                                      ++seen;
                                      reader.getInt(9);  // no such column
                                  }
                              });
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(errorLines(f.app).size(), 2u);
}

TEST(StatementRunner, UserStatementsRunAfterThePragmaOnTheSameConnection) {
    DataFixture f;
    int synchronous = -1;
    f.db().sqlLiteActionTrans("PRAGMA synchronous;", {}, [&](SqliteReader& reader) {
        if (reader.read()) {
            synchronous = reader.getInt(0);
        }
    });
    EXPECT_EQ(synchronous, 0);
}

// Both halves matter: the runner must report the refusal with false, and the single row made above
// must still be there.
TEST(StatementRunner, ContentStatementsCannotWrite) {
    DataFixture f;
    data_testing::makeContentDb(f.contentDb(), {{1, "cat"}}, 0, {"1"});
    EXPECT_FALSE(f.db().sqlLiteActionDirect("DELETE FROM EnglishContent"));
    EXPECT_EQ(scalar(f.contentDb(), "SELECT count(*) FROM EnglishContent"), 1);
}

// The fixture is built with no user.db. SQLite's default way of opening creates a missing file,
// and a later start-up keeps a user.db it finds, so an empty one left by an early statement could
// take the place of the template. Writes and reads must both fail with logged errors instead.
TEST(StatementRunner, NoStatementCreatesUserDbBeforeTheCopy) {
    DataFixture f(false);
    f.db().SaveUserValue("fontSize", "2");
    f.db().InsertLearningRecord(3, 1, 0, 0, "2020-01-01 00:00:00");
    f.db().SelectLevelRecord(0, 10, true);
    EXPECT_FALSE(std::filesystem::exists(f.userDb()));
    EXPECT_FALSE(errorLines(f.app).empty());
}

// An empty path is treated like any other failure: a false result, then the statement and its
// message in the log.
TEST(StatementRunner, NothingRunsBeforeThePathsAreSet) {
    DataFixture f;
    f.db().UserdbPath.clear();
    EXPECT_FALSE(f.db().sqlLiteActionTrans("SELECT 1"));
    EXPECT_EQ(errorLines(f.app).size(), 2u);
}

// ---- The kept connections ----

// A file put in place by a rename (the start-up copies, a user.db made again) is the one read
// and written from then on, not the one the kept connection had open.
TEST(KeptConnections, AContentFileReplacedByARenameIsReadFromThen) {
    DataFixture f;
    data_testing::makeContentDb(f.contentDb(), {{1, "one"}}, 0, {"1"});
    WordDict dict;
    WordList list;
    // This first read matters: it leaves a connection open on the old file, which the rename below
    // then replaces.
    f.db().SelectEnglishContent(0, 1, dict, list);
    ASSERT_EQ(list.size(), 1u);

    const auto incoming = f.app.dataDir() / "incoming.db";
    data_testing::makeContentDb(incoming, {{1, "one"}, {2, "two"}}, 0, {"1,2"});
    // A rename changes which file the name leads to, while a handle already open goes on reading
    // the old one. Without a reopen the next select would still find one word.
    std::filesystem::rename(incoming, f.contentDb());
    f.db().SelectEnglishContent(0, 1, dict, list);
    EXPECT_EQ(list.size(), 2u);
}

TEST(KeptConnections, AUserDbReplacedByARenameTakesTheWritesWithThePragma) {
    DataFixture f;
    f.db().SaveUserValue("fontSize", "1");
    const auto fresh = f.app.dataDir() / "fresh.db";
    data_testing::makeUserDb(fresh);
    // From here the kept connection refers to a file that no longer has a name. A write sent
    // through it would succeed and yet never reach the user.db on disk.
    std::filesystem::rename(fresh, f.userDb());

    f.db().SaveUserValue("fontSize", "2");
    EXPECT_EQ(column(f.userDb(), "SELECT value FROM User WHERE key = 'fontSize'"),
              (std::vector<std::string>{"2"}));
    int synchronous = -1;
    f.db().sqlLiteActionTrans("PRAGMA synchronous", {}, [&](SqliteReader& reader) {
        if (reader.read()) {
            synchronous = reader.getInt(0);
        }
    });
    EXPECT_EQ(synchronous, 0);
}

// The third value of each row is what adds up: 2, then 2 + 3 = 5, then 5 + 4 = 9. A total or a
// result kept from an earlier run would stay at 2, whichever connection the new row came from.
TEST(KeptConnections, AStatementRunAgainSeesTheRowsWrittenSince) {
    DataFixture f;
    f.db().InsertLearningRecord(1, 0, 2, 0, "2020-01-01 00:00:00");
    EXPECT_EQ(f.db().GetCorrectNum(), 2);
    data_testing::exec(f.userDb(), "INSERT INTO LearningRecord VALUES (2, 0, 3, 0, '2020-01-01')");
    EXPECT_EQ(f.db().GetCorrectNum(), 5) << "a row written on another connection";
    f.db().InsertLearningRecord(3, 0, 4, 0, "2020-01-01 00:00:00");
    EXPECT_EQ(f.db().GetCorrectNum(), 9);
}

/// Catches what the data layer would show the learner.
class NoticeCatcher {
public:
    // The hook holds a pointer to this object, and a notice raised earlier may be delivered during
    // this very call. That works because shown, being a member, is already constructed when the
    // constructor body runs.
    NoticeCatcher() {
        DataBaseScript::SetNoticeHook([this](const std::string& text) { shown.push_back(text); });
    }
    // The hook is static and outlives the catcher, so it must be emptied here or a later notice
    // would push into a destroyed vector. It also means catchers must not overlap, as the first to
    // go clears the hook for both.
    ~NoticeCatcher() { DataBaseScript::SetNoticeHook({}); }
    std::vector<std::string> shown;
};

// Holds exactly one entry, so comparing shown with it checks the text and also that the notice
// came once.
const std::vector<std::string> kCannotSave{"無法儲存學習進度"};

// One way of spoiling user.db. breakIt is a plain function pointer, so the lambdas given for it
// cannot capture anything; failure is the phrase expected in the middle of the logged line about
// the file.
struct BrokenUserDb {
    const char* name;
    void (*breakIt)(const std::filesystem::path& userDb);
    const char* failure;
};

// GoogleTest finds this through the argument's namespace and prints the case name; otherwise a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const BrokenUserDb& c, std::ostream* out) {
    *out << c.name;
}

class UserDbFailure : public ::testing::TestWithParam<BrokenUserDb> {};

// Each case breaks user.db in its own way after it was in place (and runs in its own process,
// since the learner is told once a run).
TEST_P(UserDbFailure, IsLoggedWithTheFileAndTheLearnerIsToldOnce) {
    DataFixture f;
    NoticeCatcher notice;
    // The damage is done before this test's first statement, so the insert and the update both
    // meet a broken file.
    GetParam().breakIt(f.userDb());
    f.db().InsertLearningRecord(7, 0, 1, 0, "2024-01-01 10:00:00");
    f.db().UpdateLearningRecord(7, -1, true, false, std::nullopt);

    const auto lines = errorLines(f.app);
    // The five lines are the insert and its message (0 and 1), the line about the file (2), then
    // the update and its message (3 and 4). The second failure adds no further line about the
    // file.
    ASSERT_EQ(lines.size(), 5u) << "two lines a statement, and the file's line once";
    // rfind with position 0 can match only at the start, so a result of 0 means the line begins
    // with the statement.
    EXPECT_EQ(lines[0].rfind("INSERT INTO LearningRecord", 0), 0u) << lines[0];
    EXPECT_EQ(lines[2], "user.db failed at " + f.userDb().string() + ": " + GetParam().failure +
                            "; the learner's progress is not being saved");
    EXPECT_EQ(lines[3].rfind("UPDATE LearningRecord", 0), 0u) << lines[3];
    EXPECT_EQ(notice.shown, kCannotSave);
}

// Root can write any file, so a folder in place of the rollback journal stands for a file that
// cannot be written.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UserDbFailure,
    ::testing::Values(BrokenUserDb{"Damaged",
                                   [](const std::filesystem::path& db) {
                                       // These bytes do not begin with SQLite's header, so the
                                       // file is rejected as no database.
                                       std::ofstream(db, std::ios::binary | std::ios::trunc)
                                           << std::string(4096, 'x');
                                   },
                                   "the file is damaged"},
                      BrokenUserDb{"CannotBeWritten",
                                   [](const std::filesystem::path& db) {
                                       // SQLite names its rollback journal after the database with
                                       // "-journal" added. A folder of that name cannot be opened
                                       // as a file, so a write cannot begin even though the
                                       // database itself is intact.
                                       std::filesystem::create_directory(db.string() + "-journal");
                                   },
                                   "the disk failed to read or write"}),
    [](const auto& info) { return std::string(info.param.name); });

// The statement fails as in the first test, yet no notice appears: the fault lies in the SQL and
// the file can still take the learner's progress.
TEST(StatementRunner, AFaultyStatementIsNoReasonToAlarmTheLearner) {
    DataFixture f;
    NoticeCatcher notice;
    f.db().sqlLiteActionTrans("SELECT id FROM NoSuchTable");
    EXPECT_TRUE(notice.shown.empty());
}

// With no hook set, a notice is held and delivered when one is installed. Two early calls give one
// notice, and a third call after delivery adds nothing. The once-a-run state is shared by the
// whole process, so this needs a process in which no earlier test has raised the notice.
TEST(StatementRunner, ANoticeRaisedBeforeTheScreensExistIsShownWhenTheyDo) {
    DataBaseScript::NotifyCannotSave();
    DataBaseScript::NotifyCannotSave();
    NoticeCatcher notice;
    EXPECT_EQ(notice.shown, kCannotSave);
    DataBaseScript::NotifyCannotSave();
    EXPECT_EQ(notice.shown, kCannotSave) << "once a run";
}

TEST(SaveUserValue, TwiceWithOneKeyLeavesOneRowWithTheSecondValue) {
    DataFixture f;
    f.db().SaveUserValue("fontSize", "1");
    f.db().SaveUserValue("fontSize", "2");
    EXPECT_EQ(column(f.userDb(), "SELECT value FROM User WHERE key = 'fontSize'"),
              (std::vector<std::string>{"2"}));
}

// The value holds both kinds of quote, a semicolon and a comment mark, so pasting it into the SQL
// text would end the literal early. It is saved twice so that both storing a new key and replacing
// an old one meet it; InitializeVariables then reads it back into the static field.
TEST(SaveUserValue, AValueWithQuotesIsStoredAndReadBackUnchanged) {
    DataFixture f;
    const std::string date = "2024-05-01 O'Neil \"news\"; DROP TABLE User; --";
    f.db().SaveUserValue("indexNewsDate", date);
    f.db().SaveUserValue("indexNewsDate", date);
    f.db().InitializeVariables();
    EXPECT_EQ(GameManager::indexNewsDate, date);
    EXPECT_EQ(scalar(f.userDb(), "SELECT count(*) FROM User WHERE key = 'indexNewsDate'"), 1);
}

// ---- Start-up copies ----

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream is destroyed at the end of this statement, so the bytes are flushed and
    // the file closed before the caller goes on. An existing file is cut to nothing first, and
    // empty bytes leave a file of zero length.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string, so tests that care whether a file exists
// ask for that separately.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// A package folder of the test's own, with a real template and a content file.
class StartUpTest : public ::testing::Test {
protected:
    // Package and data are separate folders, so whatever appears in data was put there by a
    // launch. The platform is pointed at them before any service exists, because the service
    // copies from one to the other as it starts.
    StartUpTest() {
        package = app.dataDir() / "package";
        data = app.dataDir() / "data";
        std::filesystem::create_directories(package);
        std::filesystem::create_directories(data);
        engine::Platform::setPackageDir(package);
        engine::Platform::setDataDir(data);
        data_testing::makeUserDb(package / "user.db");
        data_testing::makeContentDb(package / "content.db", {{1, "one"}}, 0, {"1"});
    }

    /// One launch: the service starts, copies and loads; then it is gone.
    void launch() {
        // Without this, the 12 missions of an earlier launch would satisfy the wait below at once,
        // before the new service had loaded anything.
        Page_Mission::missionDict.clear();
        auto* services = engine::Object::create("services");
        services->addComponent<DataBaseScript>();
        // An ASSERT in a helper leaves only the helper: on a timeout launch returns early, with
        // the services object still alive, and the test carries on.
        ASSERT_TRUE(app.runUntil([] { return Page_Mission::missionDict.size() == 12; }, 60));
        engine::Object::destroy(services);
        app.step();
    }

    testing_support::HeadlessApp app;
    std::filesystem::path package;
    std::filesystem::path data;
};

TEST_F(StartUpTest, FirstLaunchCopiesTheTemplateAndTheContent) {
    launch();
    EXPECT_EQ(
        column(data / "user.db", "SELECT value FROM User WHERE key = 'unlockedSoldier'").size(),
        1u);
    EXPECT_EQ(scalar(data / "user.db", "SELECT count(*) FROM MissionRecord"), 12);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both binary files on a failure.
    EXPECT_TRUE(readFile(data / "content.db") == readFile(package / "content.db"));
}

TEST_F(StartUpTest, AContentCopyThatAlreadyMatchesThePackageIsLeftInPlace) {
    launch();
    // Equal bytes cannot tell a file left alone from one replaced by an identical copy. The inode
    // can: a rename over the name brings in the inode of the incoming file.
    struct stat before {};
    ASSERT_EQ(::stat((data / "content.db").c_str(), &before), 0);

    launch();
    struct stat after {};
    ASSERT_EQ(::stat((data / "content.db").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same bytes were written and renamed over it";
    EXPECT_FALSE(std::filesystem::exists(data / "content.db.incoming"));
    EXPECT_TRUE(readFile(data / "content.db") == readFile(package / "content.db"));
}

TEST_F(StartUpTest, NextLaunchKeepsTheLearnersDataAndReplacesTheContent) {
    launch();
    // Written between launches, while no service is running, so the fontSize of 2 checked below
    // can reach memory only through the second launch's load.
    data_testing::exec(data / "user.db", "INSERT INTO User VALUES ('fontSize', '2')");
    std::filesystem::remove(package / "content.db");
    data_testing::makeContentDb(package / "content.db", {{1, "one"}, {2, "two"}}, 0, {"1,2"});

    launch();
    EXPECT_EQ(column(data / "user.db", "SELECT value FROM User WHERE key = 'fontSize'"),
              (std::vector<std::string>{"2"}));
    EXPECT_EQ(GameManager::fontSize, 2);
    EXPECT_EQ(scalar(data / "user.db", "SELECT count(*) FROM MissionRecord"), 12);
    EXPECT_TRUE(readFile(data / "content.db") == readFile(package / "content.db"));
}

// launch still has to reach its 12 missions here, so a missing template must not stop the loading
// step.
TEST_F(StartUpTest, AMissingTemplateLeavesNoUserDbBehind) {
    std::filesystem::remove(package / "user.db");
    launch();
    EXPECT_FALSE(std::filesystem::exists(data / "user.db"));
    // The missions still run in memory for this launch.
    EXPECT_EQ(Page_Mission::missionDict.size(), 12u);
}

// The two files check different halves: content.db has a good copy that an empty file must not
// replace, while user.db is removed first, so that an empty template would have had room to create
// one.
TEST_F(StartUpTest, AnEmptyPackageFileNeitherCreatesNorReplacesTheCopy) {
    launch();
    const std::string earlier = readFile(data / "content.db");
    writeFile(package / "content.db", "");
    std::filesystem::remove(data / "user.db");
    writeFile(package / "user.db", "");
    launch();
    EXPECT_TRUE(readFile(data / "content.db") == earlier);
    EXPECT_FALSE(std::filesystem::exists(data / "user.db"));
}

// The service is destroyed before a single frame has run. The five frames that follow give any
// work still pending its chance to touch the folder, and an empty folder rules out temporary files
// as well as the two copies.
TEST_F(StartUpTest, AStartUpCutShortWritesNothingAndLeavesNoTemporaryFile) {
    auto* services = engine::Object::create("services");
    services->addComponent<DataBaseScript>();
    engine::Object::destroy(services);
    app.step(5);
    EXPECT_FALSE(std::filesystem::exists(data / "user.db"));
    EXPECT_TRUE(std::filesystem::is_empty(data));

    launch();  // the next launch copies as a first one
    EXPECT_EQ(scalar(data / "user.db", "SELECT count(*) FROM MissionRecord"), 12);
    // Accepts the two final names only, so a temporary file left by either launch fails the test
    // by name.
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        EXPECT_TRUE(entry.path().filename() == "user.db" || entry.path().filename() == "content.db")
            << entry.path();
    }
}

TEST_F(StartUpTest, AUserDbThatFailsItsCheckIsKeptAsideAndTheTemplateCopied) {
    NoticeCatcher notice;
    launch();
    // The second round finds user.db.bad already taken, so the damaged file must go to
    // user.db.bad.1 without overwriting the first. Each file's bytes end with the name it should
    // receive, which shows which file landed where.
    for (const char* name : {"user.db.bad", "user.db.bad.1"}) {
        SCOPED_TRACE(name);
        writeFile(data / "user.db", std::string(4096, 'x') + name);
        // Otherwise the first round's messages would satisfy the second round's checks.
        app.clearLog();
        launch();
        EXPECT_EQ(readFile(data / name), std::string(4096, 'x') + name);
        EXPECT_EQ(scalar(data / "user.db", "SELECT count(*) FROM MissionRecord"), 12);
        EXPECT_TRUE(app.loggedError("user.db at " + (data / "user.db").string() +
                                    " failed its integrity check"));
        EXPECT_TRUE(app.loggedError(std::string("; kept aside as ") + name +
                                    " and a new one is made from the template"));
    }
    // Two damaged files were found, but the learner is told once.
    EXPECT_EQ(notice.shown, kCannotSave);
}

TEST_F(StartUpTest, AUserDbThatGoesMissingIsMadeAgainAndTheAnswerStored) {
    Page_Mission::missionDict.clear();
    auto* services = engine::Object::create("services");
    auto* db = services->addComponent<DataBaseScript>();
    ASSERT_TRUE(app.runUntil([] { return Page_Mission::missionDict.size() == 12; }, 60));

    // The service is still running and may have the file open. Removing an open file on a POSIX
    // system leaves the handle working, so a write through it would be lost; the insert has to
    // notice that the name is gone, copy the template and store the row there.
    std::filesystem::remove(data / "user.db");
    db->InsertLearningRecord(5, 0, 1, 0, "2024-01-01 10:00:00");
    EXPECT_EQ(scalar(data / "user.db", "SELECT count(*) FROM LearningRecord WHERE id = 5"), 1);
    EXPECT_TRUE(app.loggedError("user.db was missing at " + (data / "user.db").string() +
                                "; a new one was made from the template"));
}

TEST_F(StartUpTest, ADamagedContentFileInThePackageNeverReplacesTheGoodCopy) {
    launch();
    const std::string good = readFile(data / "content.db");
    std::string damaged = readFile(package / "content.db");
    // Overwrites 2048 bytes from the middle. The header at the start stays intact, so the file
    // still passes for a database and only a check of its contents finds the damage. The length is
    // unchanged as long as the file has at least 4096 bytes.
    damaged.replace(damaged.size() / 2, 2048, std::string(2048, '\xff'));
    writeFile(package / "content.db", damaged);
    app.clearLog();

    launch();
    EXPECT_TRUE(readFile(data / "content.db") == good);
    EXPECT_TRUE(app.loggedError("content.db: the package's copy fails its check ("));
    EXPECT_TRUE(
        app.loggedError("); the copy in place at " + (data / "content.db").string() + " is kept"));
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        EXPECT_EQ(entry.path().string().find(".incoming"), std::string::npos) << entry.path();
    }
}

// Here nothing was copied before, so the log must take its other ending: no copy in place, rather
// than an earlier one kept. The missions come from user.db, so launch still completes.
TEST_F(StartUpTest, ContentThatIsNoDatabaseAtAllIsNotPutInPlace) {
    writeFile(package / "content.db", std::string(4096, 'x'));
    launch();
    EXPECT_FALSE(std::filesystem::exists(data / "content.db"));
    EXPECT_TRUE(
        app.loggedError("; there is no copy in place at " + (data / "content.db").string()));
}

}  // namespace
