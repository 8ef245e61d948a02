/*
 * Makes a folder of its own under the system's temporary directory for each object, and reads and
 * writes files in it by name.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/services/Files.h"

/// A new, empty folder that goes with everything in it.
class TempFolder {
public:
    TempFolder() {
        // `mkdtemp` replaces the X's in place, so it needs a writable string, and the path is
        // taken from it afterwards.
        std::string name = (std::filesystem::temp_directory_path() / "crystalwatch-XXXXXX").string();
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make " + name);
        m_path = name;
    }
    ~TempFolder() {
        // An exception must not leave a destructor, so a failure goes into an error code.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // Two objects with one path would each remove the folder, the first while the other still uses
    // it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(std::string_view name) const { return m_path / name; }

    /// Throws when there is no such file.
    std::string Read(std::string_view name) const { return Engine::Files::Read(*this / name).value(); }
    void Write(std::string_view name, std::string_view contents) const {
        std::ofstream(*this / name, std::ios::binary) << contents;
    }

private:
    std::filesystem::path m_path;
};
