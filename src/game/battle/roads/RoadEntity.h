#pragma once

#include <vector>

#include "engine/core/SceneObject.h"

namespace Engine {
class Cue;
}

class RoleEntity;

/// One cell of road. Its trigger keeps the list of the monsters on it, and it carries the icons that
/// show a hero's range.
class RoadEntity final : public Engine::Component {
public:
    /// The id of a cell that is no road.
    static constexpr int NoneRoadID = 999999;

    int roadID = NoneRoadID;          ///< Rises by one per cell towards the crystal.
    Engine::ObjectRef attckIconNode;  ///< Holds the icons. The two cues switch it on and off.
    Engine::Ref<Engine::Cue> Cue_AttackIconShow;
    Engine::Ref<Engine::Cue> Cue_AttackIconHide;
    Engine::ObjectRef NormalAttackIcon;
    Engine::ObjectRef ExtraAttackIcon;

    Engine::Vec3i RoadCellPos{};  ///< Set by `RoadManager::Init`.

    int RoadID() const { return roadID; }
    Engine::ObjectRef AttackIconNode() const { return attckIconNode; }
    /// In order of entry.
    const std::vector<Engine::Ref<RoleEntity>>& RoleEntities() const { return roleEntities; }
    bool IsSlope() const;

    /// `isExtra` marks a cell that is covered only through a bonus.
    void ShowAttackIcon(bool isShow, bool isExtra);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void Forget(RoleEntity& monster);

    std::vector<Engine::Ref<RoleEntity>> roleEntities;
};
