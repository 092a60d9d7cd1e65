/*
 * Has an external program speak each request into its own WAV file in a temporary folder, then
 * reads the files back in request order. Up to jobs child processes run side by side, and as one
 * ends its slot goes to the next request. The first failure stops new starts, and its message is
 * thrown once the children already running have ended.
 */
#include "resources/tools/SpeechSynth.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

extern char** environ;

namespace content {
namespace {

// Removes its folder, with whatever is in it, however the run ends.
class TempFolder {
public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "quillmere-speech-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder: " +
                                     std::string(std::strerror(errno)));
        }
        path_ = pattern;
    }
    ~TempFolder() {
        // The error_code overload does not report a failed removal by throwing, which in a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The child's id, or 0 with failure set when it cannot start.
pid_t startSpeech(const std::filesystem::path& espeak, const std::string& text,
                  const std::filesystem::path& wav, std::string& failure) {
    const std::string program = espeak.string();
    const std::string output = wav.string();
    // "--" ends the options, so a text starting with "-" is still spoken.
    std::vector<const char*> argv = {program.c_str(), "-v", "en-us",      "-w",
                                     output.c_str(),  "--", text.c_str(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawn(&pid, program.c_str(), nullptr, nullptr,
                                  const_cast<char* const*>(argv.data()), environ);
    // posix_spawn returns its error number and need not set errno. A program that cannot be
    // executed may instead show up as a child with exit status 127, which speak catches.
    if (error != 0) {
        failure = "cannot run " + program + ": " + std::strerror(error);
        return 0;
    }
    return pid;
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::vector<engine::AssetArchive::Clip> speak(const std::filesystem::path& espeak,
                                              const std::vector<SpeechRequest>& requests,
                                              unsigned jobs) {
    const TempFolder folder;
    // Numbering by request keeps repeated or unusual clip names from clashing as file names.
    const auto wavOf = [&](std::size_t index) {
        return folder.path() / (std::to_string(index) + ".wav");
    };

    // Children are waited for even after a failure, so none outlives the folder.
    std::map<pid_t, std::size_t> running;  // child -> request index
    std::string failure;
    std::size_t next = 0;
    while (next < requests.size() || !running.empty()) {
        while (failure.empty() && next < requests.size() && running.size() < std::max(jobs, 1U)) {
            const pid_t pid = startSpeech(espeak, requests[next].text, wavOf(next), failure);
            if (pid != 0) {
                running.emplace(pid, next);
            }
            ++next;
        }
        // Reached after a failure once no child is left. Requests may still be pending, so the
        // outer condition alone would go on to a waitpid with nothing to wait for.
        if (running.empty()) {
            break;
        }
        int status = 0;
        const pid_t done = waitpid(-1, &status, 0);
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done < 0) {
            throw std::runtime_error("waiting for espeak-ng: " + std::string(std::strerror(errno)));
        }
        const auto found = running.find(done);
        // Waiting on -1 takes whichever child ends, which may be one started elsewhere in the
        // process.
        if (found == running.end()) {
            continue;
        }
        // A child killed by a signal has no exit status, so WIFEXITED is asked first. An earlier
        // failure message is not overwritten.
        if ((!WIFEXITED(status) || WEXITSTATUS(status) != 0) && failure.empty()) {
            failure = "espeak-ng failed to say \"" + requests[found->second].text + "\"";
        }
        running.erase(found);
    }
    if (!failure.empty()) {
        throw std::runtime_error(failure);
    }

    std::vector<engine::AssetArchive::Clip> clips;
    clips.reserve(requests.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
        clips.push_back({requests[i].name, readBytes(wavOf(i))});
        // readBytes gives no bytes for a missing file too, so this also catches a run that
        // reported success without writing one.
        if (clips.back().bytes.empty()) {
            throw std::runtime_error("espeak-ng wrote nothing for \"" + requests[i].text + "\"");
        }
    }
    return clips;
}

}  // namespace content
