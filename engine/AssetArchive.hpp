#pragma once
// A read-only archive of named clips in one file (the word audio ships as one).
//
// File layout, every integer little-endian:
//   header  "QARC", u32 version (1), u32 clip count
//   index   one entry per clip, sorted by name:
//           u16 name length, the name's bytes (UTF-8),
//           u64 offset of the clip's bytes from the start of the file, u64 size in bytes,
//           f32 length of the clip in seconds (IEEE 754; 0 when unknown)
//   data    the clips' bytes (WAV files), one after another
// A file whose index points outside it, repeats a name or is cut short is refused as a whole.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetArchive {
public:
    struct Clip {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };

    /// Reads the index of the archive at path; false (and an empty archive) when the file is
    /// missing or not a whole archive.
    bool open(const std::string& path);

    bool has(std::string_view name) const;
    /// The clip's bytes, read from the file now; nothing when the name is missing or the file no
    /// longer holds them.
    std::optional<std::vector<std::uint8_t>> read(std::string_view name) const;
    /// The clip's length in seconds; 0 when the name is missing.
    float clipLengthSeconds(std::string_view name) const;
    /// All clip names in name order.
    std::vector<std::string> names() const;

    /// Writes the clips into a new archive at path, each with its length taken from its WAV
    /// header. False when a name is empty, too long or repeated, or the file cannot be written.
    static bool write(const std::string& path, const std::vector<Clip>& clips);

    /// Length in seconds of a WAV file's samples; 0 when the bytes are no readable WAV.
    static float wavLengthSeconds(std::span<const std::uint8_t> wav);

private:
    struct Entry {
        std::uint64_t offset = 0;
        std::uint64_t size = 0;
        float lengthSeconds = 0;
    };

    std::string path_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
