/*
 * Keeps whole numbers by key in one SQLite table, over a connection that lasts as long as the
 * object. A null statement or a failed call leads to `failure`, which turns the connection's
 * latest error into a fault and decides whether the file's contents are to blame. Since it reads
 * the latest error, it has to run before anything else uses the connection.
 */
#include "engine/store/Database.h"

#include <sqlite3.h>

#include <charconv>
#include <memory>

namespace vortland {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Null when the SQL does not compile, as when its table is absent; the reason stays with the
// connection for `failure`.
Statement prepare(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string_view textOf(const Statement& row, int column) {
    const unsigned char* text = sqlite3_column_text(row.get(), column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

} // namespace

Database::Database(const std::filesystem::path& file) {
    constexpr int kLockWaitMilliseconds = 100;
    // An absolute path cannot be taken for one of SQLite's special names, such as ":memory:".
    sqlite3_open(std::filesystem::absolute(file).c_str(), &connection_);
    sqlite3_busy_timeout(connection_, kLockWaitMilliseconds);
}

Database::~Database() {
    sqlite3_close(connection_);
}

bool Database::run(const char* sql) {
    return sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Fault Database::failure() {
    const int code = sqlite3_errcode(connection_);
    // SQLITE_ERROR counts as well, because a readable file without the `store` table ends up here
    // when `read` prepares its SELECT.
    damaged_ = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    return {sqlite3_errmsg(connection_)};
}

Result<NameMap<int>> Database::read() {
    const Statement check = prepare(connection_, "PRAGMA integrity_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return failure();
    damaged_ = textOf(check, 0) != "ok";
    if (damaged_) return Fault{"it fails the integrity check"};

    const Statement row = prepare(connection_, "SELECT key, value FROM store");
    if (!row) return failure();
    NameMap<int> values;
    for (int step = 0; (step = sqlite3_step(row.get())) != SQLITE_DONE;) {
        if (step != SQLITE_ROW) return failure();
        const std::string_view text = textOf(row, 1);
        int value = 0;
        const auto [rest, error] = std::from_chars(text.begin(), text.end(), value);
        // The whole text must be a number that fits an int: "12.5" stops at the point and is left
        // out, as is a NULL, which arrives as empty text.
        if (error == std::errc() && rest == text.end()) values.emplace(textOf(row, 0), value);
    }
    return values;
}

Outcome Database::write(const std::set<std::string>& keys, const NameMap<int>& values) {
    // IMMEDIATE takes the write lock at the start, so another writer's lock shows here and not
    // halfway through the rows.
    bool good = run("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value)");
    const Statement put =
        good ? prepare(connection_, "INSERT OR REPLACE INTO store VALUES(?, ?)") : Statement(nullptr, sqlite3_finalize);
    good = put != nullptr;
    for (auto key = keys.begin(); good && key != keys.end(); ++key) {
        sqlite3_reset(put.get());
        // The null destructor means that SQLite keeps the pointer without copying, so `keys` must
        // not change before the step. Each key must also be in `values`, or `at` throws.
        sqlite3_bind_text(put.get(), 1, key->c_str(), -1, nullptr);
        sqlite3_bind_int(put.get(), 2, values.at(*key));
        good = sqlite3_step(put.get()) == SQLITE_DONE;
    }
    if (good && run("COMMIT")) return Done{};
    // Taken before the rollback, which would replace the error.
    Fault fault = failure();
    run("ROLLBACK");
    return fault;
}

Result<std::string> Database::contents() {
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
        sqlite3_serialize(connection_, "main", &size, 0), sqlite3_free);
    if (!bytes) return failure();
    return std::string(bytes.get(), bytes.get() + size);
}

} // namespace vortland
