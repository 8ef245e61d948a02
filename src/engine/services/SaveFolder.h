#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/services/Files.h"
#include "engine/services/SaveDatabase.h"

namespace Engine {

/// The files of one player's save, held for this program alone: the database, the copy of it from the
/// last good start, and any damaged ones that were set aside.
class SaveFolder {
public:
    enum class Recovery { NotNeeded, FromBackup, StartedAfresh };

    /// Ends with a sound database open, or throws a `FatalError` that says why there cannot be one.
    explicit SaveFolder(const std::filesystem::path& folder);

    /// One transaction of `changes`, on the disk when this returns. A player may delete or replace the folder
    /// or its files while the game runs: then it first makes them again, with `stored` and the changes in a
    /// new database, and takes the folder again. Throws a `SaveDatabase::Error` when it cannot.
    void Write(const SaveEntries& changes, const SaveEntries& stored);

    /// Whether the folder's lock and database are still the files that this program opened.
    bool IsInPlace() const;

    /// What the database held when it was opened.
    const SaveEntries& EntriesAtStart() const { return m_entriesAtStart; }
    Recovery RecoveryAtStart() const { return m_recovery; }

private:
    /// False when the database is missing or damaged.
    bool TryOpen();
    void OpenDatabase();
    /// Whether the open database is still the file at its name.
    bool IsDatabaseInPlace() const;
    void Rebuild();
    /// Puts a new database at its name, and sets aside whatever was there.
    void PutDatabase(const SaveEntries& entries);
    void SetDatabaseAside();
    SaveEntries ReadBackup();
    void WriteBackup();
    /// Makes the folder if need be and takes its lock, or says why it cannot.
    std::optional<std::string> TakeFolder();
    void TakeFolderAgain();
    void Remake(const SaveEntries& entries);

    std::filesystem::path m_folder;
    std::filesystem::path m_file;
    std::filesystem::path m_backup;
    std::filesystem::path m_lockFile;
    std::optional<Files::Lock> m_lock;
    std::optional<SaveDatabase> m_database;
    std::optional<Files::Identity> m_fileIdentity;
    SaveEntries m_entriesAtStart;
    Recovery m_recovery = Recovery::NotNeeded;
};

}  // namespace Engine
