#pragma once
// An X server of our own for tests of the real window: Xvfb on a free display number.

#include <sys/types.h>

#include <string>

namespace testing_support {

/// Whether a program can be found on PATH.
bool onPath(const std::string& program);

/// Xvfb picks a free display number itself and writes it to a pipe once it takes connections, so
/// tests running side by side never meet. Stopped when destroyed.
class VirtualDisplay {
public:
    bool start();
    ~VirtualDisplay();
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = 0;
    std::string name_;
    bool ignoringLeaks_ = false;
};

}  // namespace testing_support
