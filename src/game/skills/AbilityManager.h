#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "game/skills/AbilityData.h"
#include "orra/common/SingletonMono.h"

struct Skill_Entity;

/// The battle's pool of skills that can still be offered, and the draw of each offer.
class AbilityManager : public Orra::Common::SingletonMono<AbilityManager> {
public:
    static constexpr int OfferSize = 3;

    /// The draw weight of each rarity.
    std::array<int, 6> skillWeights{0, 10, 7, 4, 3, 2};

    std::vector<Engine::Ref<AbilityData>> abilityDatas;       ///< The pool, in order of joining.
    std::vector<Engine::Ref<AbilityData>> choosingAbilities;  ///< The current offer.
    std::vector<Engine::Ref<AbilityData>> activedAbilities;   ///< Chosen so far.

    /// Adds a hero's starting skills to the pool.
    void InitAbilities(RoleType characterType);
    /// Adds the skills, of any hero, whose prerequisite is the given row.
    void InitExtendAbilities(int abilityId);
    /// Takes one entry of that skill's class out of the pool.
    void RemoveAbilityData(const AbilityData& data);
    bool IsNoneAbility() const { return abilityDatas.empty(); }

    /// Replaces the offer with up to three different skills. The pool stays as it is.
    void DrawOffer();
    /// Draws an offer and opens the card page with it. With an empty pool nothing opens.
    void ShowAbilities();

    /// A new skill that lives as long as the battle; none when no skill class has that name.
    Engine::Ref<AbilityData> CreateAbility(std::string_view className);

private:
    void AddToPool(const Skill_Entity& row);
    Engine::Ref<AbilityData> DrawOne(const std::vector<Engine::Ref<AbilityData>>& candidates) const;

    std::vector<std::unique_ptr<AbilityData>> m_skills;
};
