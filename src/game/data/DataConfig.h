#pragma once

#include "game/data/AudioData.h"
#include "orra/common/SingletonMono.h"

/// Brings the scene's sound clips to whoever plays them.
class DataConfig : public Orra::Common::SingletonMono<DataConfig> {
public:
    ::AudioData audioData;

    /// The clips of the latest `DataConfig` to be created; all absent before the first.
    static const ::AudioData& AudioData() { return Shared(); }

private:
    static ::AudioData& Shared() { return Engine::PerRun<::AudioData>(); }

    void OnCreate() override {
        SingletonMono::OnCreate();
        Shared() = audioData;
    }
};
