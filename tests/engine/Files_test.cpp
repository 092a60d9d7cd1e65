// Whole-file reads and atomic writes: a failed write must never cost the old file.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "engine/Files.hpp"
#include "tests/support/HeadlessApp.hpp"

using engine::Files;

namespace {

// Exercises reading, atomic writing, asynchronous reading and setting aside of files in the
// headless app's data folder. Each test puts files there through the same interface it checks,
// then compares the contents and, where leftovers matter, the full list of names in the folder.
// Failures are provoked with real file system states: absent folders, a folder in the file's place
// and a lowered file-size limit. Asynchronous results arrive only when the app is stepped, so
// those tests check before and after a step.
Files::Bytes bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

class FilesTest : public ::testing::Test {
protected:
    std::filesystem::path path(const std::string& name) const { return app.dataDir() / name; }

    // Lists whatever is in the data folder, so a temporary file left by a write shows up under any
    // name.
    std::set<std::string> folderEntries() const {
        std::set<std::string> names;
        for (auto& entry : std::filesystem::directory_iterator(app.dataDir())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    testing_support::HeadlessApp app;
};

TEST_F(FilesTest, WriteReplacesTheWholeFile) {
    const auto file = path("user.db");
    ASSERT_TRUE(Files::writeAtomically(file, bytesOf("a long first version")));
    // The second text is shorter on purpose: 5 bytes over 20. Writing over the old file in place
    // without cutting it would leave a tail.
    ASSERT_TRUE(Files::writeAtomically(file, bytesOf("short")));

    EXPECT_TRUE(Files::exists(file));
    EXPECT_EQ(Files::readAll(file), bytesOf("short"));
    EXPECT_EQ(folderEntries(), std::set<std::string>{"user.db"});
}

TEST_F(FilesTest, EmptyFileIsReadAsNoBytesRatherThanNothing) {
    const auto file = path("empty");
    ASSERT_TRUE(Files::writeAtomically(file, {}));
    // An optional holding an empty list differs from an empty optional, which is what a missing
    // file gives.
    EXPECT_EQ(Files::readAll(file), Files::Bytes{});
}

TEST_F(FilesTest, MissingFileOrFolderReadsAsNothing) {
    std::filesystem::create_directory(path("folder"));
    EXPECT_EQ(Files::readAll(path("missing")), std::nullopt);
    EXPECT_EQ(Files::readAll(path("folder")), std::nullopt);
    EXPECT_FALSE(Files::exists(path("missing")));
}

TEST_F(FilesTest, WriteIntoAMissingFolderFailsAndSaysWhere) {
    EXPECT_FALSE(Files::writeAtomically(path("nowhere/user.db"), bytesOf("x")));
    EXPECT_TRUE(app.loggedError("files: cannot write " + path("nowhere/user.db").string()));
}

TEST_F(FilesTest, WriteCutShortLeavesTheOldFileAndNoTemporary) {
    const auto file = path("preferences.json");
    ASSERT_TRUE(Files::writeAtomically(file, bytesOf("old")));

    // The file-size limit stops the write part way, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    // Exceeding the limit normally ends the process by signal; with the signal ignored the write
    // call fails instead, and that error is what the test needs.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    limit.rlim_cur = 1024;
    setrlimit(RLIMIT_FSIZE, &limit);
    // 65536 bytes against a limit of 1024, so the write cannot complete.
    const bool written = Files::writeAtomically(file, Files::Bytes(64 * 1024, 'n'));
    // The limit holds for the whole process, so it is put back before any check can fail and
    // report.
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(written);
    EXPECT_EQ(Files::readAll(file), bytesOf("old"));
    EXPECT_EQ(folderEntries(), std::set<std::string>{"preferences.json"});
    EXPECT_TRUE(app.loggedError("files: cannot write"));
}

TEST_F(FilesTest, FailedRenameLeavesWhatWasThereAndNoTemporary) {
    // A folder in the way of the rename, holding a file of its own.
    const auto blocked = path("content.db");
    std::filesystem::create_directory(blocked);
    // The file inside makes the folder non-empty, and it also shows whether the failed write
    // touched the contents.
    ASSERT_TRUE(Files::writeAtomically(blocked / "inside", bytesOf("kept")));

    EXPECT_FALSE(Files::writeAtomically(blocked, bytesOf("new")));
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
    EXPECT_EQ(Files::readAll(blocked / "inside"), bytesOf("kept"));
    EXPECT_EQ(folderEntries(), std::set<std::string>{"content.db"});
}

TEST_F(FilesTest, AsyncReadIsHandedOverInTheNextFrame) {
    const auto file = path("content.db");
    ASSERT_TRUE(Files::writeAtomically(file, bytesOf("words")));
    // The outer optional tells whether the completion ran, the inner one what it was given.
    // Without both levels, a missing file could not be told from a completion still pending.
    std::optional<std::optional<Files::Bytes>> present, missing;
    Files::readAsync(file, [&](auto bytes) { present = std::move(bytes); });
    Files::readAsync(path("missing"), [&](auto bytes) { missing = std::move(bytes); });
    EXPECT_FALSE(present.has_value());

    app.step();
    EXPECT_EQ(present, std::optional<Files::Bytes>(bytesOf("words")));
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(*missing, std::nullopt);
}

TEST_F(FilesTest, AsyncReadStartedInACompletionWaitsForTheFrameAfter) {
    const auto file = path("user.db");
    ASSERT_TRUE(Files::writeAtomically(file, bytesOf("template")));
    bool secondDone = false;
    // The inner read begins while completions are being handed out. It must not be served in that
    // same pass, so two steps are needed.
    Files::readAsync(file, [&](auto) { Files::readAsync(file, [&](auto) { secondDone = true; }); });
    app.step();
    EXPECT_FALSE(secondDone);
    app.step();
    EXPECT_TRUE(secondDone);
}

TEST_F(FilesTest, ReadSaysWhetherTheFileIsAbsentOrOnlyOutOfReach) {
    std::filesystem::create_directory(path("folder"));
    // One error variable serves all three reads. Before the last it still holds the folder error,
    // so the final check proves that success clears it.
    std::error_code error;
    EXPECT_FALSE(Files::readAll(path("missing"), error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(Files::readAll(path("folder"), error));
    EXPECT_EQ(error, std::errc::is_a_directory);
    ASSERT_TRUE(Files::writeAtomically(path("file"), bytesOf("x")));
    EXPECT_TRUE(Files::readAll(path("file"), error));
    EXPECT_FALSE(error);
}

TEST_F(FilesTest, SetAsideNeverReplacesAnEarlierCopy) {
    const auto file = path("user.db");
    // Each round writes the file anew and moves it away. The first copy takes the plain suffix,
    // later ones add .1 and .2, so the oldest keeps its name.
    for (const char* version : {"first", "second", "third"}) {
        ASSERT_TRUE(Files::writeAtomically(file, bytesOf(version)));
        ASSERT_TRUE(Files::setAside(file, ".bad"));
    }
    EXPECT_FALSE(Files::exists(file));
    EXPECT_EQ(Files::readAll(path("user.db.bad")), bytesOf("first"));
    EXPECT_EQ(Files::readAll(path("user.db.bad.1")), bytesOf("second"));
    EXPECT_EQ(Files::readAll(path("user.db.bad.2")), bytesOf("third"));
}

TEST_F(FilesTest, SetAsideOfAMissingFileFailsAndSaysSo) {
    EXPECT_FALSE(Files::setAside(path("missing"), ".bad"));
    EXPECT_TRUE(app.loggedError("cannot set"));
}

}  // namespace
