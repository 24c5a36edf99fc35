/*
 * Keeps preferences in one SQLite table of keys and values. The first `Load` or `Commit` opens the
 * connection, which then stays open until the store ends or a corrupt file is moved aside. `Load`
 * checks the file before it reads the rows, and `Commit` writes all changes in one transaction.
 * `Check` turns result codes into exceptions and tells damage, which `Load` answers with an empty
 * map, from other failures, which reach the caller.
 */
#include "platform/device/preference_store.h"

#include <filesystem>
#include <limits>

#include <sqlite3.h>

#include "platform/base/format.h"
#include "platform/base/scope_exit.h"
#include "platform/engine/engine.h"

namespace Mirel::Platform {

namespace fs = std::filesystem;

namespace {

// Still an `IoError`, so callers of `Commit` need not know it; only `Load` treats it differently.
class CorruptStore : public IoError {
public:
    using IoError::IoError;
};

class SqliteStore final : public PreferenceStore {
public:
    explicit SqliteStore(fs::path file) : _file(std::move(file)) {}

    PreferenceMap Load() override {
        try {
            return ReadAll();
        } catch (const CorruptStore& error) {
            LogError(Format("{0}; it is kept as {1}, and the app starts empty", error.what(), MoveAside().string()));
            return {};
        }
    }

    void Commit(const PreferenceMap& changes) override {
        if (!_database) Open();
        // Autocommit is off only while a transaction is open, so this does nothing after a
        // successful COMMIT, and undoes the partial work when any step throws.
        const ScopeExit rollBack([this] {
            if (!sqlite3_get_autocommit(_database.get())) sqlite3_exec(_database.get(), "ROLLBACK", {}, {}, {});
        });
        // The table is made here, not at launch, so that a device whose disk is full can still start.
        Execute("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value)");
        for (const auto& [key, value] : changes) {
            const Statement statement =
                Prepare(value ? "REPLACE INTO prefs(key, value) VALUES(?, ?)" : "DELETE FROM prefs WHERE key = ?");
            Bind(statement, 1, key);
            if (value) std::visit([&](const auto& held) { Bind(statement, 2, held); }, *value);
            NextRow(statement);
        }
        Execute("COMMIT");
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    void Open() {
        std::error_code reportedByOpen;
        fs::create_directories(_file.parent_path(), reportedByOpen);
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(_file.c_str(), &opened);
        // SQLite usually hands out a connection even when opening fails, so it gets an owner
        // before the result is checked.
        Database database(opened, &sqlite3_close);
        Check(result);
        // The store holds the player's tokens. SQLite gives its journal the mode of the store.
        std::error_code refused;
        fs::permissions(_file, fs::perms::owner_read | fs::perms::owner_write, refused);
        if (refused) throw IoError(Format("{0}: cannot keep it private: {1}", _file.string(), refused.message()));
        sqlite3_busy_timeout(opened, 2000);
        // Set last, so that after a failure the next call tries to open again.
        _database = std::move(database);
    }

    PreferenceMap ReadAll() {
        if (!_database) Open();
        // The check reports damage as text in a row, not as a result code, so anything but "ok" is
        // turned into `SQLITE_CORRUPT` here.
        if (const Statement check = Prepare("PRAGMA quick_check(1)"); !NextRow(check) || TextAt(check, 0) != "ok") {
            Check(SQLITE_CORRUPT);
        }
        PreferenceMap values;
        // A store that was never committed to has no table yet. Without this test the SELECT would
        // fail with `SQLITE_ERROR`, and `Check` would call a new file corrupt.
        if (!NextRow(Prepare("SELECT 1 FROM sqlite_master WHERE name = 'prefs'"))) return values;
        for (const Statement rows = Prepare("SELECT key, value FROM prefs"); NextRow(rows);) {
            values[TextAt(rows, 0)] = std::make_shared<const PreferenceValue>(ValueAt(rows, 1));
        }
        return values;
    }

    fs::path MoveAside() {
        _database.reset();
        fs::path aside;
        // Takes the first free number: if "prefs.db.corrupt-1" exists, the file becomes
        // "prefs.db.corrupt-2".
        for (int n = 1; aside.empty() || fs::exists(aside); ++n) aside = Format("{0}.corrupt-{1}", _file.string(), n);
        // The store itself goes last, so that a stop in between leaves no old journal beside a new
        // store. The suffix follows the new name, which is where SQLite looks for a journal.
        for (const char* suffix : {"-journal", "-wal", ""}) {
            if (const fs::path part = fs::path(_file) += suffix; fs::exists(part))
                fs::rename(part, fs::path(aside) += suffix);
        }
        return aside;
    }

    // Codes such as `SQLITE_FULL` or `SQLITE_BUSY` say nothing against the file, so they become a
    // plain `IoError` and the file stays in place.
    void Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
        const std::string message = Format("{0}: {1}", _file.string(), sqlite3_errstr(result));
        // The statements are fixed, so a plain error means that the schema is not ours any more.
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw CorruptStore(message);
        throw IoError(message);
    }

    void Execute(const char* sql) { Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
        return {statement, &sqlite3_finalize};
    }

    bool NextRow(const Statement& statement) {
        const int result = sqlite3_step(statement.get());
        Check(result);
        return result == SQLITE_ROW;
    }

    // `SQLITE_STATIC` means that SQLite does not copy the text, which must therefore stay
    // unchanged until the statement is done. In `Commit` the map of changes outlives each
    // statement.
    void Bind(const Statement& statement, int at, const std::string& text) {
        Check(sqlite3_bind_text64(statement.get(), at, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    void Bind(const Statement& statement, int at, int64_t number) {
        Check(sqlite3_bind_int64(statement.get(), at, number));
    }
    void Bind(const Statement& statement, int at, double number) {
        Check(sqlite3_bind_double(statement.get(), at, number));
    }

    // The pointer is null for an empty value. The length comes from SQLite, so a zero byte does
    // not cut the text short.
    static std::string TextAt(const Statement& row, int column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
        return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(row.get(), column))) : "";
    }

    // The column has no declared type, so SQLite keeps each value as it was bound: the integer 5
    // comes back as `SQLITE_INTEGER`, and the double 5.0 as `SQLITE_FLOAT`.
    static PreferenceValue ValueAt(const Statement& row, int column) {
        switch (sqlite3_column_type(row.get(), column)) {
            case SQLITE_INTEGER:
                return int64_t{sqlite3_column_int64(row.get(), column)};
            case SQLITE_FLOAT:
                return sqlite3_column_double(row.get(), column);
            case SQLITE_NULL:  // What SQLite makes of a NaN.
                return std::numeric_limits<double>::quiet_NaN();
            default:
                return TextAt(row, column);
        }
    }

    using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

    fs::path _file;
    Database _database{nullptr, &sqlite3_close};
};

}  // namespace

std::shared_ptr<PreferenceStore> OpenSqliteStore(const std::string& folder) {
    return std::make_shared<SqliteStore>(fs::path(folder) / "prefs.db");
}

}  // namespace Mirel::Platform
