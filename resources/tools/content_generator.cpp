// Builds the files that ship with the game from the text sources in resources/:
//   content_generator content <content.db> <words_*.tsv>...
//   content_generator user <user.db> <user.sql>
//   content_generator audio <archive> <espeak-ng path, or none> <words_*.tsv>...
// Every output is written beside its target and moved into place when whole.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/AssetArchive.hpp"
#include "resources/tools/CourseBuilder.hpp"
#include "resources/tools/DatabaseWriter.hpp"
#include "resources/tools/SpeechSynth.hpp"
#include "resources/tools/WordList.hpp"

namespace {

// Turns word lists or an SQL script into one shipped file per run. main picks a mode from the
// first argument. The content and audio modes both take their entries from readLists, so the
// database and the archive work from the same parsed form, while the user mode hands its script on
// as plain text. Failures travel as exceptions up to main, which turns them into messages and exit
// codes.
constexpr const char* kUsage =
    "usage: content_generator content <content.db> <words.tsv>...\n"
    "       content_generator user <user.db> <user.sql>\n"
    "       content_generator audio <archive> <espeak-ng path or none> <words.tsv>...\n";

void warn(const std::string& message) {
    std::cerr << "content_generator: warning: " << message << "\n";
}

// An empty list is only worth a warning: the build goes on and still produces its output, just
// without words.
std::vector<content::WordEntry> readLists(const std::vector<std::string>& files) {
    if (files.empty()) {
        warn("no word lists given; the content has no words");
    }
    return content::readWordLists({files.begin(), files.end()});
}

// The courses are built from the very entries that are written, so both parts of the database
// describe the same words.
void buildContent(const std::filesystem::path& out, const std::vector<std::string>& files) {
    const auto entries = readLists(files);
    content::writeContentDatabase(out, entries, content::buildCourses(entries));
}

void buildUser(const std::filesystem::path& out, const std::filesystem::path& script) {
    // Binary mode keeps the script's bytes as they are, with no newline translation.
    std::ifstream in(script, std::ios::binary);
    if (!in) {
        throw std::runtime_error(script.string() + ": cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    content::writeScriptDatabase(out, text.str());
}

void buildAudio(const std::filesystem::path& out, const std::filesystem::path& espeak,
                const std::vector<std::string>& files) {
    std::vector<content::SpeechRequest> requests;
    std::set<std::string> named;
    for (const auto& entry : readLists(files)) {
        // Words that differ only in case or punctuation share one clip.
        if (named.insert(entry.audio).second) {
            // The first entry with a given audio name supplies the spoken word; later entries with
            // that name add no request.
            requests.push_back({entry.audio, entry.word});
        }
    }

    std::vector<engine::AssetArchive::Clip> clips;
    // The word "none" has no special handling: it is a path like any other, and the warning branch
    // is taken because no executable has that name.
    if (access(espeak.c_str(), X_OK) != 0) {
        warn("espeak-ng not found; the word-audio archive has no clips");
    } else {
        clips = content::speak(espeak, requests, std::thread::hardware_concurrency());
    }

    // The partial file lies in the target's own folder, so the rename stays on one file system and
    // replaces the old archive in one step.
    const std::filesystem::path partial = out.string() + ".part";
    if (!engine::AssetArchive::write(partial.string(), clips)) {
        throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, out);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        // Two arguments are enough here, as they are three for audio: a run without word lists is
        // allowed and readLists warns about it.
        if (args.size() >= 2 && args[0] == "content") {
            buildContent(args[1], {args.begin() + 2, args.end()});
        } else if (args.size() == 3 && args[0] == "user") {
            buildUser(args[1], args[2]);
        } else if (args.size() >= 3 && args[0] == "audio") {
            buildAudio(args[1], args[2], {args.begin() + 3, args.end()});
        } else {
            std::cerr << kUsage;
            // Exit code 2 means wrong arguments, 1 a build that failed.
            return 2;
        }
    } catch (const content::ContentError& error) {
        std::cerr << error.what() << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "content_generator: error: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
