#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/OrderedMap.h"
#include "engine/services/Service.h"

namespace Engine {

/// Takes the game's progress events, and holds the settings that may be changed from outside the game.
class Analytics : public Service<Analytics> {
public:
    using RemoteConfig = OrderedMap<std::string, std::string>;

    Signal<> remoteConfigUpdated;

    /// `name` is a path whose steps are separated by colons.
    virtual void DesignEvent(std::string_view /*name*/, float /*value*/) {}

    bool IsRemoteConfigReady() const { return m_remoteConfig.has_value(); }
    /// All of it, as a JSON object.
    std::string RemoteConfigText() const;
    std::string RemoteValue(std::string_view key, std::string_view fallback) const;
    /// Makes the configuration ready, and raises `remoteConfigUpdated`.
    void SetRemoteConfig(RemoteConfig config);

private:
    std::optional<RemoteConfig> m_remoteConfig;
};

/// For tests: `auto& analytics = Analytics::Use<RecordingAnalytics>();`.
class RecordingAnalytics : public Analytics {
public:
    // One entry in each per event.
    std::vector<std::string> names;
    std::vector<float> values;

    void DesignEvent(std::string_view name, float value) override {
        names.emplace_back(name);
        values.push_back(value);
    }
};

}  // namespace Engine
