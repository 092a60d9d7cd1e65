#pragma once
// Reading and writing whole files: the package's and the data folder's.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Files {
  public:
    using Bytes = std::vector<std::uint8_t>;
    using ReadDone = std::function<void(std::optional<Bytes>)>;

    /// The whole file; nothing when it is missing, not a regular file or cannot be read.
    static std::optional<Bytes> readAll(const std::filesystem::path& path);

    /// Reads the file now and hands the result over in the after-update phase of the next frame,
    /// so callers are written as they would be for a read that takes time.
    static void readAsync(const std::filesystem::path& path, ReadDone done);

    /// Replaces the file with bytes as one step: a temporary file in the same folder is written,
    /// synced and renamed over it. On failure the old file is untouched, the temporary removed,
    /// and the reason logged.
    static bool writeAtomically(const std::filesystem::path& path,
                                std::span<const std::uint8_t> bytes);

    static bool exists(const std::filesystem::path& path);
};

}  // namespace engine
