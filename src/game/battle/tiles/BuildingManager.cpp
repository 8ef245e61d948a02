/*
 * Chooses the heroes of a battle, draws the order in which purchases raise them, and puts them on
 * tiles. Init prepares the tiles, sorts them into taken and empty ones, picks the heroes and then
 * draws the whole order in advance from the tiles' level count and the heroes' weights. LevelUp
 * uses up one entry of that order per call, either raising the hero's tile or placing a new hero
 * on an empty one. GetSkill draws a hero by a separate set of weights.
 */
#include "game/battle/tiles/BuildingManager.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"
#include "game/battle/LevelManager.h"
#include "game/battle/tiles/BuildingEntity.h"
#include "game/battle/units/HeroStats.h"
#include "game/battle/waves/AreaManager.h"
#include "game/data/GameData.h"
#include "game/data/Tables.h"

using namespace Engine;

namespace {

int Sum(const std::vector<int>& values) { return std::accumulate(values.begin(), values.end(), 0); }

/// An index, drawn in proportion to its weight.
int DrawWeighted(const std::vector<int>& weights, int total) {
    // With weights 5, 3 and 2 and a draw of 6, the first weight is taken off and leaves 1, which
    // is below 3, so the index is 1. The last index catches whatever remains.
    int draw = Random::Range(0, total);
    int index = 0;
    while (index + 1 < std::ssize(weights) && draw >= weights[index]) draw -= weights[index++];
    return index;
}

template <class T>
T TakeAt(std::vector<T>& list, int index) {
    const T taken = list.at(index);
    list.erase(list.begin() + index);
    return taken;
}

template <class T>
T TakeRandom(std::vector<T>& list) {
    return TakeAt(list, Random::Range(0, static_cast<int>(list.size())));
}

/// The heroes of the deck. A saved id without a model or a table row is left out.
std::vector<RoleType> DeckHeroes() {
    const std::vector<int>& deck = GameData::BattleCard();
    std::vector<RoleType> heroes = LevelManager::Instance().RoleDic().Keys();
    std::erase_if(heroes, [&](RoleType hero) {
        return std::ranges::find(deck, static_cast<int>(hero)) == deck.end() || !HeroRow(hero);
    });
    return heroes;
}

}  // namespace

void BuildingManager::Init() {
    BuildingEntities = Object().GetAllInChildren<BuildingEntity>();
    for (const TileRef& tile : BuildingEntities) tile->Init();
    RefreshDic();
    ChooseBattleRoles();
    DrawPurchaseOrder();
}

void BuildingManager::ChooseBattleRoles() {
    std::vector<RoleType> candidates = DeckHeroes();
    // Counted while the candidates are still complete, since the loop below empties the list. With
    // 6 tiles, 8 heroes and 5 weights, 5 heroes take part.
    maxRoleCount = static_cast<int>(std::min({BuildingEntities.size(), candidates.size(), roleWeights.size()}));

    const auto picked = static_cast<RoleType>(AreaManager::Instance().Map_Entity().pick_hero);
    // This hero leads the list, and so gets the first of the weights, provided that the deck holds
    // it.
    if (std::erase(candidates, picked) > 0) battleRoles.push_back(picked);
    while (!candidates.empty()) battleRoles.push_back(TakeRandom(candidates));
    for (std::size_t i = 0; i < std::min(battleRoles.size(), defaultSkillWeights.size()); ++i) {
        skillWeightDic[battleRoles[i]] = defaultSkillWeights[i];
    }

    battleRoles.resize(maxRoleCount);
    roleWeights.resize(maxRoleCount);
    TotalRoleWeights = Sum(roleWeights);
}

// Every hero comes up once per tile level, the earlier ones tending to come sooner.
void BuildingManager::DrawPurchaseOrder() {
    const int levels = BuildingEntities.empty() ? 0 : BuildingEntities.front()->MaxLevel();
    const int totalLevel = levels * maxRoleCount;
    // A copy, because heroes leave it once complete, while battleRoles must keep its indices for
    // the opening entries.
    std::vector<RoleType> rising = battleRoles;
    std::string text;

    for (int entry = 0; entry < totalLevel; ++entry) {
        const bool isOpening = entry < std::min(constRoleCount, maxRoleCount);
        const RoleType hero = isOpening ? battleRoles[entry] : rising[DrawWeighted(roleWeights, TotalRoleWeights)];
        rolesOrderByLevel.push_back(static_cast<int>(hero));
        text += Fmt("{}{}", entry == 0 ? "" : ",", rolesOrderByLevel.back());
        // With 3 levels and 5 heroes there are 15 entries, and a hero leaves the draw with its
        // third.
        if (std::ranges::count(rolesOrderByLevel, rolesOrderByLevel.back()) < levels) continue;

        const auto index = static_cast<int>(std::ranges::find(rising, hero) - rising.begin());
        TakeAt(rising, index);
        // Both lists lose the same index, so each weight stays with its hero, and the total
        // remains the sum of the weights left for the next draw.
        TotalRoleWeights -= TakeAt(roleWeights, index);
    }
    Log::Info("totalLevel {0}, rolesOrderByLevel: {1}", totalLevel, text);
}

void BuildingManager::LevelUp() {
    if (level >= std::ssize(rolesOrderByLevel)) {
        Log::Info("所有角色都已升级");
        return;
    }
    const auto hero = static_cast<RoleType>(rolesOrderByLevel[level++]);
    TileRef tile = buildingDic.ValueOrDefault(hero);
    if (tile) {
        tile->LevelUp();
    } else {
        tile = buildingDic[hero] = TakeEmptyTile();
        tile->SpwanNewHero(hero);
    }
    // The tile's level has already risen, even if its units have yet to appear.
    if (tile->IsMaxLevel()) std::erase(battleRoles, hero);
}

// The first guide counts on its hero standing on the first tile.
BuildingEntity& BuildingManager::TakeEmptyTile() {
    return *(GameData::IsGuideFinished(GuideType::FirstBuy) ? TakeRandom(emptyBuildings) : TakeAt(emptyBuildings, 0));
}

RoleType BuildingManager::GetSkill(const std::vector<RoleType>& types) const {
    if (types.empty()) {
        Log::Info("某个角色的技能已经升到满级了， 无法升级技能");
        return RoleType::None;
    }
    std::vector<int> weights;
    weights.reserve(types.size());
    for (const RoleType type : types) weights.push_back(skillWeightDic.ValueOrDefault(type));
    // The total is taken from the given heroes alone, so their chances depend on their weights
    // relative to one another.
    return types[DrawWeighted(weights, Sum(weights))];
}

void BuildingManager::RefreshDic() {
    // Both lists are rebuilt from the tiles' hero types: a tile without one is empty, and the
    // others are found by their hero.
    buildingDic.Clear();
    emptyBuildings.clear();
    for (const TileRef& tile : BuildingEntities) {
        if (tile->RoleType() == RoleType::None) {
            emptyBuildings.push_back(tile);
        } else {
            buildingDic[tile->RoleType()] = tile;
        }
    }
}
