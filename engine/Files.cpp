/*
 * Reads and replaces whole files through POSIX calls, and moves files aside under free names.
 * Descriptors are held by a small owning class, so every early return closes them. A deferred read
 * does its disk work at once and queues only the result in a world service, which calls back in a
 * later frame. A replacement is prepared in a temporary file and takes the target's name only
 * after writing and closing succeeded.
 */
#include "engine/Files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"

namespace engine {
namespace {

// Reads started in one frame, handed over in the next.
class PendingReads : public WorldService {
public:
    void add(std::optional<Files::Bytes> result, Files::ReadDone done) {
        reads_.push_back({Time::frameCount(), std::move(result), std::move(done)});
    }

    // Hands over the reads that were started in an earlier frame, in the order they were added.
    void onFrame(FramePhase phase, double /*deltaTime*/) override {
        if (phase != FramePhase::AfterUpdate) {
            return;
        }
        // A callback may start another read; that one waits for the next frame.
        for (size_t i = 0; i < reads_.size();) {
            // A read added in frame 10 is skipped for the rest of frame 10 and handed over in
            // frame 11. This also ends the loop when callbacks keep adding reads.
            if (reads_[i].startFrame >= Time::frameCount()) {
                ++i;
                continue;
            }
            // Taken out of the list before the callback runs, since a callback that adds a read
            // may reallocate the vector. The index stays put because erasing moves the next entry
            // into this place.
            Read read = std::move(reads_[i]);
            reads_.erase(reads_.begin() + static_cast<std::ptrdiff_t>(i));
            if (read.done) {
                read.done(std::move(read.result));
            }
        }
    }

private:
    struct Read {
        long startFrame;
        std::optional<Files::Bytes> result;
        Files::ReadDone done;
    };
    std::vector<Read> reads_;
};

// Sole owner of a descriptor, where a negative value means none. Copying is disabled because two
// owners would close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { close(); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    /// Closes now and reports whether the close succeeded (it can report a failed write).
    bool close() {
        if (fd_ < 0) {
            return true;
        }
        // Forgotten before the close, whatever its outcome, so that the destructor cannot close a
        // number the system may have given to another file since.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// A write may take only part of the bytes: if 4 of 10 are accepted, the next call offers the
// remaining 6. On false, errno still holds the reason for the caller.
bool writeFully(int fd, std::span<const std::uint8_t> bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

// Takes the error by value, so the unlink cannot overwrite the errno the caller saw. An empty
// temporary name means there is nothing to remove. It returns false so that callers can return its
// result directly.
bool fail(const std::filesystem::path& path, const std::string& temporary, int error) {
    if (!temporary.empty()) {
        ::unlink(temporary.c_str());
    }
    Log::error("files: cannot write " + path.string() + ": " + std::strerror(error));
    return false;
}

}  // namespace

std::optional<Files::Bytes> Files::readAll(const std::filesystem::path& path) {
    std::error_code ignored;
    return readAll(path, ignored);
}

std::optional<Files::Bytes> Files::readAll(const std::filesystem::path& path,
                                           std::error_code& error) {
    error.clear();
    const auto failed = [&error](int code) -> std::optional<Bytes> {
        // The generic category lets callers compare the code with std::errc values.
        error = std::error_code(code, std::generic_category());
        return std::nullopt;
    };
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (!file.valid() || ::fstat(file.get(), &info) != 0) {
        return failed(errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return failed(EISDIR);
    }
    // The size is only a hint for the reservation. The loop reads until the end of the file, so
    // one that grows or shrinks meanwhile is still read to its actual end.
    Bytes bytes;
    bytes.reserve(static_cast<size_t>(info.st_size));
    std::uint8_t buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return failed(errno);
        }
        if (n == 0) {
            return bytes;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

// The disk read blocks here, so the callback gets the contents as they were at this call. A failed
// read is queued too and arrives as an empty result.
void Files::readAsync(const std::filesystem::path& path, ReadDone done) {
    World::instance().service<PendingReads>().add(readAll(path), std::move(done));
}

bool Files::writeAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                            Durability durability) {
    const bool durable = durability == Durability::Durable;
    // A path such as "saves/" names no file that could be replaced.
    if (path.filename().empty()) {
        return fail(path, {}, EISDIR);
    }
    // A bare file name has an empty parent path, which could not be opened for the folder sync
    // below.
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    // For "saves/a.dat" the pattern is "saves/.a.dat.XXXXXX", and mkostemp overwrites the X's in
    // place with a unique ending. It must be in the target's folder because a rename cannot cross
    // file systems.
    std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.valid()) {
        return fail(path, {}, errno);
    }
    // A replaced file keeps its permissions; a new one stays private to the learner (mkstemp).
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(file.get(), old.st_mode & 07777);
    }
    // The short circuit skips the sync for a rebuildable file. Whichever call failed last set the
    // errno that is passed on.
    if (!writeFully(file.get(), bytes) || (durable && ::fsync(file.get()) != 0)) {
        return fail(path, temporary, errno);
    }
    // Closed before the rename, because a close can still report a failed write, and the old file
    // must not have been replaced by then.
    if (!file.close()) {
        return fail(path, temporary, errno);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return fail(path, temporary, errno);
    }
    if (!durable) {
        return true;
    }
    // The rename itself survives a power cut only once the folder is synced too.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) {
        ::fsync(dir.get());
    }
    return true;
}

// Uses the overload that does not throw: a path that cannot be examined counts as not existing.
bool Files::exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// With the suffix ".bad", number 0 turns "a.dat" into "a.dat.bad" and number 1 into "a.dat.bad.1".
std::filesystem::path Files::asideName(const std::filesystem::path& path, const std::string& suffix,
                                       int number) {
    std::filesystem::path name = path;
    name += suffix;
    if (number > 0) {
        name += "." + std::to_string(number);
    }
    return name;
}

std::optional<std::filesystem::path> Files::setAside(const std::filesystem::path& path,
                                                     const std::string& suffix) {
    for (int number = 0; number < MaxAsideCopies; ++number) {
        const std::filesystem::path aside = asideName(path, suffix, number);
        std::error_code error;
        // The status of the name itself is asked for, without following links, so a dangling link
        // counts as taken. So does a name whose status cannot be read.
        if (std::filesystem::symlink_status(aside, error).type() !=
            std::filesystem::file_type::not_found) {
            continue;
        }
        if (::rename(path.c_str(), aside.c_str()) == 0) {
            return aside;
        }
        // A failed rename ends the search instead of trying the next number, since the name was
        // not what stood in the way.
        Log::error("files: cannot set " + path.string() + " aside: " + std::strerror(errno));
        return std::nullopt;
    }
    Log::error("files: cannot set " + path.string() + " aside: every name up to " +
               asideName(path, suffix, MaxAsideCopies - 1).filename().string() + " is taken");
    return std::nullopt;
}

}  // namespace engine
