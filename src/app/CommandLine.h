#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "content/Content.h"

namespace App {

/// What the user asked for. Whatever is absent takes its default at start-up.
struct Options {
    std::optional<std::filesystem::path> saveFolder;
    std::optional<std::filesystem::path> assetFolder;
    std::optional<std::uint64_t> seed;
    Content::Options content;
};

/// Its text is one line for the user.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// None when the command asked only for the help or the version, which has then been printed.
std::optional<Options> ParseCommandLine(int argc, const char* const* argv);

}  // namespace App
