#pragma once
// One connection to a database file in one open mode, kept open from statement to statement:
// opening a connection costs more than most of the game's statements. It is opened again when
// the file at the path is no longer the one it holds, for a file replaced by a rename or removed
// would otherwise go on taking reads and writes that no one will ever see.

#include <sys/types.h>

#include <memory>
#include <string>
#include <string_view>

#include "data/SqliteConnection.hpp"

class KeptConnection {
public:
    /// flags are SQLite's open flags; setup runs once on every connection opened.
    explicit KeptConnection(int flags, std::string_view setup = {});

    /// The connection to the file now at path, opened (and set up) when there is none to it yet;
    /// throws SqliteError when it cannot be opened. The caller holds it for the length of its
    /// statement, so a reopen from inside a reader's callback cannot pull it away.
    std::shared_ptr<SqliteConnection> to(const std::string& path);
    void close();

private:
    int flags_;
    std::string setup_;
    std::string path_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::shared_ptr<SqliteConnection> connection_;
};
