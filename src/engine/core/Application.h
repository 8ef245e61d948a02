#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/PerRun.h"

namespace Engine {

/// What a run of the program starts from. With these, the frame times and the input, it repeats exactly.
struct Application {
    std::string version;
    std::filesystem::path assetFolder;
    std::uint64_t seed = 0;
    double unixStartTime = 0;  ///< Seconds since 1970-01-01 00:00 UTC.

    static const Application& Current() { return PerRun<Application>(); }
};

}  // namespace Engine
