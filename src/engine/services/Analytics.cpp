/*
 * Answers from an optional configuration: until one is set, the text is that of an empty map and
 * lookups give the caller's fallback.
 */
#include "engine/services/Analytics.h"

#include "engine/services/SaveValue.h"

namespace Engine {

std::string Analytics::RemoteConfigText() const {
    return ToSaveValue(m_remoteConfig.value_or(RemoteConfig{})).ToJson();
}

std::string Analytics::RemoteValue(std::string_view key, std::string_view fallback) const {
    const std::string* value = m_remoteConfig ? m_remoteConfig->Find(key) : nullptr;
    return value ? *value : std::string(fallback);
}

void Analytics::SetRemoteConfig(RemoteConfig config) {
    // Stored before the signal is raised, so that listeners already read the new values.
    m_remoteConfig = std::move(config);
    remoteConfigUpdated();
}

}  // namespace Engine
