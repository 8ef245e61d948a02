#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/data/RoleType.h"
#include "orra/common/SingletonMono.h"

namespace Corvane {
class ParticlesController;
class Pool;
class UIController;
}  // namespace Corvane

class BuildingEntity;

/// Conducts the battle scene: starts its managers in order, and ends the battle exactly once.
class LevelManager final : public Orra::Common::SingletonMono<LevelManager> {
public:
    using TemplatesByName = Engine::OrderedMap<std::string, Engine::Template>;
    using PoolsByName = Engine::OrderedMap<std::string, std::shared_ptr<Corvane::Pool>>;

    std::vector<Engine::Template> characters;    ///< One per hero type.
    std::vector<Engine::Template> EnemyPrefabs;  ///< Named as in the `Enemy` table's `model`.
    std::vector<Engine::Template> mapPrefabs;    ///< Named as in the `Map` table's `map_model`.
    Engine::Ref<Corvane::UIController> m_uiController;
    Engine::Ref<Corvane::ParticlesController> m_particlesController;

    TemplatesByName EnemyPrefabDic;
    int levelStartTime = 0;  ///< The play time, in minutes, at which the battle started.
    /// The menu scene, which starts to load when the battle ends and waits for a result page.
    Engine::SceneLoad LoadSceneAsync;

    /// The tile that is being dragged, and the other tile that is under the finger.
    static Engine::Ref<BuildingEntity>& CurrentBuildingEntity();
    static Engine::Ref<BuildingEntity>& NextBuildingEntity();

    const Engine::OrderedMap<RoleType, Engine::Template>& RoleDic() const { return roleDic; }
    const PoolsByName& EnemyPoolDic() const { return enemyPoolDic; }
    const TemplatesByName& MapPrefabDic() const { return mapPrefabDic; }
    /// From the end of the start-up until the battle ends.
    bool IsGameActive() const { return m_isGameActivaing; }

    // The three endings. Only the first that is called has any effect.
    void OnLevelWin();
    void OnLevelFail();
    void OnLevelQuit();
    /// Stops the waves and the monsters, and starts to load the menu.
    void OnLevelFinish();

    /// Tells analytics that the current wave has reached a stage: "start", "win", "fail" or "quit".
    void ReportStage(std::string_view stage) const;

private:
    void OnStart() override;
    void IndexTemplates();
    void InitPages();
    /// Ends an active battle and saves what it earned. False if it was over already.
    bool Settle(bool isWon, std::string_view stage);

    Engine::OrderedMap<RoleType, Engine::Template> roleDic;
    PoolsByName enemyPoolDic;
    TemplatesByName mapPrefabDic;
    bool m_isGameActivaing = false;
};
