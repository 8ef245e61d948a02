#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/data/RoleType.h"
#include "orra/common/SingletonMono.h"

class BuildingEntity;

/// Owns the tiles below its object, and decides which hero each purchase brings.
class BuildingManager final : public Orra::Common::SingletonMono<BuildingManager> {
public:
    using TileRef = Engine::Ref<BuildingEntity>;

    std::vector<TileRef> BuildingEntities;  ///< All tiles, in tree order; found by `Init`.

    /// Chooses the battle's heroes from the deck and draws the order in which they are bought.
    void Init();
    /// One purchase: a new hero type takes an empty tile, and a known one raises its tile.
    void LevelUp();
    /// One of `types`, drawn by skill weight; `None` if there is none.
    RoleType GetSkill(const std::vector<RoleType>& types) const;
    /// Sorts the tiles anew into those with a hero and those without.
    void RefreshDic();

    /// The tiles that hold a hero. `ValueOrDefault` gives none for a type that has no tile.
    const Engine::OrderedMap<RoleType, TileRef>& BuildingDic() const { return buildingDic; }
    const std::vector<TileRef>& EmptyBuildings() const { return emptyBuildings; }
    /// Whether nothing is left to buy.
    bool IsMaxLevel() const { return battleRoles.empty(); }
    int RoleCount() const { return roleCount; }
    /// How many hero types this battle has.
    int MaxRoleCount() const { return maxRoleCount; }

private:
    /// The first purchases each bring a new hero, up to this many.
    static constexpr int constRoleCount = 2;

    void ChooseBattleRoles();
    void DrawPurchaseOrder();
    BuildingEntity& TakeEmptyTile();

    Engine::OrderedMap<RoleType, TileRef> buildingDic;
    std::vector<TileRef> emptyBuildings;
    std::vector<RoleType> battleRoles;   ///< Those that can still rise.
    std::vector<int> rolesOrderByLevel;  ///< The `RoleType` of each purchase.
    int level = 0;                       ///< Purchases made.
    int roleCount = 0;
    int maxRoleCount = 0;
    Engine::OrderedMap<RoleType, int> skillWeightDic;
    int TotalRoleWeights = 0;
    // By position among the battle's heroes.
    std::vector<int> roleWeights{10, 9, 8, 7};
    std::vector<int> defaultSkillWeights{10, 9, 8, 7};
};
