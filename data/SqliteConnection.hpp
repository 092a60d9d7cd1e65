#pragma once
// A thin RAII layer over the SQLite C API: a connection that keeps the statements it prepared for
// their next run, prepared statements with bound values, and a forward-only reader over a text of
// several statements. Every failure is thrown as a SqliteError carrying SQLite's message, for the
// statement runners to log.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class SqliteError : public std::runtime_error {
public:
    /// code is SQLite's primary result code, 0 for failures found by this layer itself.
    explicit SqliteError(const std::string& message, int code = 0)
        : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

/// One value bound to a statement parameter.
class SqlValue {
public:
    using Storage = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

    SqlValue(std::nullptr_t) : value_(nullptr) {}  // NOLINT: implicit, values read like literals
    SqlValue(int v) : value_(std::int64_t{v}) {}   // NOLINT
    SqlValue(std::int64_t v) : value_(v) {}        // NOLINT
    SqlValue(double v) : value_(v) {}              // NOLINT
    SqlValue(std::string v) : value_(std::move(v)) {}         // NOLINT
    SqlValue(std::string_view v) : value_(std::string(v)) {}  // NOLINT
    SqlValue(const char* v) : value_(std::string(v)) {}       // NOLINT

    const Storage& storage() const { return value_; }

private:
    Storage value_;
};

using SqlParams = std::vector<SqlValue>;

/// One prepared statement.
class SqliteStatement {
public:
    /// Prepares the first statement of sql and moves sql past it; empty() when sql held no
    /// statement (only blanks or comments).
    SqliteStatement(sqlite3* db, std::string_view& sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&&) = delete;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool empty() const { return statement_ == nullptr; }
    /// Makes it ready to run again, its values cleared.
    void reset();
    int parameterCount() const;
    /// Binds parameter index (1-based).
    void bind(int index, const SqlValue& value);
    /// Runs to the next row: true when one is ready, false when the statement is done.
    bool step();

    int columnCount() const;
    bool isNull(int column) const;
    /// An integer column, or a text that is a whole decimal integer; anything else throws.
    std::int64_t getInt64(int column) const;
    /// As getInt64, and it must fit an int.
    int getInt(int column) const;
    double getDouble(int column) const;
    /// A text column, or the text form of a number; NULL throws.
    std::string getText(int column) const;

private:
    void checkColumn(int column) const;
    [[noreturn]] void fail(std::string_view what) const;

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

class SqliteConnection {
public:
    /// A statement on loan to a reader, with the text it was prepared from.
    struct Prepared {
        SqliteStatement statement;
        std::string text;  // what was left of the caller's text: the key it is kept under
        size_t length;     // how much of that text the statement took
    };

    /// How many prepared statements a connection keeps; the one used longest ago goes first.
    static constexpr size_t KeptStatements = 32;

    /// Opens the file with SQLite's open flags (for example SQLITE_OPEN_READWRITE); throws when
    /// it cannot be opened. Without SQLITE_OPEN_CREATE a missing file is an error, not a new one.
    SqliteConnection(const std::filesystem::path& path, int flags);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    sqlite3* handle() const { return db_; }
    /// Runs every statement of the text to its end; see SqliteReader for the values.
    void exec(std::string_view sql, const SqlParams& params = {});

    /// The first statement of sql, kept from an earlier run of the same text or prepared now,
    /// and moves sql past it; nothing when sql held no statement (only blanks or comments).
    std::optional<Prepared> prepare(std::string_view& sql);
    /// Takes back a statement that ran to its end, to be handed out again for the same text. A
    /// statement that failed is not given back: it is finalized with its reader.
    void recycle(Prepared prepared);

private:
    struct Kept {
        SqliteStatement statement;
        size_t length;
        std::uint64_t lastUse;
    };

    sqlite3* db_ = nullptr;
    std::map<std::string, Kept, std::less<>> kept_;
    std::uint64_t uses_ = 0;
};

/// Runs a text of several statements, handing the values out in order: each statement takes as
/// many as it has parameters. The reader stops at the first statement that yields a row and
/// reads its rows forward; finish() runs what is left.
class SqliteReader {
public:
    /// Keeps its own copies of the text and the values.
    SqliteReader(SqliteConnection& connection, std::string sql, SqlParams params);
    SqliteReader(const SqliteReader&) = delete;
    SqliteReader& operator=(const SqliteReader&) = delete;

    /// Moves to the next row; false once the rows of the first result are used up.
    bool read();
    int fieldCount() const;
    bool isNull(int column) const { return row().isNull(column); }
    int getInt(int column) const { return row().getInt(column); }
    std::int64_t getInt64(int column) const { return row().getInt64(column); }
    double getDouble(int column) const { return row().getDouble(column); }
    std::string getText(int column) const { return row().getText(column); }
    /// The text, or the empty text for NULL.
    std::string getTextOrEmpty(int column) const;

    /// Runs the rest of the current statement and every statement after it; throws when the
    /// values given do not match the parameters of the statements.
    void finish();

private:
    /// Prepares, binds and steps statements until one yields a row or the text ends.
    void runToNextResult();
    /// Runs the current statement to its end and gives it back to the connection.
    void finishCurrent();
    const SqliteStatement& row() const;

    SqliteConnection& connection_;
    std::string sql_;
    std::string_view rest_;  // what of sql_ has not been prepared yet
    SqlParams params_;
    size_t nextParam_ = 0;
    std::optional<SqliteConnection::Prepared> current_;
    bool rowPending_ = false;  // the current statement stepped to a row that read() has not shown
    bool onRow_ = false;
};

/// What a check of a database file found: usable, damaged (bad contents), or out of reach
/// (missing, locked, a failing disk), which says nothing about the contents.
struct DatabaseCheck {
    enum class Verdict { Usable, Damaged, OutOfReach };
    Verdict verdict = Verdict::Usable;
    /// Why it is not usable, for the log.
    std::string problem;
};

/// Opens the file read only and runs "PRAGMA quick_check" on it.
DatabaseCheck checkDatabaseFile(const std::filesystem::path& path);
