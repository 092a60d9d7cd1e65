/*
 * Turns the program's arguments into an Options value, or into nothing after one message on
 * standard error. The arguments are read once from left to right, and the first wrong one ends the
 * parse. Options that take a value share one helper, which moves the loop's own index past that
 * value. An option given twice keeps its last value. The help text is separate: parse only sets a
 * flag, and the caller decides to print.
 */
#include "app/CommandLine.hpp"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace quillmere {

// Starts at 1 because argv[0] is not an option. Asking for help does not end the loop, so a wrong
// argument after --help still makes the parse fail.
std::optional<Options> CommandLine::parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument as the current option's value. It holds i by reference, so the
        // loop goes on after the value: with "--frames 60 --headless", i moves from 1 to 2 here
        // and the loop then goes to 3. The value is taken as it stands, even when it looks like
        // another option.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                // Here i has not moved yet, so argv[i] is still the option's name.
                std::fprintf(stderr, "quillmere: %s needs a value (see --help)\n", argv[i]);
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            options.showHelp = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--to-hub") {
            options.toHub = true;
        } else if (arg == "--frames") {
            std::string text;
            if (!value(text)) {
                return std::nullopt;
            }
            auto [end, error] =
                std::from_chars(text.data(), text.data() + text.size(), options.frames);
            // The end check refuses trailing text: "12abc" parses as 12 but stops at the "a".
            // Empty text and numbers too large for a long come back as an error. A typed -1 is
            // refused too, so running until closed is only had by leaving the option out; 0 is
            // accepted.
            if (error != std::errc{} || end != text.data() + text.size() || options.frames < 0) {
                std::fprintf(stderr, "quillmere: --frames takes a whole number, not '%s'\n",
                             text.c_str());
                return std::nullopt;
            }
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir)) {
                return std::nullopt;
            }
        } else if (arg == "--package-dir") {
            if (!value(options.packageDir)) {
                return std::nullopt;
            }
        } else if (arg == "--event-server") {
            if (!value(options.eventServer)) {
                return std::nullopt;
            }
        } else if (arg == "--sheet-endpoint") {
            if (!value(options.sheetEndpoint)) {
                return std::nullopt;
            }
        } else if (arg == "--store-listing") {
            if (!value(options.storeListing)) {
                return std::nullopt;
            }
        } else if (arg == "--support-mail") {
            if (!value(options.supportMail)) {
                return std::nullopt;
            }
        } else {
            std::fprintf(stderr, "quillmere: unknown option '%s' (see --help)\n", argv[i]);
            return std::nullopt;
        }
    }
    return options;
}

// Goes to standard output, unlike the parse errors; puts adds the last newline.
void CommandLine::printHelp() {
    std::puts(
        "Usage: quillmere [options]\n"
        "A vocabulary game for learners of English.\n"
        "\n"
        "Options:\n"
        "  --headless             run the game without a window (for tests and tools)\n"
        "  --frames N             stop after N frames (default: run until closed)\n"
        "  --to-hub               tap start as soon as the title page takes it and exit once\n"
        "                         the hub has started; fails when it never starts (to time a\n"
        "                         launch)\n"
        "  --data-dir DIR         keep the learner's files in DIR\n"
        "                         (default: $XDG_DATA_HOME/quillmere)\n"
        "  --package-dir DIR      read the files that ship with the game from DIR\n"
        "  --event-server URL     base address of the event server\n"
        "                         (default: $QUILLMERE_EVENT_SERVER, else none)\n"
        "  --sheet-endpoint URL   address of the news endpoint\n"
        "                         (default: $QUILLMERE_SHEET_ENDPOINT, else none)\n"
        "  --store-listing URL    the game's page in the app store (an https address)\n"
        "                         (default: $QUILLMERE_STORE_LISTING, else settings.json)\n"
        "  --support-mail ADDR    the support mail address\n"
        "                         (default: $QUILLMERE_SUPPORT_MAIL, else settings.json)\n"
        "  -h, --help             show this help and exit");
}

}  // namespace quillmere
