/*
 * Turns monsters that reach the crystal into lost life, and reports the defeat when the life runs
 * out. `Init` has to run before the first hit, since it sets the life and finds the `RoleEntity`
 * whose cues the hits play.
 */
#include "game/battle/PlayerBase.h"

#include <algorithm>

#include "game/battle/Feedback.h"
#include "game/battle/LevelManager.h"
#include "game/battle/pages/View_GamePage.h"
#include "game/battle/units/RoleEntity.h"
#include "game/battle/waves/AreaManager.h"
#include "game/data/BaseData.h"
#include "game/data/GameData.h"
#include "game/data/Tables.h"

using namespace Engine;

void PlayerBase::Init() {
    const float extraLife = GameData::EnhanceProfit()[1];
    currentHealth = maxHealth =
        RoundToInt(static_cast<float>(AreaManager::Instance().Map_Entity().base_life) + extraLife);
    View_GamePage::Current().RefreshBaseHealth(currentHealth, maxHealth);
    baseEntity = Object().Get<RoleEntity>();
}

void PlayerBase::OnTriggerEnter(Collider& other) {
    const Ref<RoleEntity> monster = RoleEntity::MonsterOf(other);
    // A boss neither hurts the crystal nor is switched off here.
    if (!monster || monster->IsBoss()) return;
    TakeDamage(monster->Damage());
    monster->Object().SetActive(false);
}

void PlayerBase::TakeDamage(float damage) {
    // Hits that come after the life is gone are dropped, so the defeat is reported once.
    if (currentHealth <= 0) return;
    // With 3 life left, a hit of 4.5 rounds to 4 and leaves 0, not -1.
    currentHealth = std::max(currentHealth - RoundToInt(damage), 0);
    GameData::AddInGameDifficulty(BaseData::InGameDifficulty_BaseDamaged);
    if (currentHealth == 0) {
        Feedback::Play(baseEntity->CueDieFeedback);
        LevelManager::Instance().OnLevelFail();
    } else {
        Feedback::Replay(baseEntity->CueHitFeedback);
    }
    View_GamePage::Current().TakeDamage(currentHealth);
}
