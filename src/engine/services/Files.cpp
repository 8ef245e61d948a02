#include "engine/services/Files.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Strings.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

bool WriteToDisk(const fs::path& file, std::string_view contents) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream) return false;
    const bool written = (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, stream) == 1) &&
                         std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
    return std::fclose(stream) == 0 && written;
}

/// A name is part of its folder, which is written to the disk apart from the file.
void SyncFolderOf(const fs::path& file) {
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
    SDL_free(text);
    return path.parent_path();  // Drops the closing separator.
}

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream contents;
    contents << stream.rdbuf();
    return std::move(contents).str();
}

bool Replace(const fs::path& file, std::string_view contents) {
    const fs::path draft = file.string() + ".new";
    if (WriteToDisk(draft, contents) && Rename(draft, file)) return true;
    unlink(draft.c_str());
    return false;
}

bool Rename(const fs::path& from, const fs::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    SyncFolderOf(to);
    return true;
}

fs::path AsideName(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = Fmt("{}.damaged-{}", file.string(), number);
        if (!Exists(name)) return name;
    }
}

bool MoveAside(const fs::path& file) { return Rename(file, AsideName(file)); }

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

std::optional<Identity> IdentityOf(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return IdentityIn(status);
}

fs::path UserDataFolder(std::string_view program) {
    return TakePath(SDL_GetPrefPath(nullptr, std::string(program).c_str()));
}

fs::path ProgramFolder() { return TakePath(SDL_GetBasePath()); }

Lock::Lock(const fs::path& file) : m_descriptor(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    if (m_descriptor < 0) return;
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) == 0) {
        m_outcome = Outcome::Held;
    } else if (errno == EWOULDBLOCK) {
        m_outcome = Outcome::Taken;
    }
}

bool Lock::IsAt(const fs::path& file) const {
    struct stat status {};
    return m_outcome == Outcome::Held && fstat(m_descriptor, &status) == 0 && IdentityOf(file) == IdentityIn(status);
}

Lock::~Lock() {
    if (m_descriptor >= 0) close(m_descriptor);
}

}  // namespace Engine::Files
