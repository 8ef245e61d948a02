/*
 * Turns each analytics or publisher call into one JSON line at the end of a file. The file is
 * opened and closed for each event, so only its path and limit are kept in between. The remote
 * configuration is read once, when the analytics are constructed.
 */
#include "engine/services/EventFiles.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Files.h"

namespace Engine {

void EventFile::Append(std::string_view event, const SaveValue::Members& details) const {
    SaveValue::Members members{{"time", ToSaveValue(static_cast<std::int64_t>(Time::UnixNow()))},
                               {"event", ToSaveValue(std::string(event))}};
    members.insert(members.end(), details.begin(), details.end());
    const std::string line = SaveValue{std::move(members)}.ToJson() + '\n';

    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(m_file, error);
    // A file that does not exist yet also ends up here, and counts as empty.
    if (error) size = 0;
    // With a limit of 100 and 80 bytes in the file, a line of 20 still fits, while one of 21 moves
    // the file away first. An empty file has nothing worth moving.
    if (size > 0 && size + line.size() > m_byteLimit) {
        // If the full file cannot be moved, the event is dropped rather than let the file grow.
        if (!Files::Rename(m_file, m_file.string() + ".old")) return;
        size = 0;
    }

    std::ofstream stream(m_file, std::ios::app | std::ios::binary);
    stream << line;
    // Closing flushes the buffer, so an error such as a full disk may show only now; the stream is
    // tested afterwards.
    stream.close();
    if (stream) return;
    std::filesystem::resize_file(m_file, size, error);  // Half a line would spoil the next one too.
    Log::Warning("{} cannot be written", m_file.string());
}

FileAnalytics::FileAnalytics(const std::filesystem::path& folder) : m_events(folder / "analytics.jsonl") {
    const std::optional<SaveValue> json = SaveValue::FromJson(Files::Read(folder / "remote-config.json").value_or(""));
    // Text that does not parse or convert leaves the configuration unset, and `RemoteValue` goes
    // on giving fallbacks.
    if (auto config = json ? FromSaveValue<RemoteConfig>(*json) : std::nullopt) SetRemoteConfig(std::move(*config));
}

void FileAnalytics::DesignEvent(std::string_view name, float value) {
    m_events.Append(name, {{"value", ToSaveValue(value)}});
}

void FilePublisher::GameStarted(int map) { m_events.Append("game_started", {{"map", ToSaveValue(map)}}); }

void FilePublisher::GameFinished(bool won, int wave, int map) {
    m_events.Append("game_finished",
                    {{"won", ToSaveValue(won)}, {"wave", ToSaveValue(wave)}, {"map", ToSaveValue(map)}});
}

}  // namespace Engine
