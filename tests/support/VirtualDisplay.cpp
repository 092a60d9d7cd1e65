#include "tests/support/VirtualDisplay.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define QUILLMERE_LEAK_CHECK 1
#endif

extern char** environ;

namespace testing_support {
namespace {

// The X, GL and D-Bus libraries behind a real window keep memory until the process ends, and
// SDL unloads some of them before the leak check runs, so no suppression can name them. What the
// test's thread allocates while the display lives is left out of the check.
void ignoreLeaks(bool ignore) {
#ifdef QUILLMERE_LEAK_CHECK
    if (ignore) {
        __lsan_disable();
    } else {
        __lsan_enable();
    }
#else
    (void)ignore;
#endif
}

}  // namespace

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        if (access((std::filesystem::path(dirs.substr(start, end - start)) / program).c_str(),
                   X_OK) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

bool VirtualDisplay::start() {
    int fds[2];
    if (pipe(fds) != 0) {
        return false;
    }
    const std::string fd = std::to_string(fds[1]);
    // Without -noreset the server starts over each time its last client leaves, and a test that
    // opens the window a second time can find it mid-reset and refusing connections.
    std::vector<std::string> args = {"Xvfb",         "-displayfd", fd,    "-screen", "0",
                                     "1280x1400x24", "-nolisten",  "tcp", "-noreset"};
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const bool spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    char c = 0;
    while (spawned && poll(&ready, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    if (!spawned) {
        pid_ = 0;
        return false;
    }
    name_ = ":" + number;
    if (number.empty()) {
        return false;
    }
    ignoreLeaks(true);
    ignoringLeaks_ = true;
    return true;
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    if (ignoringLeaks_) {
        ignoreLeaks(false);
    }
}

}  // namespace testing_support
