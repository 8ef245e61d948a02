/*
 * Sends the game's events to analytics, and carries one remote setting back into `GameData`.
 * `Init` subscribes `OnRemoteConfigsUpdated` to the service's signal, so it has to run before an
 * update can reach the difficulty that way.
 */
#include "game/data/TallyWrap.h"

#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "game/data/GameData.h"

using namespace Engine;

void TallyWrap::DesignEvent(std::string_view eventName, int value) {
    Analytics::Current().DesignEvent(eventName, static_cast<float>(value));
    Log::Info("TallyWrap DesignEvent: {0} {1}", eventName, value);
}

void TallyWrap::Init() { Analytics::Current().remoteConfigUpdated.Add(Bind<&TallyWrap::OnRemoteConfigsUpdated>()); }

void TallyWrap::OnRemoteConfigsUpdated() {
    const Analytics& analytics = Analytics::Current();
    if (!analytics.IsRemoteConfigReady()) {
        Log::Info("[Tally ABTest] 远程配置未就绪");
        return;
    }
    Log::Info("[Tally ABTest] 成功获得远程配置");
    Log::Info("[Tally ABTest] 获取全部配置 {}", analytics.RemoteConfigText());
    const std::string text = analytics.RemoteValue("difficulty", "Default");
    Log::Info("[Tally ABTest] 获取 difficulty 默认值{}", text);
    // Text that is not a number, such as the fallback "Default", leaves the difficulty as it was.
    if (const std::optional<float> difficulty = ParseFloat(text)) {
        Log::Info("[Tally ABTest] 解析出难度{0}", *difficulty);
        GameData::SetRemoteDifficulty(*difficulty);
    }
}
