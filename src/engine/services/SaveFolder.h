#pragma once

#include <filesystem>
#include <optional>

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

    SaveDatabase& Database() { return *m_database; }
    /// What the database held when it was opened.
    const SaveEntries& EntriesAtStart() const { return m_entriesAtStart; }
    Recovery RecoveryAtStart() const { return m_recovery; }

private:
    /// False when the database is missing or damaged.
    bool TryOpen();
    void Rebuild();
    void SetDatabaseAside();
    SaveEntries ReadBackup();
    void WriteBackup();

    std::filesystem::path m_file;
    std::filesystem::path m_backup;
    Files::Lock m_lock;
    std::optional<SaveDatabase> m_database;
    SaveEntries m_entriesAtStart;
    Recovery m_recovery = Recovery::NotNeeded;
};

}  // namespace Engine
