#include "engine/services/SaveDatabase.h"

#include <cerrno>

#include <sqlite3.h>
#include <unistd.h>

namespace Engine {
namespace {

/// As often as SQLite would merge the journal into the file on its own.
constexpr int MergeAfterPages = 1000;
/// In the header's user version.
constexpr int WholeMark = 1;

}  // namespace

SaveDatabase::Error SaveDatabase::Error::OfSystem(const std::string& reason, int systemError) {
    switch (systemError) {
        case ENOSPC:
        case EFBIG:  // Over a limit on file sizes.
        case EDQUOT: return {reason, SaveProblem::DiskFull};
        case EACCES:
        case EPERM:
        case EROFS: return {reason, SaveProblem::NotAllowed};
        case ENOTDIR:
        case EISDIR:
        case EEXIST: return {reason, SaveProblem::FolderInTheWay};
        default: return {reason, SaveProblem::DiskFault};
    }
}

class SaveDatabase::Statement {
public:
    Statement(const SaveDatabase& database, const char* sql) : m_database(database) {
        database.Check(sqlite3_prepare_v2(database.m_connection.get(), sql, -1, &m_statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// The text must outlive the statement. Parameters count from 1.
    void Bind(int parameter, const std::string& text) {
        m_database.Check(
            sqlite3_bind_text(m_statement, parameter, text.data(), static_cast<int>(text.size()), nullptr));
    }

    /// Whether there is another row.
    bool Step() {
        const int result = sqlite3_step(m_statement);
        m_database.Check(result);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column))) : "";
    }

private:
    const SaveDatabase& m_database;
    sqlite3_stmt* m_statement = nullptr;
};

SaveDatabase::SaveDatabase(const std::filesystem::path& file, int openFlags) : m_connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, openFlags, nullptr);
    m_connection.reset(connection);
    Check(result);
}

// One transaction under a rollback journal: a kill before its end leaves a file without a table, or with a
// journal that takes it back to one, so no file with only some of the entries ever passes for whole.
void SaveDatabase::Create(const std::filesystem::path& file, const SaveEntries& entries) {
    SaveDatabase database(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    database.Execute("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL");
    database.InTransaction([&] {
        database.Execute("CREATE TABLE save (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        database.Execute(Fmt("PRAGMA user_version = {}", WholeMark).c_str());
        database.Insert(entries);
    });
    database.Execute("PRAGMA journal_mode = WAL");
}

SaveDatabase::SaveDatabase(const std::filesystem::path& file) : SaveDatabase(file, SQLITE_OPEN_READWRITE) {
    if (access(file.c_str(), W_OK) != 0) throw Error("it is read-only", SaveProblem::NotAllowed);
    // SQLite would take an empty file for a new one, and delete its journal.
    std::error_code unknownSize;
    if (std::filesystem::file_size(file, unknownSize) <= 1) throw Error("it is empty", SaveProblem::Damage);

    sqlite3_db_config(m_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Held alone, the journal needs no index file, so a full disk does not keep a save from being read.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    if (Statement check(*this, "PRAGMA integrity_check"); !check.Step() || check.Text(0) != "ok") {
        throw Error("it is damaged", SaveProblem::Damage);
    }
    // Some damage shows only in a write. This one never reaches the disk.
    Execute("BEGIN; INSERT OR REPLACE INTO save (key, value) VALUES ('', ''); ROLLBACK");
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    sqlite3_db_config(m_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // Merges what a killed run left in the journal. If there is no room for that, it can stay there.
    sqlite3_wal_checkpoint_v2(m_connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // In place of SQLite's own merging after a commit, so that `Write` knows when it changes the file.
    sqlite3_wal_hook(m_connection.get(), &SaveDatabase::AfterCommit, this);
}

int SaveDatabase::AfterCommit(void* database, sqlite3* /*connection*/, const char* /*name*/, int journalPages) {
    static_cast<SaveDatabase*>(database)->m_journalPages = journalPages;
    return SQLITE_OK;
}

SaveEntries SaveDatabase::ReadAll() {
    SaveEntries entries;
    Statement select(*this, "SELECT key, value FROM save");
    while (select.Step()) entries[select.Text(0)] = select.Text(1);
    return entries;
}

bool SaveDatabase::IsMadeWhole() {
    Statement version(*this, "PRAGMA user_version");
    return version.Step() && version.Text(0) == Fmt("{}", WholeMark);
}

void SaveDatabase::CloseUntouched() {
    sqlite3_db_config(m_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    m_connection.reset();
}

void SaveDatabase::Insert(const SaveEntries& entries) {
    for (const auto& [key, text] : entries) {
        Statement insert(*this, "INSERT OR REPLACE INTO save (key, value) VALUES (?, ?)");
        insert.Bind(1, key);
        insert.Bind(2, text);
        insert.Step();
    }
}

bool SaveDatabase::Write(const SaveEntries& entries, const std::function<void()>& committing) {
    InTransaction([&] {
        Insert(entries);
        if (committing) committing();
    });
    if (m_journalPages < MergeAfterPages) return false;
    m_journalPages = 0;
    sqlite3_wal_checkpoint_v2(m_connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return true;
}

void SaveDatabase::InTransaction(const std::function<void()>& changes) {
    try {
        Execute("BEGIN");
        changes();
        Execute("COMMIT");
    } catch (const Error&) {
        // Some failures have ended the transaction already, so this may fail in turn.
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SaveDatabase::Execute(const char* sql) { Check(sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr)); }

void SaveDatabase::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // A lost table is a plain error, and a file that may be written is read-only only by a damaged header.
    const bool isDamage =
        result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR || result == SQLITE_READONLY;
    const std::string reason = sqlite3_errmsg(m_connection.get());
    if (isDamage) throw Error(reason, SaveProblem::Damage);
    if ((result & 0xFF) == SQLITE_FULL) throw Error(reason, SaveProblem::DiskFull);
    throw Error::OfSystem(reason, sqlite3_system_errno(m_connection.get()));
}

}  // namespace Engine
