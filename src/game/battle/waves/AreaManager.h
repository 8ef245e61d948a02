#pragma once

#include <vector>

#include "orra/common/SingletonMono.h"

class EnemySpawnPoint;
struct Map_Entity;

/// Puts the played map into the scene and hands its waves to the spawner.
class AreaManager final : public Orra::Common::SingletonMono<AreaManager> {
public:
    Engine::Ref<::EnemySpawnPoint> enemySpawnPoint;  ///< Found in the scene by `Init`, unless set.

    void Init(int mapId);

    Engine::Ref<::EnemySpawnPoint> EnemySpawnPoint() const { return enemySpawnPoint; }
    /// The played map's row.
    const ::Map_Entity& Map_Entity() const;
    /// One `Area` id per wave.
    const std::vector<int>& AreaIdList() const { return areaIdList; }

    /// The waves before the current one.
    int WavesSurvived() const;
    /// What a lost or abandoned battle pays: the map's reward in proportion to the waves survived.
    int GoldShare() const;

private:
    const ::Map_Entity* map_entity = nullptr;  ///< A row of the tables, which last for the whole run.
    std::vector<int> areaIdList;
};
