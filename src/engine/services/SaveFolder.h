#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/Files.h"
#include "engine/services/SaveDatabase.h"

namespace Engine {

/// The files of one player's save, held for this program alone: the database, the copy of it to fall back
/// on, and any files that were set aside.
class SaveFolder {
public:
    enum class Recovery { NotNeeded, FromBackup, StartedAfresh };

    /// Ends with a sound database open, or throws a `FatalError` that says why there cannot be one.
    explicit SaveFolder(const std::filesystem::path& folder);

    /// One transaction of `changes`, on the disk when this returns. A player may delete, replace or spoil the
    /// folder or its files while the game runs: then it first makes them again, with `stored` and the changes
    /// in a new database, and takes the folder again. Throws a `SaveDatabase::Error` when it cannot.
    void Write(const SaveEntries& changes, const SaveEntries& stored);

    /// Whether the folder's lock and database are still the files that this program opened and wrote.
    bool IsInPlace() const;
    /// Makes `entries` the copy that a damaged save falls back to, unless it is already.
    void KeepBackup(const SaveEntries& entries);

    /// What the database held when it was opened.
    const SaveEntries& EntriesAtStart() const { return m_entriesAtStart; }
    Recovery RecoveryAtStart() const { return m_recovery; }

    /// For tests: called at each `SaveStep`.
    std::function<void(SaveStep)> onSaveStep;

private:
    /// False when the database is missing or damaged.
    bool TryOpen();
    void OpenDatabase();
    /// Gives its name to the new database of a remake that was cut short before it could.
    void AdoptDraft();
    void RemoveDraft();
    void Rebuild();
    /// Puts a new database at its name, and sets aside, saying why, whatever was there and its journal.
    void PutDatabase(const SaveEntries& entries, std::string_view whyFile, std::string_view whyJournal);
    void SetDatabaseAside(std::string_view whyFile, std::string_view whyJournal);
    SaveEntries ReadBackup();
    void WriteBackup(const SaveEntries& entries);
    /// Makes the folder if need be and takes it, or says why it cannot.
    std::optional<SaveDatabase::Error> TakeFolder();
    void TakeFolderAgain();
    void Remake(const SaveEntries& entries, std::string_view why);
    void Reached(SaveStep step) const;

    std::filesystem::path m_folder;
    std::filesystem::path m_file;
    std::filesystem::path m_draft;
    std::filesystem::path m_backup;
    std::filesystem::path m_lockFile;
    std::optional<Files::Claim> m_claim;
    std::optional<Files::Lock> m_lock;
    std::optional<SaveDatabase> m_database;
    /// The database as this program left it last. Taken only when this program has changed the file itself,
    /// so that nothing done to it by others while a write was under way is taken for the program's own.
    std::optional<Files::Stamp> m_fileStamp;
    SaveEntries m_entriesAtStart;
    SaveEntries m_backupEntries;
    Recovery m_recovery = Recovery::NotNeeded;
};

}  // namespace Engine
