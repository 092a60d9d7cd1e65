/*
 * Checks that an archive of named clips comes back from disk as it was written, that damaged
 * archives are refused whole, and that a WAV's length is worked out from its header. Small WAVs
 * are built in memory, written into a folder of the test's own, then opened and compared, or first
 * cut or patched at known byte positions. Those positions follow the archive layout: a 12-byte
 * header, then index entries of name length, name, offset, size and length in seconds. A change to
 * that layout must therefore be carried into the offsets used here. The WAV length cases work on
 * bytes alone and touch no file.
 */
#include "engine/AssetArchive.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low count bytes of value, lowest byte first, as WAV fields are stored: put(out, 5,
// 4) adds 5, 0, 0, 0. The count must not pass 4, since a 32-bit value cannot be shifted by 32 or
// more.
void put(Bytes& out, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// Copies exactly four characters without a terminator, so the tag must have at least four; "fmt "
// needs its trailing space.
void putTag(Bytes& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

// The cases set these fields by name, and C++ wants designated initialisers in declaration order,
// so moving a field here stops the callers from compiling.
struct WavShape {
    std::uint32_t sampleRate = 22050;
    std::uint16_t channels = 1;
    std::uint16_t bitsPerSample = 16;
    std::uint32_t sampleFrames = 0;
    bool listChunkFirst = false;         // an extra chunk before "fmt "
    // Since 0 stands for the true size, a header that declares no data at all can only be made
    // with sampleFrames at 0.
    std::uint32_t declaredDataSize = 0;  // 0: the true size
};

// Without the extra chunk the header takes 44 bytes: "fmt " stands at 12, its fields at 20 to 35,
// "data" at 36 and the samples from 44. The tests that damage a header rely on these positions.
Bytes makeWav(const WavShape& shape) {
    // Bytes for one sample of every channel: 2 channels of 16 bits give 4.
    const std::uint32_t blockAlign = shape.channels * shape.bitsPerSample / 8;
    const std::uint32_t dataSize = shape.sampleFrames * blockAlign;
    Bytes body;
    putTag(body, "WAVE");
    if (shape.listChunkFirst) {
        putTag(body, "LIST");
        // The size field says 5 while six bytes follow: chunks start on even positions, and the
        // pad byte is not counted. A reader that forgets the pad looks for "fmt " one byte too
        // early.
        put(body, 5, 4);
        body.insert(body.end(), {'I', 'N', 'F', 'O', 'x', 0});  // odd size, padded
    }
    putTag(body, "fmt ");
    put(body, 16, 4);
    put(body, 1, 2);
    put(body, shape.channels, 2);
    put(body, shape.sampleRate, 4);
    put(body, shape.sampleRate * blockAlign, 4);
    put(body, blockAlign, 2);
    put(body, shape.bitsPerSample, 2);
    putTag(body, "data");
    put(body, shape.declaredDataSize != 0 ? shape.declaredDataSize : dataSize, 4);
    for (std::uint32_t i = 0; i < dataSize; ++i) {
        // The values wrap at 256 and repeat only after 256 bytes, so clip data read from a
        // slightly wrong offset does not compare equal.
        body.push_back(static_cast<std::uint8_t>(i * 7));
    }
    Bytes wav;
    putTag(wav, "RIFF");
    // The RIFF size counts what follows the tag and the size field themselves, which is why the
    // body is built first.
    put(wav, static_cast<std::uint32_t>(body.size()), 4);
    wav.insert(wav.end(), body.begin(), body.end());
    return wav;
}

// A file that cannot be opened gives an empty vector, not an error.
Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

class AssetArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("asset_archive_test_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    // Three clips given out of name order: half a second, a quarter second of stereo, and bytes
    // that are no WAV at all.
    std::vector<engine::AssetArchive::Clip> sampleClips() const {
        // Low sample rates keep the archive small enough to cut at every byte.
        return {{"look_forward_to", makeWav({.sampleRate = 100, .sampleFrames = 50})},
                {"apple", makeWav({.sampleRate = 400, .channels = 2, .sampleFrames = 100})},
                {"not_audio", Bytes{'h', 'e', 'l', 'l', 'o'}}};
    }

    // Uses EXPECT because ASSERT can only return from a void function; a failed write is reported
    // here, and the caller still gets the path.
    std::string writeSample() const {
        const std::string file = path("sample.qar");
        EXPECT_TRUE(engine::AssetArchive::write(file, sampleClips()));
        return file;
    }

    std::filesystem::path folder_;
};

TEST_F(AssetArchiveTest, RoundTripGivesBackEveryClipWithItsLength) {
    engine::AssetArchive archive;
    ASSERT_TRUE(archive.open(writeSample()));

    // The names come back sorted, not in the order they were written.
    EXPECT_EQ(archive.names(), (std::vector<std::string>{"apple", "look_forward_to", "not_audio"}));
    for (const auto& clip : sampleClips()) {
        EXPECT_TRUE(archive.has(clip.name)) << clip.name;
        EXPECT_EQ(archive.read(clip.name), clip.bytes) << clip.name;
    }
    // 50 frames at 100 per second make 0.5 s, and 100 frames at 400 make 0.25 s; the two channels
    // of "apple" do not double its length.
    EXPECT_FLOAT_EQ(archive.clipLengthSeconds("look_forward_to"), 0.5F);
    EXPECT_FLOAT_EQ(archive.clipLengthSeconds("apple"), 0.25F);
    // Bytes that are no WAV are still stored and read back; only their length is 0.
    EXPECT_FLOAT_EQ(archive.clipLengthSeconds("not_audio"), 0.0F);
}

TEST_F(AssetArchiveTest, MissingNameHasNoBytesAndNoLength) {
    engine::AssetArchive archive;
    ASSERT_TRUE(archive.open(writeSample()));

    // Lookup is exact: neither a capital letter nor a trailing space is forgiven. A length of 0
    // does not by itself mean a missing name, since "not_audio" has it too.
    for (const char* name : {"banana", "", "Apple", "apple "}) {
        EXPECT_FALSE(archive.has(name)) << name;
        EXPECT_EQ(archive.read(name), std::nullopt) << name;
        EXPECT_EQ(archive.clipLengthSeconds(name), 0.0F) << name;
    }
}

TEST_F(AssetArchiveTest, EmptyArchiveOpensWithNoClips) {
    const std::string file = path("empty.qar");
    ASSERT_TRUE(engine::AssetArchive::write(file, {}));
    engine::AssetArchive archive;
    ASSERT_TRUE(archive.open(file));
    EXPECT_TRUE(archive.names().empty());
}

TEST_F(AssetArchiveTest, WriterRefusesEmptyOrRepeatedNames) {
    const Bytes wav = makeWav({.sampleFrames = 10});
    EXPECT_FALSE(engine::AssetArchive::write(path("a.qar"), {{"", wav}}));
    EXPECT_FALSE(engine::AssetArchive::write(path("b.qar"), {{"apple", wav}, {"apple", wav}}));
    // The index keeps a name's length in two bytes, at most 65535, so 70000 characters cannot be
    // recorded.
    EXPECT_FALSE(engine::AssetArchive::write(path("c.qar"), {{std::string(70000, 'a'), wav}}));
}

TEST_F(AssetArchiveTest, MissingFileDoesNotOpen) {
    engine::AssetArchive archive;
    EXPECT_FALSE(archive.open(path("nowhere.qar")));
    EXPECT_TRUE(archive.names().empty());
}

// Every cut of a whole archive loses part of its header, index or data, so none may open.
TEST_F(AssetArchiveTest, EveryTruncationIsRefused) {
    const Bytes whole = readFile(writeSample());
    // Runs from an empty file to one byte short of the whole; the full size is left out because
    // that file is valid.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const std::string file = path("cut.qar");
        writeFile(file, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)));
        engine::AssetArchive archive;
        EXPECT_FALSE(archive.open(file)) << "cut to " << size << " of " << whole.size();
        EXPECT_TRUE(archive.names().empty());
    }
}

TEST_F(AssetArchiveTest, CorruptIndexIsRefused) {
    const Bytes whole = readFile(writeSample());
    // The first index entry starts after the 12-byte header: name length, then "apple".
    const std::size_t firstOffset = 12 + 2 + 5;
    // Offset and size take 8 bytes each, so for "apple" the offset is at byte 19, the size at 27
    // and the length at 35.
    const std::size_t firstSize = firstOffset + 8;
    const std::size_t firstLength = firstSize + 8;
    const struct {
        const char* what;
        std::size_t at;
        Bytes bytes;
    } cases[] = {
        {"wrong magic", 0, {'Q', 'A', 'R', 'X'}},
        {"unknown version", 4, {2, 0, 0, 0}},
        {"count beyond the file", 8, {0xff, 0xff, 0xff, 0x0f}},
        {"zero-length name", 12, {0, 0}},
        {"name beyond the file", 12, {0xff, 0xff}},
        {"offset beyond the file", firstOffset, {0, 0, 0, 0, 0, 0, 0, 0x10}},
        {"size beyond the file", firstSize, {0xff, 0xff, 0xff, 0, 0, 0, 0, 0}},
        {"offset and size wrapping around",
         firstOffset,
         {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 2, 0, 0, 0, 0, 0, 0, 0}},
        {"negative length", firstLength, {0, 0, 0x80, 0xbf}},
        {"length not a number", firstLength, {0, 0, 0xc0, 0x7f}},
    };
    // Each case patches a fresh copy, so exactly one thing is wrong at a time. In the wrapping
    // case the offset is the largest 64-bit value and the size 2; their sum wraps to 1, which a
    // plain check of offset plus size against the file length would accept. The two length cases
    // hold the float bytes of -1 and of a NaN.
    for (const auto& c : cases) {
        Bytes bytes = whole;
        std::copy(c.bytes.begin(), c.bytes.end(),
                  bytes.begin() + static_cast<std::ptrdiff_t>(c.at));
        const std::string file = path("corrupt.qar");
        writeFile(file, bytes);
        engine::AssetArchive archive;
        EXPECT_FALSE(archive.open(file)) << c.what;
        EXPECT_FALSE(archive.has("apple")) << c.what;
    }
}

TEST_F(AssetArchiveTest, RepeatedNameIsRefused) {
    const std::string file = path("twice.qar");
    // The writer refuses repeated names, so two names differing in their last letter are written
    // and the file is patched afterwards. Opening it before the patch shows that the changed byte
    // alone causes the refusal.
    ASSERT_TRUE(engine::AssetArchive::write(file, {{"apple", Bytes{1}}, {"apply", Bytes{2}}}));
    engine::AssetArchive archive;
    ASSERT_TRUE(archive.open(file));
    Bytes bytes = readFile(file);
    // The second entry's name ends at byte 12 + 27 + 2 + 5 - 1.
    bytes[45] = 'e';
    writeFile(file, bytes);

    EXPECT_FALSE(archive.open(file));
}

TEST_F(AssetArchiveTest, FailedOpenForgetsTheArchiveOpenedBefore) {
    engine::AssetArchive archive;
    ASSERT_TRUE(archive.open(writeSample()));
    const std::string broken = path("broken.qar");
    writeFile(broken, Bytes{'Q', 'A', 'R', 'C'});

    EXPECT_FALSE(archive.open(broken));
    EXPECT_FALSE(archive.has("apple"));
    EXPECT_EQ(archive.read("apple"), std::nullopt);
}

TEST_F(AssetArchiveTest, FileCutAfterOpeningReadsNothing) {
    const std::string file = writeSample();
    engine::AssetArchive archive;
    ASSERT_TRUE(archive.open(file));
    // The header and the 27-byte entry for "apple" end at byte 39, so 40 bytes leave no clip data.
    // The names are still known from the earlier open, and each read has to notice that its bytes
    // are gone.
    std::filesystem::resize_file(file, 40);

    for (const auto& name : archive.names()) {
        EXPECT_EQ(archive.read(name), std::nullopt) << name;
    }
}

TEST(WavLength, ComesFromTheHeader) {
    const struct {
        const char* what;
        Bytes wav;
        float seconds;
    } cases[] = {
        {"mono 16-bit", makeWav({.sampleRate = 22050, .sampleFrames = 22050}), 1.0F},
        {"stereo 16-bit", makeWav({.sampleRate = 44100, .channels = 2, .sampleFrames = 4410}),
         0.1F},
        {"8-bit", makeWav({.sampleRate = 8000, .bitsPerSample = 8, .sampleFrames = 2000}), 0.25F},
        {"chunk before the format", makeWav({.sampleFrames = 11025, .listChunkFirst = true}), 0.5F},
        {"streamed, size left unset",
         makeWav({.sampleFrames = 11025, .declaredDataSize = 0xffffffff}), 0.5F},
        {"no samples", makeWav({.sampleFrames = 0}), 0.0F},
        {"empty", {}, 0.0F},
        {"not RIFF", Bytes(64, 'x'), 0.0F},
    };
    // The streamed case declares 0xffffffff bytes, so its 0.5 s can only come from the bytes
    // present: 11025 frames at 22050 per second.
    for (const auto& c : cases) {
        EXPECT_NEAR(engine::AssetArchive::wavLengthSeconds(c.wav), c.seconds, 1e-6) << c.what;
    }
}

TEST(WavLength, BrokenHeadersGiveZero) {
    Bytes noData = makeWav({.sampleFrames = 100});
    // Renames the "data" chunk, so the format is readable but no samples are found.
    std::memcpy(noData.data() + 36, "junk", 4);
    Bytes noFormat = makeWav({.sampleFrames = 100});
    // Renames the "fmt " chunk, which leaves samples without a rate to divide by.
    std::memcpy(noFormat.data() + 12, "junk", 4);
    Bytes zeroRate = makeWav({.sampleRate = 0, .sampleFrames = 100});
    Bytes cutHeader = makeWav({.sampleFrames = 100});
    // Ends the file ten bytes into the 16 bytes of format fields.
    cutHeader.resize(30);

    for (const Bytes* wav : {&noData, &noFormat, &zeroRate, &cutHeader}) {
        EXPECT_EQ(engine::AssetArchive::wavLengthSeconds(*wav), 0.0F);
    }
}

}  // namespace
