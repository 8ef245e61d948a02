/*
 * Works on whole files through the standard library and POSIX calls, and reports failure in the
 * result. `Replace` builds on the other steps: a draft is written and synced, renamed over the old
 * file, and then the folder is synced. `Lock` and `Claim` each own a descriptor for as long as
 * they live, and closing it gives up the hold; the first is bound to a file, the second only to a
 * name worked out from the folder's path.
 */
#include "engine/services/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/core/Strings.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

bool WriteToDisk(const fs::path& file, std::string_view contents) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream) return false;
    // `fwrite` returns 0 for an item of no bytes, so empty contents skip it. `fflush` hands the
    // bytes to the system and `fsync` has them put on the disk, so they must run in this order.
    const bool written = (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, stream) == 1) &&
                         std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
    // `fclose` stands first so that the stream is closed even when writing failed.
    return std::fclose(stream) == 0 && written;
}

/// A name is part of its folder, which is written to the disk apart from the file.
void SyncFolderOf(const fs::path& file) {
    // For a bare file name the parent is empty, and the added "." makes it the current folder.
    const int folder = open((file.parent_path() / ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

Identity IdentityIn(const struct stat& status) {
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

fs::path TakePath(char* text) {
    fs::path path = text ? text : "";
    // SDL allocated the text, so it is freed with `SDL_free`, once the path has its own copy.
    SDL_free(text);
    return path.parent_path();  // Drops the closing separator.
}

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
    std::error_code error;
    // Asked before opening, because a folder is no text and opening a pipe could wait for a
    // writer.
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream contents;
    // An empty file inserts nothing, which sets the fail bit of `contents`; that is not tested, so
    // the result is an empty text and not none.
    contents << stream.rdbuf();
    return std::move(contents).str();
}

bool Replace(const fs::path& file, std::string_view contents) {
    // The draft lies in the same folder, since a rename is atomic only within one file system.
    const fs::path draft = file.string() + ".new";
    // The draft is on the disk before it takes the name; the other way round, a power cut could
    // leave the name on a half-written file.
    if (WriteToDisk(draft, contents) && Rename(draft, file)) return true;
    unlink(draft.c_str());
    return false;
}

bool Rename(const fs::path& from, const fs::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    SyncFolderOf(to);
    return true;
}

fs::path AsideName(const fs::path& file, std::string_view why) {
    for (int number = 1;; ++number) {
        // If "a.json.damaged-1" is there, the next try is "a.json.damaged-2".
        fs::path name = Fmt("{}.{}-{}", file.string(), why, number);
        if (!Exists(name)) return name;
    }
}

bool MoveAside(const fs::path& file, std::string_view why) { return Rename(file, AsideName(file, why)); }

bool Exists(const fs::path& path) {
    std::error_code error;
    // The link itself is looked at, not its target, so a link that leads nowhere still counts as a
    // name in use.
    return fs::exists(fs::symlink_status(path, error));
}

std::optional<Identity> IdentityOf(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return IdentityIn(status);
}

std::optional<Stamp> StampOf(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    const auto nanoseconds = [](const timespec& time) {
        // Widened before the multiplication: 5 s and 7 ns give 5000000007, which 32 bits cannot
        // hold.
        return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
    };
    return Stamp{.identity = IdentityIn(status),
                 .size = static_cast<std::uint64_t>(status.st_size),
                 .modified = nanoseconds(status.st_mtim),
                 .changed = nanoseconds(status.st_ctim)};
}

fs::path UserDataFolder(std::string_view program) {
    return TakePath(SDL_GetPrefPath(nullptr, std::string(program).c_str()));
}

fs::path ProgramFolder() { return TakePath(SDL_GetBasePath()); }

// `O_CLOEXEC` keeps the descriptor from programs started by this one; with a copy of it they would
// keep the lock alive after its holder has gone.
Lock::Lock(const fs::path& file) : m_descriptor(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    if (m_descriptor < 0) {
        m_systemError = errno;
        return;
    }
    // With `LOCK_NB`, a lock held elsewhere gives `EWOULDBLOCK` at once, which is told apart from
    // real failures.
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) == 0) {
        m_outcome = Outcome::Held;
    } else if (errno == EWOULDBLOCK) {
        m_outcome = Outcome::Taken;
    } else {
        m_systemError = errno;
    }
}

bool Lock::IsAt(const fs::path& file) const {
    struct stat status {};
    // Compares the file behind the descriptor with the one the name leads to now. When nothing has
    // the name, the empty optional equals no identity.
    return m_outcome == Outcome::Held && fstat(m_descriptor, &status) == 0 && IdentityOf(file) == IdentityIn(status);
}

Lock::~Lock() {
    if (m_descriptor >= 0) close(m_descriptor);
}

namespace {

/// The same for every copy of the program that names the folder, however it names it, as long as the names
/// lead to the same place now or, for a folder that is gone, would.
std::string ClaimNameOf(const fs::path& folder) {
    std::error_code error;
    // Resolves links in the part of the path that exists and tidies the rest, so a folder that is
    // gone still gets a name.
    fs::path place = fs::weakly_canonical(fs::absolute(folder, error), error);
    if (error) place = fs::absolute(folder, error).lexically_normal();
    // A closing slash would give the same folder another hash, so it is cut off, except from "/"
    // itself.
    std::string text = place.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a, which does not change between builds.
    for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    // The name has 34 bytes however long the path is, so it fits in `sun_path`.
    return Fmt("crystalwatch-save-{:016x}", hash);
}

}  // namespace

// A socket in the abstract namespace has a name but no file: nobody can delete it, and it goes with its
// program.
Claim::Claim(const fs::path& folder) : m_descriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (m_descriptor < 0) return;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = ClaimNameOf(folder);
    std::copy(name.begin(), name.end(), address.sun_path + 1);  // The leading zero marks the namespace.
    // An abstract name ends where this size says, not at a zero byte; counting the whole array
    // would make the unused zeros part of the name.
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    // Binding is enough to hold the name, so the socket never listens.
    if (bind(m_descriptor, reinterpret_cast<const sockaddr*>(&address), size) == 0) {
        m_outcome = Outcome::Held;
    } else if (errno == EADDRINUSE) {
        m_outcome = Outcome::Taken;
    }
}

Claim::~Claim() {
    if (m_descriptor >= 0) close(m_descriptor);
}

}  // namespace Engine::Files
