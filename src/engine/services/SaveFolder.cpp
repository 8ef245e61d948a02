#include "engine/services/SaveFolder.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// The backup is plain JSON, so that what ruins a database is unlikely to ruin it too.
using Backup = OrderedMap<std::string, std::string>;

[[noreturn]] void Refuse(const fs::path& path, std::string_view reason) {
    throw FatalError(Fmt("{}: cannot be used for saving: {}", path.string(), reason));
}

[[noreturn]] void Fail(std::string_view reason) { throw SaveDatabase::Error(std::string(reason).c_str(), false); }

/// The error message, or none.
std::optional<std::string> Make(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return error ? std::optional(error.message()) : std::nullopt;
}

void RenameOrFail(const fs::path& from, const fs::path& to) {
    if (!Files::Rename(from, to)) Fail(Fmt("{} cannot be renamed", from.string()));
}

}  // namespace

SaveFolder::SaveFolder(const fs::path& folder)
    : m_folder(folder),
      m_file(folder / "save.db"),
      m_backup(folder / "save-backup.json"),
      m_lockFile(folder / "save.lock") {
    if (const std::optional<std::string> reason = TakeFolder()) Refuse(folder, *reason);

    try {
        if (TryOpen()) {
            WriteBackup();
        } else {
            Rebuild();
            OpenDatabase();
            m_entriesAtStart = m_database->ReadAll();
        }
    } catch (const SaveDatabase::Error& error) {
        Refuse(m_file, error.what());
    }
}

void SaveFolder::Write(const SaveEntries& changes, const SaveEntries& stored) {
    if (!m_lock->IsAt(m_lockFile)) TakeFolderAgain();
    if (IsDatabaseInPlace()) {
        m_database->Write(changes);
        return;
    }
    SaveEntries entries = stored;
    for (const auto& [key, text] : changes) entries[key] = text;
    Remake(entries);
}

bool SaveFolder::TryOpen() {
    if (!Files::Exists(m_file)) return false;
    try {
        OpenDatabase();
        m_entriesAtStart = m_database->ReadAll();
        return true;
    } catch (const SaveDatabase::Error& error) {
        if (!error.isDamage) throw;
        Log::Warning("{} cannot be read: {}", m_file.string(), error.what());
        m_database.reset();
        m_recovery = Recovery::StartedAfresh;
        return false;
    }
}

void SaveFolder::OpenDatabase() {
    m_database.emplace(m_file);
    m_fileIdentity = Files::IdentityOf(m_file);
}

// Not the journal's: a look at it made its next write some 40 % slower.
bool SaveFolder::IsInPlace() const { return m_lock && m_lock->IsAt(m_lockFile) && IsDatabaseInPlace(); }

bool SaveFolder::IsDatabaseInPlace() const {
    return m_database && m_fileIdentity && Files::IdentityOf(m_file) == m_fileIdentity;
}

void SaveFolder::Rebuild() {
    const SaveEntries entries = ReadBackup();
    if (!entries.empty()) m_recovery = Recovery::FromBackup;
    PutDatabase(entries);
}

void SaveFolder::PutDatabase(const SaveEntries& entries) {
    // The new file gets its name only once it is whole, so a kill here is never taken for damage.
    const fs::path draft = m_file.string() + ".new";
    std::error_code absent;
    fs::remove(draft, absent);
    fs::remove(SaveDatabase::JournalOf(draft), absent);
    SaveDatabase::Create(draft, entries);
    SetDatabaseAside();
    RenameOrFail(draft, m_file);
}

void SaveFolder::SetDatabaseAside() {
    const fs::path journal = SaveDatabase::JournalOf(m_file);
    if (Files::Exists(m_file)) RenameOrFail(m_file, Files::AsideName(m_file));
    // Left in place, the old journal would be replayed into the new database.
    if (Files::Exists(journal)) RenameOrFail(journal, Files::AsideName(journal));
}

SaveEntries SaveFolder::ReadBackup() {
    if (!Files::Exists(m_backup)) return {};
    const std::optional<SaveValue> json = SaveValue::FromJson(Files::Read(m_backup).value_or(""));
    if (const auto backup = json ? FromSaveValue<Backup>(*json) : std::nullopt) return {backup->begin(), backup->end()};

    RenameOrFail(m_backup, Files::AsideName(m_backup));
    m_recovery = Recovery::StartedAfresh;
    return {};
}

void SaveFolder::WriteBackup() {
    Backup backup;
    for (const auto& [key, text] : m_entriesAtStart) backup[key] = text;
    if (!Files::Replace(m_backup, ToSaveValue(backup).ToJson()))
        Log::Warning("{} cannot be written", m_backup.string());
}

std::optional<std::string> SaveFolder::TakeFolder() {
    if (std::optional<std::string> error = Make(m_folder)) return error;
    m_lock.reset();
    switch (m_lock.emplace(m_lockFile).Result()) {
        case Files::Lock::Outcome::Held: return std::nullopt;
        case Files::Lock::Outcome::Taken: return "another copy of the game is running on it";
        case Files::Lock::Outcome::Failed: break;
    }
    return "it cannot be written to";
}

void SaveFolder::TakeFolderAgain() {
    if (const std::optional<std::string> reason = TakeFolder()) Fail(Fmt("{}: {}", m_folder.string(), *reason));
}

void SaveFolder::Remake(const SaveEntries& entries) {
    if (m_database) {
        Log::Warning("{} is no longer the save that was opened; it is made again", m_file.string());
        m_database.reset();
    }
    PutDatabase(entries);
    OpenDatabase();
    // The copy from the start goes with the folder, and is worth as much after it as before.
    if (!Files::Exists(m_backup)) WriteBackup();
}

}  // namespace Engine
