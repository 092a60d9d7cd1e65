#pragma once
// Reading and writing whole files: the package's and the data folder's.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace engine {

class Files {
public:
    using Bytes = std::vector<std::uint8_t>;
    using ReadDone = std::function<void(std::optional<Bytes>)>;

    /// The whole file; nothing when it is missing, not a regular file or cannot be read.
    static std::optional<Bytes> readAll(const std::filesystem::path& path);
    /// As readAll, and when nothing comes back says why: no_such_file_or_directory when the file
    /// is missing, is_a_directory when it is not a regular file, else the error of the open or
    /// read. Callers use it to tell a file that is absent from one that is there but unreadable.
    static std::optional<Bytes> readAll(const std::filesystem::path& path, std::error_code& error);

    /// Reads the file now and hands the result over in the after-update phase of the next frame,
    /// so callers are written as they would be for a read that takes time.
    static void readAsync(const std::filesystem::path& path, ReadDone done);

    /// Whether a written file must survive a power cut. The learner's own files must: nothing
    /// could make them again. A file the game makes again from what it has (a copy of a package
    /// file, a state it writes anew) can spare the two waits for the disk.
    enum class Durability { Durable, Rebuildable };

    /// Replaces the file with bytes as one step: a temporary file in the same folder is written
    /// and renamed over it, and when durable the file and then its folder are synced, so that
    /// after a power cut the folder holds the old file or the whole new one. On failure the old
    /// file is untouched, the temporary removed, and the reason logged.
    static bool writeAtomically(const std::filesystem::path& path,
                                std::span<const std::uint8_t> bytes,
                                Durability durability = Durability::Durable);

    static bool exists(const std::filesystem::path& path);

    /// Moves a file out of the way under the first free name of path + suffix, path + suffix +
    /// ".1", ".2" and so on, never replacing a file already there, so every copy set aside
    /// earlier survives. The new path, or nothing when the rename failed or no name was free.
    static std::optional<std::filesystem::path> setAside(const std::filesystem::path& path,
                                                         const std::string& suffix);
    /// The name setAside tries as its number-th choice (0: path + suffix itself).
    static std::filesystem::path asideName(const std::filesystem::path& path,
                                           const std::string& suffix, int number);
    static constexpr int MaxAsideCopies = 100;
};

}  // namespace engine
