#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/services/SaveStore.h"

struct sqlite3;

namespace Engine {

/// One SQLite file of save entries. Every operation that fails throws an `Error`.
class SaveDatabase {
public:
    struct Error : std::runtime_error {
        Error(const char* reason, bool isDamage) : std::runtime_error(reason), isDamage(isDamage) {}

        bool isDamage;  ///< The fault lies in the file's contents, not in the disk or the permissions.
    };

    /// Makes a complete file where there is none.
    static void Create(const std::filesystem::path& file, const SaveEntries& entries);
    /// The file beside it that holds the latest writes until they are merged in.
    static std::filesystem::path JournalOf(const std::filesystem::path& file) { return file.string() + "-wal"; }

    /// Checks all of the file first, and changes none of a damaged one.
    explicit SaveDatabase(const std::filesystem::path& file);

    SaveEntries ReadAll();
    /// One transaction, which is on the disk when this returns.
    void Write(const SaveEntries& entries);

private:
    class Statement;

    SaveDatabase(const std::filesystem::path& file, int openFlags);

    void Execute(const char* sql);
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

}  // namespace Engine
