#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/SaveBatch.h"
#include "engine/services/SaveValue.h"

namespace Engine {

class SaveFolder;

/// JSON text by key.
using SaveEntries = std::map<std::string, std::string, std::less<>>;

/// Why the save cannot be read or written, as far as the player can do something about it.
enum class SaveProblem { Damage, DiskFull, AnotherCopy, FolderInTheWay, NotAllowed, DiskFault };

/// Moments inside a write, at which a kill, or damage done to the files, must lose nothing.
enum class SaveStep {
    Committing,    ///< The transaction is on its way to the disk.
    DraftIsWhole,  ///< A new database is whole beside the save.
    OldIsAside,    ///< What had the save's name is set aside, and the new database is about to take it.
};

/// What the game remembers between runs: typed values under text keys. Until it is opened on a folder it
/// lives in memory only.
class SaveStore {
public:
    SaveStore();
    ~SaveStore();

    static SaveStore& Current();

    /// Reads the folder's save, making both if need be, and writes there from now on; should they be deleted,
    /// replaced or written to by something else, the next write, or closing the store, makes them again with all
    /// of the save. A save that cannot be read is set aside, and the backup takes its place. It is a `FatalError`
    /// when the folder is unusable or another copy of the program runs on it, deleted or not.
    void Open(const std::filesystem::path& folder);

    /// Makes the save as it stands the backup, which a save found damaged at the next start falls back to.
    /// Nothing happens while the folder is not in place: the next write puts it back.
    void KeepBackup();

    /// `fallback` when the key is absent, or holds a value of another type or shape, of which a copy is kept.
    template <class T>
    T Load(std::string_view key, T fallback) {
        const std::optional<SaveValue> stored = Find(key);
        std::optional<T> value = stored ? FromSaveValue<T>(*stored) : std::nullopt;
        if (value) return std::move(*value);
        KeepCopy(key);
        return fallback;
    }

    /// Outside a `SaveBatch` the value is safe from a kill or a power cut when this returns. If the write
    /// fails, the value can still be loaded and is tried again with the next one.
    template <class T>
    void Save(std::string_view key, const T& value) {
        SaveText(key, ToSaveValue(value).ToJson());
    }

    bool KeyExists(std::string_view key) const { return TextOf(key) != nullptr; }

    /// Copies the text of a value that cannot be used to "key.kept-1" or the next free number, where no
    /// later save will replace it. The same text is kept only once.
    void KeepCopy(std::string_view key);

    /// What the player should be told; usually empty. A recovery is told of until it is dismissed, and a
    /// failed write, with its cause, until one succeeds.
    std::string_view Notice() const;
    void DismissRecoveryNotice() { m_recoveryNotice = {}; }

    // For tests and tools.

    /// What a restart would find now.
    const SaveEntries& Stored() const { return m_stored; }
    /// Saves texts as they stand, in one write: a prepared save, or what an earlier run had `Stored`.
    void Import(const SaveEntries& entries);
    /// The writes that have landed in this run. A batch is one.
    int WriteCount() const { return m_writeCount; }
    /// No write lands beyond that many more, as if the program had been killed at that moment.
    void StopAfterWrites(int writes) { m_writeLimit = m_writeCount + writes; }
    bool HasStopped() const { return m_writeLimit && m_writeCount >= *m_writeLimit; }
    /// Called at each `SaveStep`, where a test may kill the program or spoil its files.
    void OnSaveStep(std::function<void(SaveStep)> hook);

private:
    friend class SaveBatch;

    const std::string* TextOf(std::string_view key) const;
    std::optional<SaveValue> Find(std::string_view key) const;
    void SaveText(std::string_view key, std::string text);
    void Flush();
    std::optional<SaveProblem> WritePending();

    std::unique_ptr<SaveFolder> m_folder;
    SaveEntries m_stored;
    SaveEntries m_pending;  ///< Saved, but held by a batch or by a failed write.
    int m_openBatches = 0;
    int m_writeCount = 0;
    std::optional<int> m_writeLimit;
    std::optional<SaveProblem> m_writeProblem;  ///< Of the last write, when it failed.
    std::string_view m_recoveryNotice;
};

}  // namespace Engine
