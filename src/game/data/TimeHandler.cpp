/*
 * Lets scaled time decide when to save, and real time how much.
 */
#include "game/data/TimeHandler.h"

#include "engine/core/Time.h"
#include "game/data/GameData.h"

void TimeHandler::OnStart() {
    totalPlayTime_Start = GameData::PlayTime();
    playTime = 0;
}

void TimeHandler::OnUpdate() {
    _curT += Engine::Time::Delta();
    playTime += Engine::Time::RealDelta();
    if (_curT < _interval) return;
    _curT = 0;
    // Whole minutes only: 150 real seconds add 2 to the starting total.
    GameData::SavePlayTime(totalPlayTime_Start + static_cast<int>(playTime / 60));
}
