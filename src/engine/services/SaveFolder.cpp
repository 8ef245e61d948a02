#include "engine/services/SaveFolder.h"

#include <cerrno>

#include "engine/core/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// The backup is plain JSON, so that what ruins a database is unlikely to ruin it too.
using Backup = OrderedMap<std::string, std::string>;

// Why a file was set aside, in its name.
constexpr std::string_view Damaged = "damaged";    ///< It could not be read.
constexpr std::string_view Replaced = "replaced";  ///< Another file had taken the name of the game's save.
constexpr std::string_view Changed = "changed";    ///< Something other than the game wrote to its save.
constexpr std::string_view Old = "old";            ///< The journal of a save that was no longer in place.

[[noreturn]] void Refuse(const fs::path& path, std::string_view reason) {
    throw FatalError(Fmt("{}: cannot be used for saving: {}", path.string(), reason));
}

void RenameOrFail(const fs::path& from, const fs::path& to) {
    if (!Files::Rename(from, to))
        throw SaveDatabase::Error::OfSystem(Fmt("{} cannot be renamed", from.string()), errno);
}

/// What stands in the way of a folder at that path, if anything.
std::optional<SaveDatabase::Error> Make(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) return std::nullopt;
    if (error.value() == EEXIST || error.value() == ENOTDIR) {
        return SaveDatabase::Error("a file is in the way of the folder", SaveProblem::FolderInTheWay);
    }
    return SaveDatabase::Error::OfSystem(error.message(), error.value());
}

}  // namespace

SaveFolder::SaveFolder(const fs::path& folder)
    : m_folder(folder),
      m_file(folder / "save.db"),
      m_draft(folder / "save.db.new"),
      m_backup(folder / "save-backup.json"),
      m_lockFile(folder / "save.lock") {
    if (const std::optional<SaveDatabase::Error> refusal = TakeFolder()) Refuse(folder, refusal->what());

    try {
        AdoptDraft();
        if (TryOpen()) {
            WriteBackup(m_entriesAtStart);
        } else {
            Rebuild();
            OpenDatabase();
            m_entriesAtStart = m_database->ReadAll();
            m_backupEntries = m_entriesAtStart;
        }
    } catch (const SaveDatabase::Error& error) {
        Refuse(m_file, error.what());
    }
}

void SaveFolder::Write(const SaveEntries& changes, const SaveEntries& stored) {
    if (!m_lock->IsAt(m_lockFile)) TakeFolderAgain();
    const std::optional<Files::Stamp> stamp = Files::StampOf(m_file);
    const bool isSameFile = stamp && m_fileStamp && stamp->identity == m_fileStamp->identity;
    if (m_database && stamp && stamp == m_fileStamp) {
        try {
            if (m_database->Write(changes, [this] { Reached(SaveStep::Committing); })) {
                m_fileStamp = Files::StampOf(m_file);
            }
            return;
        } catch (const SaveDatabase::Error& error) {
            // Damage that left no mark but shows in a write, such as a journal spoilt in place.
            if (!error.IsDamage()) throw;
        }
    }
    SaveEntries entries = stored;
    for (const auto& [key, text] : changes) entries[key] = text;
    Remake(entries, isSameFile ? Changed : Replaced);
}

bool SaveFolder::TryOpen() {
    if (!Files::Exists(m_file)) return false;
    std::error_code unknown;
    if (fs::is_directory(m_file, unknown)) {
        throw SaveDatabase::Error("it is a folder, which must be moved away for the game to save",
                                  SaveProblem::FolderInTheWay);
    }
    try {
        OpenDatabase();
        m_entriesAtStart = m_database->ReadAll();
        return true;
    } catch (const SaveDatabase::Error& error) {
        if (!error.IsDamage()) throw;
        Log::Warning("{} cannot be read: {}", m_file.string(), error.what());
        m_database.reset();
        m_recovery = Recovery::StartedAfresh;
        return false;
    }
}

void SaveFolder::OpenDatabase() {
    m_database.emplace(m_file);
    m_fileStamp = Files::StampOf(m_file);
}

// Not the journal's: a look at it made its next write some 40 % slower.
bool SaveFolder::IsInPlace() const {
    return m_lock && m_lock->IsAt(m_lockFile) && m_database && m_fileStamp && Files::StampOf(m_file) == m_fileStamp;
}

// Only a whole draft is ever renamed, and one is made only from what the game holds, which is newer than
// anything in the folder. So a whole draft at the start is the newest save there is.
void SaveFolder::AdoptDraft() {
    if (!Files::Exists(m_draft)) return;
    bool isWhole = false;
    try {
        SaveDatabase draft(m_draft);
        draft.ReadAll();
        isWhole = draft.IsMadeWhole();
    } catch (const SaveDatabase::Error& error) {
        if (!error.IsDamage()) throw;
    }
    if (!isWhole) {
        RemoveDraft();  // Cut short while it was made: what it was to hold had not been saved yet.
        return;
    }
    Log::Warning("{} was made whole but not yet put in place; it now is", m_draft.string());
    SetDatabaseAside(Replaced, Old);
    RenameOrFail(m_draft, m_file);
}

void SaveFolder::RemoveDraft() {
    std::error_code absent;
    for (const fs::path& file : {m_draft, SaveDatabase::JournalOf(m_draft), fs::path(m_draft.string() + "-journal")}) {
        fs::remove(file, absent);
    }
}

void SaveFolder::Rebuild() {
    const SaveEntries entries = ReadBackup();
    if (!entries.empty()) m_recovery = Recovery::FromBackup;
    PutDatabase(entries, Damaged, Damaged);
}

void SaveFolder::PutDatabase(const SaveEntries& entries, std::string_view whyFile, std::string_view whyJournal) {
    // From the moment it is whole until it has its name, the next start takes the draft for the save.
    RemoveDraft();
    SaveDatabase::Create(m_draft, entries);
    Reached(SaveStep::DraftIsWhole);
    SetDatabaseAside(whyFile, whyJournal);
    Reached(SaveStep::OldIsAside);
    RenameOrFail(m_draft, m_file);
}

void SaveFolder::SetDatabaseAside(std::string_view whyFile, std::string_view whyJournal) {
    const fs::path journal = SaveDatabase::JournalOf(m_file);
    if (Files::Exists(m_file)) RenameOrFail(m_file, Files::AsideName(m_file, whyFile));
    // Left in place, the old journal would be replayed into the new database.
    if (Files::Exists(journal)) RenameOrFail(journal, Files::AsideName(journal, whyJournal));
}

SaveEntries SaveFolder::ReadBackup() {
    if (!Files::Exists(m_backup)) return {};
    const std::optional<SaveValue> json = SaveValue::FromJson(Files::Read(m_backup).value_or(""));
    if (const auto backup = json ? FromSaveValue<Backup>(*json) : std::nullopt) return {backup->begin(), backup->end()};

    RenameOrFail(m_backup, Files::AsideName(m_backup, Damaged));
    m_recovery = Recovery::StartedAfresh;
    return {};
}

void SaveFolder::KeepBackup(const SaveEntries& entries) {
    if (entries != m_backupEntries) WriteBackup(entries);
}

void SaveFolder::WriteBackup(const SaveEntries& entries) {
    m_backupEntries = entries;
    Backup backup;
    for (const auto& [key, text] : entries) backup[key] = text;
    if (!Files::Replace(m_backup, ToSaveValue(backup).ToJson()))
        Log::Warning("{} cannot be written", m_backup.string());
}

std::optional<SaveDatabase::Error> SaveFolder::TakeFolder() {
    // Claimed once for the whole run, before anything is made, so that no other copy gets in while the folder
    // is gone, and a copy that is refused leaves no trace.
    if (!m_claim && m_claim.emplace(m_folder).Result() == Files::Claim::Outcome::Taken) {
        m_claim.reset();
        return SaveDatabase::Error("another copy of the game is running on it", SaveProblem::AnotherCopy);
    }
    if (std::optional<SaveDatabase::Error> error = Make(m_folder)) return error;
    m_lock.reset();
    const Files::Lock& lock = m_lock.emplace(m_lockFile);
    switch (lock.Result()) {
        case Files::Lock::Outcome::Held: return std::nullopt;
        case Files::Lock::Outcome::Taken:
            return SaveDatabase::Error("another copy of the game is running on it", SaveProblem::AnotherCopy);
        case Files::Lock::Outcome::Failed: break;
    }
    return SaveDatabase::Error::OfSystem("it cannot be written to", lock.SystemError());
}

void SaveFolder::TakeFolderAgain() {
    if (const std::optional<SaveDatabase::Error> refusal = TakeFolder()) {
        throw SaveDatabase::Error(Fmt("{}: {}", m_folder.string(), refusal->what()), refusal->problem);
    }
}

void SaveFolder::Remake(const SaveEntries& entries, std::string_view why) {
    if (m_database) {
        Log::Warning("{} is no longer the save that was written; it is made again", m_file.string());
        // Whatever now has its name is set aside as it is found.
        m_database->CloseUntouched();
        m_database.reset();
    }
    PutDatabase(entries, why, Old);
    OpenDatabase();
    // The copy to fall back on goes with the folder, and is worth as much after it as before.
    if (!Files::Exists(m_backup)) WriteBackup(m_backupEntries);
}

void SaveFolder::Reached(SaveStep step) const {
    if (onSaveStep) onSaveStep(step);
}

}  // namespace Engine
