#pragma once

// The analytics and publisher services of the real program. Nothing leaves the machine.

#include <cstdint>
#include <filesystem>

#include "engine/services/Analytics.h"
#include "engine/services/Publisher.h"
#include "engine/services/SaveValue.h"

namespace Engine {

/// A file of one JSON object per line. When it is full it replaces "name.old" and starts again, so the
/// two never hold more than twice the limit. An event that cannot be written is dropped.
class EventFile {
public:
    static constexpr std::uintmax_t DefaultLimit = 512 * 1024;

    explicit EventFile(std::filesystem::path file, std::uintmax_t byteLimit = DefaultLimit)
        : m_file(std::move(file)), m_byteLimit(byteLimit) {}

    /// The line holds "time" (Unix seconds), "event", and then the details.
    void Append(std::string_view event, const SaveValue::Members& details) const;

private:
    std::filesystem::path m_file;
    std::uintmax_t m_byteLimit;
};

/// Writes "analytics.jsonl" in the folder. The remote configuration is the JSON object of texts in
/// "remote-config.json" there, and is not ready without one.
class FileAnalytics : public Analytics {
public:
    explicit FileAnalytics(const std::filesystem::path& folder);

    void DesignEvent(std::string_view name, float value) override;

private:
    EventFile m_events;
};

/// Writes "publisher.jsonl" in the folder.
class FilePublisher : public Publisher {
public:
    explicit FilePublisher(const std::filesystem::path& folder) : m_events(folder / "publisher.jsonl") {}

    void GameStarted(int map) override;
    void GameFinished(bool won, int wave, int map) override;

private:
    EventFile m_events;
};

}  // namespace Engine
