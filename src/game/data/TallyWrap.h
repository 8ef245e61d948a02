#pragma once

#include <string_view>

/// The game's one way to the analytics service.
class TallyWrap {
public:
    static constexpr std::string_view TallyTestIntervalStr = "Null: Default";

    TallyWrap() = delete;

    static void DesignEvent(std::string_view eventName, int value);

    /// From now on the remote configuration's "difficulty" sets `GameData::RemoteDifficulty`.
    static void Init();
    static void OnRemoteConfigsUpdated();
};
