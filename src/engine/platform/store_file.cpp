/*
 * Keeps the preferences in one SQLite table and guards them against damage, a second running copy
 * and half-finished writes. The constructor opens and checks the file; if that reports corruption,
 * it renames the file and opens a new one. ReadAll then loads the table, and Write applies a set
 * of changes in a single transaction. Statement and Transaction tie SQLite's resources to scopes
 * and turn its errors into exceptions through ThrowLastError, whose choice of type decides whether
 * the file is replaced or the caller is told.
 */
#include "engine/platform/store_file.h"

#include "engine/core/log.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <filesystem>

namespace engine {
namespace {

// Marks the damage that a fresh file can cure. The StoreFile constructor catches this type alone
// and lets a plain StoreError through, so a file that is merely busy or read-only is not set
// aside.
class CorruptStore : public StoreError {
public:
    using StoreError::StoreError;
};

constexpr const char* selectAll = "SELECT key, value FROM preferences";

std::string PathOf(sqlite3* database) {
    return sqlite3_db_filename(database, "main");
}

// Reads the error that the connection remembers, so it has to be called before another SQLite call
// on that connection replaces it.
[[noreturn]] void ThrowLastError(sqlite3* database) {
    const std::string message =
        fmt::format("cannot use the save file {}: {}", PathOf(database), sqlite3_errmsg(database));
    switch (sqlite3_errcode(database)) {
    case SQLITE_BUSY:
        throw StoreError(fmt::format("the save file {} is in use; close the other copy of the game first",
                                     PathOf(database)));
    // The statements are fixed, so a plain error means that the file does not hold the table they expect.
    case SQLITE_ERROR:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: throw CorruptStore(message);
    default: throw StoreError(message);
    }
}

/// A prepared statement. Bound texts are not copied, and must last until it has run.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        // When this fails, SQLite leaves the statement null, so nothing is leaked although the
        // destructor does not run after a throw from here.
        if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK)
            ThrowLastError(database);
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    void Bind(int parameter, int value) { sqlite3_bind_int(statement, parameter, value); }
    void Bind(int parameter, const std::string& text) {
        sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    /// True while there is a row.
    bool Step() {
        const int result = sqlite3_step(statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            ThrowLastError(database);
        return result == SQLITE_ROW;
    }

    void Run() {
        while (Step()) {
        }
        // Without the reset, SQLite would refuse to bind new values. Write relies on it to run the
        // same two statements for one key after another.
        sqlite3_reset(statement);
    }

    bool IsInt(int column) const { return sqlite3_column_type(statement, column) == SQLITE_INTEGER; }
    /// SQLite holds 64 bits; cutting them to 32 would turn a large number into a negative one.
    int Int(int column) const {
        // For example, 3000000000 becomes 2147483647, where a plain cast would give -1294967296.
        return static_cast<int>(
            std::clamp<sqlite3_int64>(sqlite3_column_int64(statement, column), INT_MIN, INT_MAX));
    }
    std::string Text(int column) const {
        // The text is fetched before its length, because this call may convert the value and so
        // change its size in bytes. A NULL gives a null pointer and ends as an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : "";
    }

private:
    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

/// Rolls back unless it was committed.
class Transaction {
public:
    explicit Transaction(sqlite3* database) : database(database) {
        // IMMEDIATE asks for the write lock at once, so a busy file shows up here, before any row
        // has been touched.
        Statement(database, "BEGIN IMMEDIATE").Run();
    }
    Transaction(const Transaction&) = delete;
    ~Transaction() {
        // Autocommit is on again after a COMMIT, and also after an error that made SQLite roll
        // back by itself; in both cases there is nothing left to undo.
        if (!sqlite3_get_autocommit(database))
            sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    }

    void Commit() { Statement(database, "COMMIT").Run(); }

private:
    sqlite3* database;
};

void CheckIntegrity(sqlite3* database) {
    // A sound file answers with the single row "ok". The argument 1 ends the check at the first
    // problem, which is enough to condemn the file.
    Statement check(database, "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok")
        throw CorruptStore(fmt::format("the save file {} is damaged", PathOf(database)));
}

} // namespace

StoreFile::StoreFile(std::string path) : path(std::move(path)), database(nullptr, sqlite3_close) {
    try {
        Open();
    } catch (const CorruptStore&) {
        SetAside();
        // An exception from this second attempt is not caught here, so the constructor cannot go
        // on setting aside one file after another.
        Open();
    }
}

void StoreFile::Open() {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails, and that one must be closed
    // too, so it gets its owner before the result is looked at.
    database.reset(opened);
    if (result != SQLITE_OK)
        throw StoreError(fmt::format("cannot open the save file {}: {}", path,
                                     std::generic_category().message(sqlite3_system_errno(opened))));
    // SQLite quietly settles for reading when it may not write.
    if (sqlite3_db_readonly(opened, "main"))
        throw StoreError(fmt::format("the save file {} is read-only; check its permissions", path));

    // Until the file is known to be sound, closing it must not write to it.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // This comes before the first read, so that the locks taken from then on are held until the
    // connection closes, and the write-ahead log works without a shared-memory file.
    Statement(opened, "PRAGMA locking_mode = EXCLUSIVE").Run();
    CheckIntegrity(opened);

    // With a write-ahead log, a commit survives a kill without making the frame wait for the disk.
    Statement(opened, "PRAGMA journal_mode = WAL").Run();
    // NORMAL does not sync the log at each commit: a power cut may lose the latest commits, but
    // leaves the database consistent.
    Statement(opened, "PRAGMA synchronous = NORMAL").Run();
    Transaction transaction(opened);
    Statement(opened, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID")
        .Run();
    // Tries the query that ReadAll will use. A table of that name with other columns fails here
    // with SQLITE_ERROR, which becomes CorruptStore before the transaction commits.
    Statement(opened, selectAll).Run();
    transaction.Commit();
    // The file has passed its checks, so closing may again move the log's contents into it.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void StoreFile::SetAside() {
    // The connection is closed before its files are renamed. The setting made in Open is still in
    // force, so closing does not write the log into the damaged file.
    database.reset();

    std::string newPath;
    // Takes the first free number, so that a damaged file kept earlier is not overwritten: if
    // "corrupt-1" exists, this one becomes "corrupt-2".
    for (int number = 1; newPath.empty() || std::filesystem::exists(newPath); ++number)
        newPath = fmt::format("{}.corrupt-{}", path, number);

    // The log goes first: left behind, it would be taken for the new file's.
    for (const char* suffix : {"-wal", ""}) {
        std::error_code error;
        std::filesystem::rename(path + suffix, newPath + suffix, error);
        // A missing file is no trouble, as there need not be a log beside the database.
        if (error && error != std::errc::no_such_file_or_directory)
            throw StoreError(fmt::format("the save file {} is damaged and cannot be set aside: {}", path,
                                         error.message()));
    }
    Log::Error("The save file is damaged. It has been kept as {}, and the game starts afresh.", newPath);
}

StoredValues StoreFile::ReadAll() {
    StoredValues values;
    Statement rows(database.get(), selectAll);
    while (rows.Step()) {
        // The value column has no declared type, so SQLite keeps an integer as an integer and a
        // text as a text. That stored type picks the kind of value here; whatever is not an
        // integer is read as text.
        if (rows.IsInt(1))
            values[rows.Text(0)] = rows.Int(1);
        else
            values[rows.Text(0)] = rows.Text(1);
    }
    return values;
}

void StoreFile::Write(const std::set<std::string>& changedKeys, const StoredValues& values) {
    // Declared before the statements and therefore destroyed after them: when a step throws, both
    // are finalized first, and then the changes are rolled back.
    Transaction transaction(database.get());
    Statement replace(database.get(), "REPLACE INTO preferences VALUES (?1, ?2)");
    Statement remove(database.get(), "DELETE FROM preferences WHERE key = ?1");
    for (const std::string& key : changedKeys) {
        if (const auto found = values.find(key); found != values.end()) {
            replace.Bind(1, key);
            // The variant's type picks the overload of Bind. The visited value lives in `values`,
            // not in a temporary, so a bound text lasts until Run as Statement requires.
            std::visit([&](const auto& value) { replace.Bind(2, value); }, found->second);
            replace.Run();
        } else {
            remove.Bind(1, key);
            remove.Run();
        }
    }
    transaction.Commit();
}

} // namespace engine
