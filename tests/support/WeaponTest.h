#pragma once

#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/Scenes.h"
#include "game/skills/AbilityManager.h"
#include "game/skills/AbilityManager_Base.h"
#include "game/weapons/BulletBehavior_Base.h"
#include "support/BattleTest.h"

/// One hero with an attack of 100, whose cooldown is so long that it makes a single burst at the monsters
/// that a test adds.
template <RoleType Type, class Weapon>
class WeaponTest : public BattleTest {
protected:
    WeaponTest() {
        Stats().atk1 = 100;
        Stats().cd1 = 3600;
    }

    static Hero_Entity& Stats() { return Row(Type); }

    /// Opens the battle and places the hero. Skills are named by the end of their class names.
    void Begin(std::initializer_list<std::string_view> skills = {}, int tile = 0) {
        OpenGame();
        hero = PlaceHero(Type, tile);
        weapon = hero->Weapon().template As<Weapon>();
        for (const std::string_view skill : skills) Learn(skill);
    }

    void Learn(std::string_view skill) {
        const std::string name = Engine::Fmt("AbilityData_{}_{}", Engine::EnumName(Type), skill);
        hero->AbilityManager()->AddAbility(AbilityManager::Instance().CreateAbility(name), false);
    }

    RoleEntity& Add(Engine::Vec3 position, const MonsterSpec& spec = {}) {
        return *monsters.emplace_back(AddMonster(position, spec));
    }

    /// A monster at each of these distances behind the middle of a cell, on a road that runs towards +x.
    void AddBehind(int roadId, std::initializer_list<float> distances) {
        for (const float distance : distances) Add(OnRoad(roadId, -distance));
    }

    /// What each monster has taken, in the order in which they were added, to the nearest hundredth.
    std::vector<double> Damages() const {
        std::vector<double> damages;
        for (const auto& monster : monsters) damages.push_back(std::round(DamageOf(*monster) * 100.0) / 100);
        return damages;
    }

    /// The same, once the burst and all that follows from it are over.
    std::vector<double> Outcome() {
        Run(9);
        return Damages();
    }

    /// Runs to the frame of the next damage.
    void RunToHit() {
        const std::vector<double> before = Damages();
        ASSERT_TRUE(RunUntil([&] { return Damages() != before; }, 9));
    }

    static auto Bullets() { return Engine::Scenes::FindAll<Corvane::Larkspur::BulletBehavior_Base>(); }
    void RunToShot() {
        ASSERT_TRUE(RunUntil([] { return !Bullets().empty(); }, 2));
    }

    float BlastRadius() const {
        const Engine::Template& bullet = weapon->bulletPrefabs.front();
        return bullet.Prototype().Get<Corvane::Larkspur::BulletBehavior_Base>()->damageRange;
    }

    Engine::Ref<RoleEntity> hero;
    Engine::Ref<Weapon> weapon;
    std::vector<Engine::Ref<RoleEntity>> monsters;
};
