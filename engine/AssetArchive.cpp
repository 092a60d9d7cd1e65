/*
 * Packs named clips into one file and finds them again by name. Opening an archive loads and
 * checks only its index; each read opens the file anew and goes to the offset the index gave, so
 * the file has to stay in place and unchanged while the archive is in use. Writing builds the
 * whole index in memory first, because every entry states where its data will lie. Integers are
 * handled byte by byte, which keeps the layout independent of the machine's byte order.
 */
#include "engine/AssetArchive.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <set>

#include "engine/audio/ClipHeader.hpp"

namespace engine {
namespace {

constexpr char kMagic[4] = {'Q', 'A', 'R', 'C'};
constexpr std::uint32_t kVersion = 1;
constexpr std::uint64_t kHeaderSize = 12;
// Name length, offset, size and clip length of an index entry, without the name itself.
constexpr std::uint64_t kEntryFixedSize = 2 + 8 + 8 + 4;

std::uint64_t readLittleEndian(const std::uint8_t* bytes, int count) {
    std::uint64_t value = 0;
    // Starts at the last byte, the most significant one: 34 12 (hex) gives 0x1234.
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8U) | bytes[i];
    }
    return value;
}

void appendLittleEndian(std::vector<std::uint8_t>& out, std::uint64_t value, int count) {
    for (int i = 0; i < count; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8U * static_cast<unsigned>(i))));
    }
}

// Reads exactly count bytes at the stream's position; false when the file ends first.
bool readExactly(std::ifstream& in, std::uint8_t* out, std::uint64_t count) {
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
    return in && static_cast<std::uint64_t>(in.gcount()) == count;
}

}  // namespace

bool AssetArchive::open(const std::string& path) {
    // Cleared first, so that a failed open leaves an empty archive and not the previous one.
    path_.clear();
    entries_.clear();

    // Opened at the end, so that tellg() gives the file size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return false;
    }
    const auto end = in.tellg();
    if (end < 0) {
        return false;
    }
    const auto fileSize = static_cast<std::uint64_t>(end);
    in.seekg(0);

    std::uint8_t header[kHeaderSize];
    if (fileSize < kHeaderSize || !readExactly(in, header, kHeaderSize) ||
        std::memcmp(header, kMagic, sizeof kMagic) != 0 ||
        readLittleEndian(header + 4, 4) != kVersion) {
        return false;
    }
    const std::uint64_t count = readLittleEndian(header + 8, 4);
    // An entry takes at least 22 bytes, which limits a believable count: a file of 100 bytes has
    // room for (100 - 12) / 22 = 4.
    if (count > (fileSize - kHeaderSize) / kEntryFixedSize) {
        return false;
    }

    // Filled apart from entries_, which takes it over only when the whole index has proved good.
    std::map<std::string, Entry, std::less<>> entries;
    std::uint64_t position = kHeaderSize;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint8_t lengthBytes[2];
        if (!readExactly(in, lengthBytes, 2)) {
            return false;
        }
        const std::uint64_t nameLength = readLittleEndian(lengthBytes, 2);
        // position never passes fileSize, as each entry is checked against what is left before it
        // is added, so the subtraction cannot wrap.
        if (nameLength == 0 || nameLength + kEntryFixedSize > fileSize - position) {
            return false;
        }
        std::string name(nameLength, '\0');
        std::uint8_t fixed[kEntryFixedSize - 2];
        if (!readExactly(in, reinterpret_cast<std::uint8_t*>(name.data()), nameLength) ||
            !readExactly(in, fixed, sizeof fixed)) {
            return false;
        }
        position += nameLength + kEntryFixedSize;

        Entry entry;
        entry.offset = readLittleEndian(fixed, 8);
        entry.size = readLittleEndian(fixed + 8, 8);
        entry.lengthSeconds =
            std::bit_cast<float>(static_cast<std::uint32_t>(readLittleEndian(fixed + 16, 4)));
        // offset + size could overflow, so the size is checked first and then subtracted: in a
        // file of 1000 bytes, a clip of 100 may start at 900 at the latest.
        const bool inside = entry.size <= fileSize && entry.offset <= fileSize - entry.size;
        // isfinite() also refuses NaN, which the comparison with 0 would let through. emplace()
        // reports a repeated name.
        if (!inside || !std::isfinite(entry.lengthSeconds) || entry.lengthSeconds < 0 ||
            !entries.emplace(std::move(name), entry).second) {
            return false;
        }
    }

    path_ = path;
    entries_ = std::move(entries);
    return true;
}

bool AssetArchive::has(std::string_view name) const {
    return entries_.contains(name);
}

std::optional<std::vector<std::uint8_t>> AssetArchive::read(std::string_view name) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) {
        return std::nullopt;
    }
    std::ifstream in(path_, std::ios::binary);
    if (!in.seekg(static_cast<std::streamoff>(found->second.offset))) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(found->second.size);
    // open() checked the range against the size at that time; a file cut short since then ends up
    // here.
    if (!readExactly(in, bytes.data(), bytes.size())) {
        return std::nullopt;
    }
    return bytes;
}

float AssetArchive::clipLengthSeconds(std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? 0.0F : found->second.lengthSeconds;
}

std::vector<std::string> AssetArchive::names() const {
    std::vector<std::string> result;
    result.reserve(entries_.size());
    for (const auto& [name, entry] : entries_) {
        result.push_back(name);
    }
    return result;
}

bool AssetArchive::write(const std::string& path, const std::vector<Clip>& clips) {
    // Holds views of the names in clips, which stay unchanged during the call.
    std::set<std::string_view> seen;
    std::vector<const Clip*> sorted;
    std::uint64_t indexSize = 0;
    for (const auto& clip : clips) {
        // The index stores the name length in 16 bits, so 65535 bytes is the longest name.
        if (clip.name.empty() || clip.name.size() > std::numeric_limits<std::uint16_t>::max() ||
            !seen.insert(clip.name).second) {
            return false;
        }
        sorted.push_back(&clip);
        indexSize += kEntryFixedSize + clip.name.size();
    }
    if (clips.size() > std::numeric_limits<std::uint32_t>::max()) {
        return false;
    }
    // Sorts pointers, which leaves the caller's list alone and copies no clip bytes.
    std::sort(sorted.begin(), sorted.end(),
              [](const Clip* a, const Clip* b) { return a->name < b->name; });

    std::vector<std::uint8_t> head(std::begin(kMagic), std::end(kMagic));
    appendLittleEndian(head, kVersion, 4);
    appendLittleEndian(head, clips.size(), 4);
    // The data starts right behind the index: a single clip named "a" has an index of 22 + 1
    // bytes, so its data starts at 12 + 23 = 35.
    std::uint64_t offset = kHeaderSize + indexSize;
    for (const Clip* clip : sorted) {
        appendLittleEndian(head, clip->name.size(), 2);
        head.insert(head.end(), clip->name.begin(), clip->name.end());
        appendLittleEndian(head, offset, 8);
        appendLittleEndian(head, clip->bytes.size(), 8);
        appendLittleEndian(head, std::bit_cast<std::uint32_t>(wavLengthSeconds(clip->bytes)), 4);
        offset += clip->bytes.size();
    }

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(head.data()),
              static_cast<std::streamsize>(head.size()));
    // Has to follow the same order as the index loop, or the offsets would point at the wrong
    // clips.
    for (const Clip* clip : sorted) {
        out.write(reinterpret_cast<const char*>(clip->bytes.data()),
                  static_cast<std::streamsize>(clip->bytes.size()));
    }
    // Closing flushes what is still buffered, so a write that fails this late still shows in the
    // result.
    out.close();
    return static_cast<bool>(out);
}

float AssetArchive::wavLengthSeconds(std::span<const std::uint8_t> wav) {
    return static_cast<float>(ClipHeader::wavLengthSeconds(wav).value_or(0));
}

}  // namespace engine
