#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file operations. None of them throws.
namespace Engine::Files {

/// None unless it is an ordinary file that can be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Whatever happens, a kill or a power cut included, the file holds either all of the old contents or all
/// of the new. False when it still holds the old.
bool Replace(const std::filesystem::path& file, std::string_view contents);

/// Renames within a folder, over any file of that name, so that it lasts through a power cut.
bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);

/// The first of "name.why-1", "name.why-2" and so on that no file has, where `why` says why it was set aside.
std::filesystem::path AsideName(const std::filesystem::path& file, std::string_view why = "damaged");
/// Renames the file to its `AsideName`. False when it is still in place.
bool MoveAside(const std::filesystem::path& file, std::string_view why = "damaged");

/// Whether anything at all has that name.
bool Exists(const std::filesystem::path& path);

/// Tells one file from another, whatever names it has or has lost.
struct Identity {
    std::uint64_t device = 0;
    std::uint64_t node = 0;

    bool operator==(const Identity&) const = default;
};
/// Of the file that has that name now; none when nothing has.
std::optional<Identity> IdentityOf(const std::filesystem::path& file);

/// Which file has a name and how it stands, as far as the system tells without reading it. Any write to the
/// file, by whoever, changes it.
struct Stamp {
    Identity identity;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  ///< Nanoseconds.
    std::int64_t changed = 0;   ///< Of the contents or the file's own record, in nanoseconds; nobody can set it.

    bool operator==(const Stamp&) const = default;
};
/// None when nothing has that name.
std::optional<Stamp> StampOf(const std::filesystem::path& file);

/// Where the system wants the current user's data for a program kept. Empty when it has no such place.
std::filesystem::path UserDataFolder(std::string_view program);
/// The folder of the running program. Empty when the system does not tell.
std::filesystem::path ProgramFolder();

/// Keeps a file to one holder at a time. The system lets go of it however the program ends.
class Lock {
public:
    enum class Outcome { Held, Taken, Failed };

    /// Makes the file if need be, and never waits.
    explicit Lock(const std::filesystem::path& file);
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    Outcome Result() const { return m_outcome; }
    /// The system's `errno` when it `Failed`.
    int SystemError() const { return m_systemError; }
    /// Whether it is still the file of that name, which someone may have deleted or replaced.
    bool IsAt(const std::filesystem::path& file) const;

private:
    int m_descriptor;
    Outcome m_outcome = Outcome::Failed;
    int m_systemError = 0;
};

/// Keeps a folder to one program at a time by its name, whatever becomes of the folder and its files: the
/// claim is the system's, not a file's, and the system lets go of it however the program ends.
class Claim {
public:
    enum class Outcome { Held, Taken, Failed };

    /// Never waits.
    explicit Claim(const std::filesystem::path& folder);
    ~Claim();
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;

    Outcome Result() const { return m_outcome; }

private:
    int m_descriptor;
    Outcome m_outcome = Outcome::Failed;
};

}  // namespace Engine::Files
