#pragma once

#include "game/data/EBuildType.h"
#include "orra/common/SingletonMono.h"

/// Sets the frame rate, and hides the developers' aids outside test builds.
class GameConfig : public Orra::Common::SingletonMono<GameConfig> {
public:
    EBuildType BuildType = EBuildType::APK;

private:
    void OnStart() override;
};
