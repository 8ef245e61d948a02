#pragma once

#include <vector>

#include "engine/core/SceneObject.h"

namespace Engine {
class BoxCollider;
}

class EnemySpawnCountdownUI;
class RoleEntity;
struct Area_Entity;
struct Enemy_Entity;
struct Wave_Entity;

/// Sends the waves, and reports the victory when the last monster is gone.
class EnemySpawnPoint final : public Engine::Component {
public:
    /// Factors on the values of a monster's table row.
    struct Rates {
        float hp = 1;
        float speed = 1;
        float coin = 1;
    };

    Engine::Ref<Engine::BoxCollider> spawnArea;

    /// Every live monster, once each, among some that have died since the last batch.
    std::vector<Engine::Ref<RoleEntity>> enemies;
    int TotalWave = 0;
    int CurrentWave = 0;                             ///< From 1, as soon as its countdown begins; 0 before the first.
    Engine::Ref<EnemySpawnCountdownUI> countdownUI;  ///< Found among its children by `Init`.

    /// Starts the waves, one per `Area` id. They wait for the first guide to be finished.
    void Init(std::vector<int> areaIdList);
    bool IsAllSpawned() const { return isAllSpawned; }
    /// Whether no monster is left.
    bool IsWin();

    /// One batch of a monster kind: as many as its row's `count`.
    void SpawnBatch(const Enemy_Entity& row, Rates rates);
    /// One group of a wave: `count` batches, with the enhancements and the difficulty applied.
    Engine::Routine SpawnEnemies(Area_Entity area, int enemy_id, int count, float cd_rate);
    /// A group as the `Wave` table describes it, without enhancements or difficulty.
    Engine::Routine SpawnEnemies(Area_Entity area, Wave_Entity wave);

    /// At the height of the box's centre. The box's rotation and scale are not applied.
    static Engine::Vec3 GetRandomPointInBox(const Engine::BoxCollider& box);

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Routine SpawnAreas(std::vector<int> areaIdList);
    Engine::Routine WaitForWin();
    void NoteFallen(RoleEntity& monster);
    void ForgetFallen();

    bool isAllSpawned = false;
    // A monster drops out of the list only by dying or by being switched off, and either raises the death event.
    // So when the spawner has heard every event since it last read the list, only those it heard of need a look,
    // and a crowd is not read through for each new monster.
    std::vector<Engine::HandleId> m_fallen;  ///< Heard of since the list was last read.
    bool m_listening = false;
    bool m_heardEveryFall = false;  ///< Since the list was last read.
};
