/*
 * Works out the time scale anew from the chosen speed and all holds after each change, so their
 * order does not matter. With a speed of 2 and holds of 0.5 and 0, the scale is 0; releasing the
 * second gives 0.5.
 */
#include "game/battle/GameSpeed.h"

#include <algorithm>

#include "engine/core/Time.h"

float GameSpeed::Chosen() { return Instance().m_chosen; }

void GameSpeed::Choose(float speed) {
    Instance().m_chosen = speed;
    Instance().Apply();
}

bool GameSpeed::IsPaused() { return Engine::Time::Scale() == 0; }

void GameSpeed::Hold(const Engine::Component& holder, float scale) {
    // Leaves at most one entry for each holder.
    Release(holder);
    Instance().m_limits.push_back({holder, scale});
    Instance().Apply();
}

void GameSpeed::Release(const Engine::Component& holder) {
    if (!IsInitialized()) return;
    std::erase_if(Instance().m_limits, [&](const Limit& limit) { return !limit.holder || limit.holder == holder; });
    Instance().Apply();
}

void GameSpeed::OnDestroy() {
    SingletonMono::OnDestroy();
    // The scale belongs to the engine and would outlast this object.
    Engine::Time::SetScale(1);
}

void GameSpeed::Apply() const {
    float scale = m_chosen;
    for (const Limit& limit : m_limits) {
        if (limit.holder) scale = std::min(scale, limit.scale);  // One destroyed while holding holds no more.
    }
    Engine::Time::SetScale(scale);
}
