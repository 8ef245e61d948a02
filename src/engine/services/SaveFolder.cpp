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

const fs::path& Made(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Refuse(folder, error.message());
    return folder;
}

void RenameOrRefuse(const fs::path& from, const fs::path& to) {
    if (!Files::Rename(from, to)) Refuse(from, "it cannot be renamed");
}

}  // namespace

SaveFolder::SaveFolder(const fs::path& folder)
    : m_file(folder / "save.db"), m_backup(folder / "save-backup.json"), m_lock(Made(folder) / "save.lock") {
    if (m_lock.Result() == Files::Lock::Outcome::Taken) Refuse(folder, "another copy of the game is running on it");
    if (m_lock.Result() == Files::Lock::Outcome::Failed) Refuse(folder, "it cannot be written to");

    try {
        if (TryOpen()) {
            WriteBackup();
        } else {
            Rebuild();
            m_entriesAtStart = m_database.emplace(m_file).ReadAll();
        }
    } catch (const SaveDatabase::Error& error) {
        Refuse(m_file, error.what());
    }
}

bool SaveFolder::TryOpen() {
    if (!Files::Exists(m_file)) return false;
    try {
        m_entriesAtStart = m_database.emplace(m_file).ReadAll();
        return true;
    } catch (const SaveDatabase::Error& error) {
        if (!error.isDamage) throw;
        Log::Warning("{} cannot be read: {}", m_file.string(), error.what());
        m_database.reset();
        m_recovery = Recovery::StartedAfresh;
        return false;
    }
}

void SaveFolder::Rebuild() {
    const SaveEntries entries = ReadBackup();
    if (!entries.empty()) m_recovery = Recovery::FromBackup;

    // The new file gets its name only once it is whole, so a kill here is never taken for damage.
    const fs::path draft = m_file.string() + ".new";
    std::error_code absent;
    fs::remove(draft, absent);
    fs::remove(SaveDatabase::JournalOf(draft), absent);
    SaveDatabase::Create(draft, entries);
    SetDatabaseAside();
    RenameOrRefuse(draft, m_file);
}

void SaveFolder::SetDatabaseAside() {
    const fs::path journal = SaveDatabase::JournalOf(m_file);
    if (Files::Exists(m_file)) RenameOrRefuse(m_file, Files::AsideName(m_file));
    // Left in place, the old journal would be replayed into the new database.
    if (Files::Exists(journal)) RenameOrRefuse(journal, Files::AsideName(journal));
}

SaveEntries SaveFolder::ReadBackup() {
    if (!Files::Exists(m_backup)) return {};
    const std::optional<SaveValue> json = SaveValue::FromJson(Files::Read(m_backup).value_or(""));
    if (const auto backup = json ? FromSaveValue<Backup>(*json) : std::nullopt) return {backup->begin(), backup->end()};

    RenameOrRefuse(m_backup, Files::AsideName(m_backup));
    m_recovery = Recovery::StartedAfresh;
    return {};
}

void SaveFolder::WriteBackup() {
    Backup backup;
    for (const auto& [key, text] : m_entriesAtStart) backup[key] = text;
    if (!Files::Replace(m_backup, ToSaveValue(backup).ToJson()))
        Log::Warning("{} cannot be written", m_backup.string());
}

}  // namespace Engine
