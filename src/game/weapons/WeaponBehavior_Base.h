#pragma once

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/weapons/MonsterRef.h"
#include "game/weapons/buffs/BuffData.h"

class BuildingEntity;
class RoleEntity;
struct Hero_Entity;

namespace Engine {
class Cue;
}
namespace Corvane {
class Pool;
}

namespace Corvane::Larkspur {

class BulletBehavior_Base;

/// A designer's notes on a weapon. The numbers that count come from the `Hero` table.
struct WeaponData {
    float atk = 0;
    float hp = 0;
    float bullet_rate = 0;
    float dot_rate = 0;
    int bullet_count = 0;
    float shoot_interval = 0;
    float cooldown = 0;
    float critical_rate = 0;
    float critical_dmg_rate = 0;
    float bullet_speed = 0;
    float atk_range = 0;
};

/// A hero's weapon, on the same object as its `RoleEntity`. It runs the attack loop, which only starts the
/// attack animation: the shot itself is the `Attack` event of the clip "Atk_Archer", which must come
/// sooner than the hero's `shoot_interval`.
class WeaponBehavior_Base : public Engine::Component {
public:
    WeaponData data;
    // One entry per model level, 1 to 3.
    std::vector<Engine::ObjectRef> shootPoints;  ///< Above the platform, clear of any road.
    std::vector<Engine::Template> bulletPrefabs;
    std::vector<Engine::Ref<Engine::Cue>> Cue_Fire_Muzzles;  ///< May be shorter: the last one stays in use.
    Engine::Template bulletProPrefab;                        ///< Only for a hero with a stronger bullet.

    // What skills change. All but the critical pair survive a level change.
    int AttackTimesBonus = 0;  ///< Shots added to a burst when the combo roll succeeds.
    float AttackIntervalMult = 1;
    float CooldownMult = 1;
    float AtkMult = 1;
    int AtkCellBonus = 0;        ///< Call `UpdateAtkCell` after changing it.
    int BulletPerShotBonus = 0;  ///< Further bullets of a scatter, or further bolts.
    float CriticalRate = 0;
    float CriticalDamageRate = 0;
    float DotDurationBonus = 0;
    int DotTimesBonus = 0;
    float DotAtkMult = 1;
    float ComboChance = 0;    ///< Per burst.
    float ScatterChance = 0;  ///< Per shot.

    /// The status effects that a hit applies.
    BuffList Buffs;

    ~WeaponBehavior_Base() override;

    /// Loads the stats and the bullet of the unit's level, and restarts the attack loop. Without a row the
    /// stats stay as they are.
    virtual void Initialise(::RoleEntity& unit, const Hero_Entity* row);
    /// Fires one shot, at the attack animation's event.
    virtual void SpawnBullet() {}
    /// Has the tile work out again which road cells it covers.
    void UpdateAtkCell();

    /// The range, in road cells.
    int AtkCell() const { return atkCell + AtkCellBonus; }
    /// Attack and cooldown before any skill, as the role card shows them.
    float Atk() const { return bulletAtk; }
    float CD() const { return cooldown; }

    bool EnablePenetration() const { return enablePenetration; }
    void SetEnablePenetration(bool enable) { enablePenetration = enable; }
    int PenetrationCount() const { return penetrationCount; }
    void SetPenetrationCount(int count) { penetrationCount = count; }
    float PenetrationDamageRatio() const { return penetrationDamageRatio; }
    void SetPenetrationDamageRatio(float ratio) { penetrationDamageRatio = ratio; }

    Engine::Vec3 ShootPointPos() const { return shootPoint->Position(); }
    Engine::Ref<::RoleEntity> RoleEntity() const { return roleEntity; }
    /// The unit's target, dead or alive; none if it has been reused since it was chosen.
    Engine::Ref<::RoleEntity> MainTarget() const;

protected:
    using Monsters = std::vector<Engine::Ref<::RoleEntity>>;

    /// Seconds between two looks for a target.
    static constexpr float RetrySeconds = 0.1F;
    /// In one burst of the flamethrower.
    static constexpr int FlamePulses = 6;

    WeaponBehavior_Base();

    virtual Engine::Routine Attack();
    virtual void InitDotBuff() {}
    virtual void UpdateBuffData(BuffType /*type*/) {}
    virtual void InitProBulletPool();
    /// The next bullet of the pro pool if that is called for and exists, else of the plain one.
    /// It wakes up at the muzzle.
    virtual BulletBehavior_Base& GetBullet(Engine::Quat rotation);

    // The steps of an attack loop.

    /// Has the unit ask its tile for a target, and says whether there is one.
    bool FindTarget();
    /// Whether the unit still has the target that was found last, and that target lives. A tile that is
    /// carried away from every road takes its units' targets away.
    bool HoldsTarget() const;
    float RollCooldown() const;
    int RollBurstLength() const;
    float ShotInterval() const { return attackInterval * AttackIntervalMult; }
    void MatchAnimationSpeed() const;

    // The steps of a shot.

    Engine::Ref<BuildingEntity> Tile() const;
    /// The living monsters in range, the most advanced first.
    Monsters MonstersInRange() const;
    static Monsters MonstersOf(const std::vector<Engine::ObjectRef>& objects);
    /// The main target and, when the scatter roll succeeds, as many others as there are further bullets.
    Monsters RollScatterTargets() const;
    float ShotDamage() const { return bulletAtk * AtkMult; }
    /// The shot damage of the tile's first unit, by which the status effects that all units of a tile share
    /// are measured when their card is taken: a unit that has only just joined the tile, still at level 1, must
    /// not weaken them.
    float TileShotDamage() const;
    /// The weapon of the tile's first unit, when that is another unit than this one; none otherwise. A unit
    /// that joins the tile takes from it the measures that the first unit took when the cards came.
    Engine::Ref<WeaponBehavior_Base> LeadWeapon() const;
    void PlayMuzzle() const;
    /// Takes a bullet and starts it from the muzzle towards the target.
    BulletBehavior_Base& Launch(::RoleEntity& target);
    /// How a bullet points as it leaves the muzzle.
    virtual Engine::Quat LaunchRotation(const ::RoleEntity& target) const;

    /// A whole shot but for the hero's options, which the caller gives to the bullet.
    template <class Bullet>
    Bullet& Shoot(::RoleEntity& target) {
        PlayMuzzle();
        return dynamic_cast<Bullet&>(Launch(target));
    }

    /// Switches piercing on with `count` targets, unless a skill has done so already.
    void EnsurePenetration(int count);
    /// Writes the shared asset as an effect without damage, and adds it to what a hit applies.
    Engine::Ref<BuffData> AddTimedBuff(BuffType type, float seconds, float chance = -1);
    static Engine::Ref<BuffData> SharedBuff(BuffType type);
    static std::unique_ptr<Pool> MakePool(const Engine::Template& prefab);

    Engine::ObjectRef shootPoint;
    Engine::Template bulletPrefab;
    std::unique_ptr<Pool> bulletPool;
    Engine::Ref<Engine::Cue> Cue_Fire_Muzzle;
    bool enablePenetration = false;
    int penetrationCount = 0;
    float penetrationDamageRatio = 0.5F;
    Engine::Ref<::RoleEntity> roleEntity;

    int attackTimes = 0;       ///< Shots in a burst.
    float attackInterval = 0;  ///< Seconds between them.
    float cooldown = 0;        ///< Seconds from the start of one burst to the next.
    float bulletAtk = 0;
    float damage_dot = 0;
    int bulletPerShot = 0;
    float bulletSpeed = 0;
    int atkCell = 0;
    float bulletLifeTime = 0;
    float dotDuration = 0;
    int dotDamageTimes = 0;

    bool enableProBullet = false;
    std::unique_ptr<Pool> bulletProPool;

private:
    void InitData(const Hero_Entity* row);
    void RegistBulletParticle() const;

    MonsterRef m_chosenTarget;
};

}  // namespace Corvane::Larkspur
