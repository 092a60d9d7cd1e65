#include "data/KeptConnection.hpp"

#include <sys/stat.h>

KeptConnection::KeptConnection(int flags, std::string_view setup) : flags_(flags), setup_(setup) {}

std::shared_ptr<SqliteConnection> KeptConnection::to(const std::string& path) {
    struct stat file {};
    const bool present = ::stat(path.c_str(), &file) == 0;
    if (connection_ && present && path == path_ && file.st_dev == device_ &&
        file.st_ino == inode_) {
        return connection_;
    }
    // A missing file is left to the open, which fails on it as it would on a first open.
    close();
    auto opened = std::make_shared<SqliteConnection>(path, flags_);
    if (!setup_.empty()) {
        opened->exec(setup_);
    }
    if (present) {
        connection_ = opened;
        path_ = path;
        device_ = file.st_dev;
        inode_ = file.st_ino;
    }
    return opened;
}

void KeptConnection::close() {
    connection_.reset();
    path_.clear();
}
