#pragma once

#include <filesystem>

namespace Engine {

/// From now on the run keeps its save, and its analytics and publisher events, in files in this folder.
/// It is a `FatalError` when the folder is unusable or another copy of the program holds it.
void KeepPlayerFilesIn(const std::filesystem::path& folder);

}  // namespace Engine
