#include "engine/services/PlayerFiles.h"

#include "engine/services/EventFiles.h"
#include "engine/services/SaveStore.h"

namespace Engine {

void KeepPlayerFilesIn(const std::filesystem::path& folder) {
    SaveStore::Current().Open(folder);  // First: its lock covers the other files too.
    Analytics::Use<FileAnalytics>(folder);
    Publisher::Use<FilePublisher>(folder);
}

}  // namespace Engine
