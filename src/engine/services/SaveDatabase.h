#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/services/SaveStore.h"

struct sqlite3;

namespace Engine {

/// One SQLite file of save entries. Every operation that fails throws an `Error`.
class SaveDatabase {
public:
    struct Error : std::runtime_error {
        Error(const std::string& reason, SaveProblem problem) : std::runtime_error(reason), problem(problem) {}
        /// For a failure that the system explains with that `errno`.
        static Error OfSystem(const std::string& reason, int systemError);

        /// The fault lies in the file's contents, not in the disk or the permissions.
        bool IsDamage() const { return problem == SaveProblem::Damage; }

        SaveProblem problem;
    };

    /// Makes a complete file where there is none. A kill while it works leaves a file that cannot be opened.
    static void Create(const std::filesystem::path& file, const SaveEntries& entries);
    /// The file beside it that holds the latest writes until they are merged in.
    static std::filesystem::path JournalOf(const std::filesystem::path& file) { return file.string() + "-wal"; }

    /// Checks all of the file first, and changes none of a damaged one.
    explicit SaveDatabase(const std::filesystem::path& file);
    /// Closes without merging the journal into the file, which is then left as it is.
    void CloseUntouched();

    SaveDatabase(const SaveDatabase&) = delete;
    SaveDatabase& operator=(const SaveDatabase&) = delete;

    SaveEntries ReadAll();
    /// Whether `Create` made it, which it marks in the same transaction as the entries. A file that an
    /// older build began to make, and whose making a kill cut short, can look sound without it.
    bool IsMadeWhole();
    /// One transaction, which is on the disk when this returns; `committing` is called as it goes there.
    /// Whether it also merged the journal into the file, which only then is changed.
    bool Write(const SaveEntries& entries, const std::function<void()>& committing = {});

private:
    class Statement;

    SaveDatabase(const std::filesystem::path& file, int openFlags);
    static int AfterCommit(void* database, sqlite3* connection, const char* name, int journalPages);

    /// Makes the changes in one transaction, or none of them, which is an `Error`.
    void InTransaction(const std::function<void()>& changes);
    void Execute(const char* sql);
    void Insert(const SaveEntries& entries);
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    int m_journalPages = 0;  ///< After the last transaction.
};

}  // namespace Engine
