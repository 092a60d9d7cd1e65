// The machine's folders: a data folder that cannot be made is said, once.

#include "engine/Platform.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/HeadlessApp.hpp"

namespace {

int linesAbout(const testing_support::HeadlessApp& app, const std::string& text) {
    int n = 0;
    for (const auto& line : app.log()) {
        n += line.level == engine::LogLevel::Error && line.text.find(text) != std::string::npos;
    }
    return n;
}

TEST(Platform, ADataFolderThatCannotBeMadeIsLoggedOnce) {
    testing_support::HeadlessApp app;
    // A file where a parent folder should be: nobody can make the folder under it.
    const auto blocker = app.dataDir() / "a-file";
    std::ofstream(blocker) << "x";
    const auto unusable = blocker / "quillmere";
    engine::Platform::setDataDir(unusable);

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(engine::Platform::dataDir(), unusable);
    }
    EXPECT_EQ(linesAbout(app, "cannot create the data folder " + unusable.string() + ": "), 1);

    // A folder that can be made is made, and said nothing about.
    const auto usable = app.dataDir() / "nested" / "data";
    engine::Platform::setDataDir(usable);
    EXPECT_EQ(engine::Platform::dataDir(), usable);
    EXPECT_TRUE(std::filesystem::is_directory(usable));
    EXPECT_EQ(linesAbout(app, "cannot create the data folder"), 1);
}

}  // namespace
