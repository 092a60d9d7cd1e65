// A loopback event server to try the events, the ranking and the names by hand: a few players
// and three events (one running, one ended with a reward the learner can collect, one not yet
// started), dated from today. It prints the command line that points the game at it, then every
// request it answers, until Ctrl+C.

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "data/DBManager.hpp"
#include "data/PayloadCipher.hpp"
#include "engine/LocalClock.hpp"
#include "tests/support/FakeEventServer.hpp"

namespace {

using testing_support::FakeEvent;
using testing_support::FakeEventServer;
using testing_support::FakePlayer;

// Links the signal handler to main's loop: stop sets it, and the loop tests it before each wait.
std::atomic<bool> stopping{false};

// Does nothing but set the flag, since very little is permitted inside a signal handler; the
// printing and the shutdown stay in main.
void stop(int) {
    stopping = true;
}

struct Options {
    // Empty means the configured store key is used. A key that is set has passed
    // PayloadCipher::withKey by the time parse returns it.
    std::optional<std::string> key;
    bool showHelp = false;
};

void printHelp() {
    std::cout << "fake_event_server [--key KEY]\n"
                 "  Serves sample players and events on a free loopback port and prints the\n"
                 "  quillmere command line that uses it. The replies are enciphered with the\n"
                 "  game's configured store key, or with KEY (8 bytes), which the printed command\n"
                 "  line then hands to the game.\n";
}

// An empty result makes main exit with 2. --help only sets a flag and reading goes on, so a bad
// argument after it still fails.
std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A --key with nothing after it fails this test and ends in the last branch, as an unknown
        // argument does.
        if (arg == "--key" && i + 1 < argc) {
            options.key = argv[++i];
        } else if (arg == "--help") {
            options.showHelp = true;
        } else {
            printHelp();
            return std::nullopt;
        }
    }
    // Checked after the loop, so when --key is repeated only the last one counts.
    if (options.key && !PayloadCipher::withKey(*options.key)) {
        std::cerr << "fake_event_server: the key must be 8 bytes\n";
        return std::nullopt;
    }
    return options;
}

// Keeps the first ten characters of the formatted time as the date and puts the given time after
// them, so format() must begin with a ten-character date.
std::string day(int fromToday, const char* time) {
    return engine::LocalClock::now().addDays(fromToday).format().substr(0, 10) + " " + time;
}

// Both end days count in full: -3 and 4 run from midnight three days ago to the last second of the
// fourth day ahead, eight calendar days.
FakeEvent event(const std::string& key, const std::string& name, const std::string& type,
                int startDay, int endDay) {
    FakeEvent e;
    e.key = key;
    e.name = name;
    e.type = type;
    e.start = day(startDay, "00:00:00");
    e.end = day(endDay, "23:59:59");
    return e;
}

void addSamples(FakeEventServer& server) {
    const FakePlayer players[] = {
        {"sample-1", "小明", 120, 340, 56},
        {"sample-2", "Amy", 95, 410, 30},
        {"sample-3", "阿哲", 95, 150, 88},
        {"sample-4", "Leo", 40, 60, 12},
    };
    for (const FakePlayer& p : players) {
        server.addPlayer(p);
    }

    // Listed oldest first: the game shows the newest at the top.
    FakeEvent ended = event("winter", "冬季單字王", "correct_num", -20, -6);
    ended.isEnd = true;
    ended.rewardType = "diamond";
    ended.rewardValue = 5;
    ended.rewardNum = 3;
    ended.newcomerValue = 42;  // the learner shares place 2 and may collect
    server.addEvent(ended);
    server.setEventValue("winter", "sample-1", "小明", 80);
    // Must equal newcomerValue above: among 80, 42 and 10 the learner's 42 ties with this one for
    // place 2, and changing either alone breaks the tie.
    server.setEventValue("winter", "sample-2", "Amy", 42);
    server.setEventValue("winter", "sample-4", "Leo", 10);

    FakeEvent running = event("spring", "春季星星賽", "star_num", -3, 4);
    running.rewardValue = 300;
    server.addEvent(running);
    server.setEventValue("spring", "sample-3", "阿哲", 18);
    server.setEventValue("spring", "sample-2", "Amy", 9);

    FakeEvent coming = event("summer", "夏日打怪祭", "total_defeats", 7, 14);
    coming.isShow = false;
    server.addEvent(coming);
}

// A given key adds two parts that belong together, the variable in front and a data directory at
// the end; without one the line is just the program and the server's address.
std::string commandLine(const FakeEventServer& server, const Options& options) {
    std::string line;
    if (options.key) {
        // Player data stored under another key could not be read, and would send nothing.
        line += std::string(DBManager::kKeyVariable) + "=" + *options.key + " ";
    }
    line += std::string(QUILLMERE_EXECUTABLE) + " --event-server " + server.baseUrl();
    if (options.key) {
        // A directory apart from the usual one, so data written under this key does not mix with
        // the player's own.
        line += " --data-dir /tmp/quillmere-fake-events";
    }
    return line;
}

// A request with neither a payload nor userdata prints only its method and path.
void printRequest(const testing_support::FakeRequest& request) {
    std::cout << request.method << " " << request.path;
    if (request.payload) {
        std::cout << "  " << *request.payload;
    } else if (request.userdata) {
        std::cout << "  (a payload that does not decipher with this key)";
    }
    // The flush shows each request at once, even when the output goes to a pipe.
    std::cout << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parse(argc, argv);
    if (!options) {
        return 2;
    }
    if (options->showHelp) {
        printHelp();
        return 0;
    }
    FakeEventServer server(options->key.value_or(DBManager::ConfiguredStoreKey()));
    addSamples(server);
    // With these handlers a signal ends the loop and main returns normally, so the server's
    // destructor runs.
    std::signal(SIGINT, stop);
    std::signal(SIGTERM, stop);

    std::cout << "Fake event server at " << server.baseUrl() << " (Ctrl+C stops it)\n"
              << "Start the game against it:\n  " << commandLine(server, *options) << "\n"
              << std::endl;
    // Both the number of requests shown and the index of the next one. With 2 printed the loop
    // waits for a third; if 5 have come by then, it prints indexes 2 to 4 and leaves 5 here.
    std::size_t printed = 0;
    while (!stopping) {
        // The 200 ms limit lets the loop look at stopping again even when no request comes.
        if (server.waitForRequests(printed + 1, std::chrono::milliseconds(200))) {
            const auto requests = server.requests();
            for (; printed < requests.size(); ++printed) {
                printRequest(requests[printed]);
            }
        }
    }
    return 0;
}
