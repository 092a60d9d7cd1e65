/*
 * Runs texts of one or more SQL statements through SQLite. A reader asks its connection for the
 * next statement of the text, binds the values that fall to it, steps it, and hands it back once
 * it has run to its end, so the same text finds it already prepared next time. A statement that
 * throws on the way is finalized with its owner instead of being kept. Readers hold a reference to
 * the connection, so it has to outlive them.
 */
#include "data/SqliteConnection.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

std::optional<std::int64_t> wholeInteger(std::string_view text) {
    // std::from_chars accepts a minus sign but no plus, so "+5" is read as "5".
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to fill the whole text: "12a" stops before the a, " 12" does not start with a
    // digit, and a value beyond 64 bits reports an error.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// ---- SqliteStatement ----

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view& sql) : db_(db) {
    const char* tail = nullptr;
    const int rc =
        sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, &tail);
    if (rc != SQLITE_OK) {
        // No destructor runs for a constructor that throws, so the handle is released here.
        sqlite3_finalize(statement_);
        statement_ = nullptr;
        // The low byte of an extended result code is the primary one: 267 & 0xff gives 11,
        // SQLITE_CORRUPT.
        throw SqliteError(sqlite3_errmsg(db), rc & 0xff);
    }
    // The tail points into the caller's own buffer, so the distance is the number of bytes taken.
    // For "A; B" that is 2, which leaves " B".
    sql.remove_prefix(tail == nullptr ? sql.size() : static_cast<size_t>(tail - sql.data()));
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), statement_(other.statement_) {
    // Finalizing null does nothing, so only the new owner releases the handle.
    other.statement_ = nullptr;
}

void SqliteStatement::reset() {
    sqlite3_reset(statement_);
    // A reset alone keeps the bound values.
    sqlite3_clear_bindings(statement_);
}

int SqliteStatement::parameterCount() const {
    // SQLite reports the largest parameter index, so a named parameter used twice counts once.
    return statement_ == nullptr ? 0 : sqlite3_bind_parameter_count(statement_);
}

void SqliteStatement::bind(int index, const SqlValue& value) {
    int rc = SQLITE_OK;
    const auto& v = value.storage();
    if (std::holds_alternative<std::nullptr_t>(v)) {
        rc = sqlite3_bind_null(statement_, index);
    } else if (const auto* i = std::get_if<std::int64_t>(&v)) {
        rc = sqlite3_bind_int64(statement_, index, *i);
    } else if (const auto* d = std::get_if<double>(&v)) {
        rc = sqlite3_bind_double(statement_, index, *d);
    } else {
        const auto& s = std::get<std::string>(v);
        // SQLITE_TRANSIENT makes SQLite copy the text, so the value need not outlive this call.
        // The explicit size keeps zero bytes inside the text.
        rc = sqlite3_bind_text64(statement_, index, s.data(), s.size(), SQLITE_TRANSIENT,
                                 SQLITE_UTF8);
    }
    if (rc != SQLITE_OK) {
        fail("cannot bind parameter " + std::to_string(index));
    }
}

bool SqliteStatement::step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    throw SqliteError(sqlite3_errmsg(db_), rc & 0xff);
}

int SqliteStatement::columnCount() const {
    return sqlite3_column_count(statement_);
}

void SqliteStatement::checkColumn(int column) const {
    // SQLite leaves a column index outside the row undefined, so the getters check it before they
    // ask for the column.
    if (column < 0 || column >= columnCount()) {
        fail("no column " + std::to_string(column));
    }
}

void SqliteStatement::fail(std::string_view what) const {
    const char* sql = statement_ == nullptr ? "" : sqlite3_sql(statement_);
    throw SqliteError(std::string(what) + " in: " + sql);
}

bool SqliteStatement::isNull(int column) const {
    checkColumn(column);
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::int64_t SqliteStatement::getInt64(int column) const {
    checkColumn(column);
    switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(statement_, column);
        case SQLITE_FLOAT: {
            const double d = sqlite3_column_double(statement_, column);
            // 3.0 passes and 3.5 does not. The limit lies just under 2^63 (about 9.223e18), so the
            // cast cannot overflow, and infinity fails it too.
            if (d == std::floor(d) && std::abs(d) < 9.2e18) {
                return static_cast<std::int64_t>(d);
            }
            break;
        }
        case SQLITE_TEXT: {
            if (auto v = wholeInteger(getText(column))) {
                return *v;
            }
            break;
        }
        default:
            break;
    }
    fail("column " + std::to_string(column) + " is no integer");
}

int SqliteStatement::getInt(int column) const {
    const std::int64_t v = getInt64(column);
    // Compared while still 64 bits wide, as narrowing first would hide the overflow.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        fail("column " + std::to_string(column) + " is out of range");
    }
    return static_cast<int>(v);
}

double SqliteStatement::getDouble(int column) const {
    // SQLite would turn NULL into 0.0, which a caller could not tell from a real zero.
    if (isNull(column)) {
        fail("column " + std::to_string(column) + " is NULL");
    }
    return sqlite3_column_double(statement_, column);
}

std::string SqliteStatement::getText(int column) const {
    if (isNull(column)) {
        fail("column " + std::to_string(column) + " is NULL");
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // Asked for after the text: sqlite3_column_text may convert the value, and the size has to be
    // that of the converted form.
    const int size = sqlite3_column_bytes(statement_, column);
    return text == nullptr ? std::string{} : std::string(text, static_cast<size_t>(size));
}

// ---- SqliteConnection ----

SqliteConnection::SqliteConnection(const std::filesystem::path& path, int flags) {
    const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still leaves a handle, which holds the message and has to be
        // closed. It is null when SQLite had no memory for one.
        std::string message = db_ == nullptr ? sqlite3_errstr(rc) : sqlite3_errmsg(db_);
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError("cannot open " + path.string() + ": " + message, rc & 0xff);
    }
    sqlite3_extended_result_codes(db_, 1);
}

SqliteConnection::~SqliteConnection() {
    // The kept statements go first: a connection with statements left open does not close.
    kept_.clear();
    // With a statement still on loan, this call puts off the release until that statement is
    // finalized.
    sqlite3_close_v2(db_);
}

void SqliteConnection::exec(std::string_view sql, const SqlParams& params) {
    // The constructor already runs up to the first row; finish() runs the remainder and checks
    // that the values were used up.
    SqliteReader(*this, std::string(sql), params).finish();
}

std::optional<SqliteConnection::Prepared> SqliteConnection::prepare(std::string_view& sql) {
    ++uses_;
    // The key is all the text that is left, not just its first statement: "A; B" is looked up
    // first as "A; B", then as " B".
    if (const auto found = kept_.find(sql); found != kept_.end()) {
        // Taking the entry out of the map means a statement on loan cannot be handed to a second
        // reader, which prepares its own instead.
        auto node = kept_.extract(found);
        sql.remove_prefix(node.mapped().length);
        return Prepared{std::move(node.mapped().statement), std::move(node.key()),
                        node.mapped().length};
    }
    // Copied before the constructor below moves sql forward, since the full text is the key.
    std::string text(sql);
    SqliteStatement statement(db_, sql);
    if (statement.empty()) {
        return std::nullopt;
    }
    const size_t length = text.size() - sql.size();
    return Prepared{std::move(statement), std::move(text), length};
}

void SqliteConnection::recycle(Prepared prepared) {
    prepared.statement.reset();
    // A text that is already kept will be replaced, which does not make the map grow, so nothing
    // else has to go.
    if (kept_.size() >= KeptStatements && !kept_.contains(prepared.text)) {
        kept_.erase(std::min_element(kept_.begin(), kept_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        }));
    }
    // A second loan of the same text (a statement run from inside a reader of it) replaces the
    // first one kept.
    if (const auto same = kept_.find(prepared.text); same != kept_.end()) {
        // emplace() leaves an existing key as it is, and statements cannot be assigned, so the old
        // entry has to be erased first.
        kept_.erase(same);
    }
    kept_.emplace(std::move(prepared.text),
                  Kept{std::move(prepared.statement), prepared.length, uses_});
}

// ---- SqliteReader ----

SqliteReader::SqliteReader(SqliteConnection& connection, std::string sql, SqlParams params)
    : connection_(connection), sql_(std::move(sql)), rest_(sql_), params_(std::move(params)) {
    // rest_ looks into sql_, which therefore has to be declared before it and stay unchanged.
    // Statements before the first row take effect here, and their failures throw from the
    // constructor.
    runToNextResult();
}

void SqliteReader::runToNextResult() {
    while (!rest_.empty()) {
        auto prepared = connection_.prepare(rest_);
        if (!prepared) {
            continue;
        }
        SqliteStatement& statement = prepared->statement;
        const int count = statement.parameterCount();
        // Checked before anything is bound, so a statement short of values does not run. Those
        // before it already have.
        if (nextParam_ + static_cast<size_t>(count) > params_.size()) {
            throw SqliteError("the statements need more than the " +
                              std::to_string(params_.size()) + " values given");
        }
        for (int i = 1; i <= count; ++i) {
            // nextParam_ carries on across statements: if the first takes two values, the second
            // starts at params_[2].
            statement.bind(i, params_[nextParam_++]);
        }
        if (statement.step()) {
            current_.emplace(std::move(*prepared));
            // Finding out whether there is a row has already consumed a step, so read() must show
            // this row without stepping again.
            rowPending_ = true;
            return;
        }
        connection_.recycle(std::move(*prepared));
    }
}

void SqliteReader::finishCurrent() {
    while (current_->statement.step()) {
    }
    connection_.recycle(std::move(*current_));
    // A moved-from optional still holds a value, so it is emptied explicitly.
    current_.reset();
}

bool SqliteReader::read() {
    if (!current_) {
        onRow_ = false;
        return false;
    }
    if (rowPending_) {
        rowPending_ = false;
        onRow_ = true;
        return true;
    }
    onRow_ = current_->statement.step();
    if (!onRow_) {
        // Stepping a finished statement again would run it anew.
        connection_.recycle(std::move(*current_));
        current_.reset();
    }
    return onRow_;
}

int SqliteReader::fieldCount() const {
    return current_ ? current_->statement.columnCount() : 0;
}

std::string SqliteReader::getTextOrEmpty(int column) const {
    return isNull(column) ? std::string{} : getText(column);
}

const SqliteStatement& SqliteReader::row() const {
    // A pending row does not count: the getters throw until read() has been called.
    if (!current_ || !onRow_) {
        throw SqliteError("the reader is not on a row");
    }
    return current_->statement;
}

void SqliteReader::finish() {
    if (current_) {
        finishCurrent();
        onRow_ = false;
        rowPending_ = false;
    }
    // Later statements run to their end; their rows, if any, are not read.
    while (!rest_.empty()) {
        runToNextResult();
        if (current_) {
            finishCurrent();
        }
    }
    // Leftover values are noticed only after everything has run, so the statements have taken
    // effect even when this throws.
    if (nextParam_ != params_.size()) {
        throw SqliteError(std::to_string(params_.size()) +
                          " values were given, the statements took " + std::to_string(nextParam_));
    }
}

// ---- File check ----

DatabaseCheck checkDatabaseFile(const std::filesystem::path& path) {
    using Verdict = DatabaseCheck::Verdict;
    try {
        SqliteConnection connection(path, SQLITE_OPEN_READONLY);
        SqliteReader reader(connection, "PRAGMA quick_check", {});
        // The check lists its findings one a row; a sound file gives the single row "ok".
        std::string findings;
        while (reader.read()) {
            const std::string row = reader.getTextOrEmpty(0);
            findings += (findings.empty() ? "" : "; ") + row;
        }
        if (findings == "ok") {
            return {};
        }
        return {Verdict::Damaged, findings.empty() ? "the check found nothing to check" : findings};
    } catch (const SqliteError& failure) {
        // SQLite may notice a file that is no database only when the check reads it, not at the
        // open, so both sit in the try block. Other codes, such as SQLITE_BUSY, say nothing about
        // the contents.
        const bool damaged = failure.code() == SQLITE_CORRUPT || failure.code() == SQLITE_NOTADB;
        return {damaged ? Verdict::Damaged : Verdict::OutOfReach, failure.what()};
    }
}
