/*
 * Sets up a map in order: row, scene object, navigation, wave list, spawner. The spawner comes
 * last because its Init starts the waves, which read the map's row. The payout for an unfinished
 * battle is worked out from the spawner's wave counters.
 */
#include "game/battle/waves/AreaManager.h"

#include <algorithm>

#include "engine/navigation/NavSurface.h"
#include "game/battle/LevelManager.h"
#include "game/battle/RequireRow.h"
#include "game/battle/waves/EnemySpawnPoint.h"
#include "game/data/ExcelConfig.h"

using namespace Engine;

void AreaManager::Init(int mapId) {
    map_entity = &RequireRow(ExcelConfig::Instance().map, mapId);
    const SceneObject& map = LevelManager::Instance().MapPrefabDic().At(map_entity->map_model).Instantiate();
    map.Get<NavSurface>()->Bake();

    areaIdList.clear();
    for (const std::string_view piece : Split(map_entity->area_list, ';')) {
        const std::optional<int> id = ParseInt(piece);
        // Text such as "12;x" stops the set-up here, before the spawner has started.
        if (!id) throw std::invalid_argument(Fmt("Map {} has \"{}\" in its area_list", mapId, piece));
        areaIdList.push_back(*id);
    }

    if (!enemySpawnPoint) enemySpawnPoint = Scenes::FindFirst<::EnemySpawnPoint>();
    enemySpawnPoint->Init(areaIdList);
}

const Map_Entity& AreaManager::Map_Entity() const {
    if (!map_entity) throw std::logic_error("No map has been set up");
    return *map_entity;
}

// The current wave is 0 while the first guide holds the waves back.
int AreaManager::WavesSurvived() const { return std::max(enemySpawnPoint->CurrentWave - 1, 0); }

int AreaManager::GoldShare() const {
    const float share = static_cast<float>(WavesSurvived()) / static_cast<float>(enemySpawnPoint->TotalWave);
    // In wave 3 of 8, 2 waves count: a reward of 50 gives 12.5, cut to 12.
    return TruncateToInt(share * static_cast<float>(Map_Entity().reward_gold));
}
