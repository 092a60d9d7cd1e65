#pragma once
// The scratch databases of the benchmarks: a folder of their own for the run, removed with them,
// and the content tables as the game's content.db has them.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace bench_files {

/// The two tables of content.db that the database service reads.
inline constexpr const char* ContentSchema =
    "CREATE TABLE EnglishContent (id INTEGER PRIMARY KEY, word TEXT, phonetic TEXT, parts "
    "TEXT, mandarin TEXT, chinese TEXT, word_sentence TEXT, mandarin_sentence TEXT, "
    "chinese_sentence TEXT, error_mandarin TEXT, error_chinese TEXT, audio TEXT);"
    "CREATE TABLE EnglishBookContent (book_id INTEGER, course INTEGER, content TEXT);";

struct Files {
    /// An empty folder named after the benchmark and the process, with the two file paths in it.
    explicit Files(const std::string& name)
        : folder(std::filesystem::temp_directory_path() /
                 ("quillmere-bench-" + name + "-" + std::to_string(::getpid()))),
          content(folder / "content.db"),
          user(folder / "user.db") {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    Files(Files&&) = default;
    ~Files() {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    std::filesystem::path folder;
    std::filesystem::path content;
    std::filesystem::path user;
};

}  // namespace bench_files
