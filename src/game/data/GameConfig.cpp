/*
 * Switches off the log and the object's own FpsText, if it has one, unless BuildType is Test.
 */
#include "game/data/GameConfig.h"

#include "engine/core/Screen.h"
#include "game/data/FpsText.h"

void GameConfig::OnStart() {
    if (BuildType != EBuildType::Test) {
        if (const auto counter = Object().Get<FpsText>()) counter->SetEnabled(false);
        Engine::Log::SetEnabled(false);
    }
    Engine::Screen::Current().targetFrameRate = 60;
}
