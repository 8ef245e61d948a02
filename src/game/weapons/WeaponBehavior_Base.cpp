/*
 * Runs a unit's attack loop and provides the steps from which derived weapons build a shot.
 * `Initialise` has to come first: it picks the muzzle and bullet of the unit's level, builds the
 * pool, loads the stats and, for a player's unit, starts `Attack`. The loop looks for a target,
 * triggers the attack animations of a burst and waits out the cooldown. `Launch` then takes a
 * bullet from a pool and hands it damage, speed, target and lifetime. `m_chosenTarget` links loop
 * and shot, so that a monster reused since it was chosen no longer counts as the target.
 */
#include "game/weapons/WeaponBehavior_Base.h"

#include <cmath>

#include "corvane/particles/ParticlesController.h"
#include "corvane/pools/Pool.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Cue.h"
#include "engine/core/Random.h"
#include "game/battle/roads/RoadManager.h"
#include "game/battle/tiles/BuildingEntity.h"
#include "game/battle/tiles/BuildingManager.h"
#include "game/battle/units/HeroStats.h"
#include "game/battle/units/RoleEntity.h"
#include "game/data/Tables.h"
#include "game/weapons/AreaHits.h"
#include "game/weapons/BulletBehavior_Base.h"
#include "game/weapons/buffs/BuffDataManager.h"

using namespace Engine;

namespace Corvane::Larkspur {

namespace {

constexpr int PoolSize = 5;
/// What a bullet lives beyond the time that it needs to cross the weapon's range.
constexpr float SpareLifeSeconds = 5;

// Reads the effects from the template's prototype, so no bullet has to be spawned first. An empty
// template, or one without a bullet component, registers nothing.
void RegisterImpacts(const Template& prefab) {
    const auto bullet = prefab ? prefab.Prototype().Get<BulletBehavior_Base>() : nullptr;
    if (!bullet) return;
    for (const Template& effect : {bullet->HitEffect(), bullet->ExplosionEffect()}) {
        if (effect) ParticlesController::RegisterParticle(effect.Name(), effect);
    }
}

}  // namespace

WeaponBehavior_Base::WeaponBehavior_Base() = default;
WeaponBehavior_Base::~WeaponBehavior_Base() = default;

// Level 1 maps to index 0. A level outside `shootPoints`, or outside a `bulletPrefabs` that is not
// empty, throws from `at`. An empty `bulletPrefabs` is allowed and leaves the weapon without a
// plain pool.
void WeaponBehavior_Base::Initialise(::RoleEntity& unit, const Hero_Entity* row) {
    roleEntity = unit;
    const auto index = static_cast<std::size_t>(unit.Level - 1);
    shootPoint = shootPoints.at(index);
    bulletPrefab = bulletPrefabs.empty() ? Template() : bulletPrefabs.at(index);
    if (index < Cue_Fire_Muzzles.size()) Cue_Fire_Muzzle = Cue_Fire_Muzzles[index];
    bulletPool = MakePool(bulletPrefab);

    InitData(row);
    RegistBulletParticle();

    // Ends the loop of the previous level, or two loops would run side by side after a level
    // change.
    StopAllRoutines();
    if (unit.RoleFaction == RoleFaction::Player) StartRoutine(Attack());
}

void WeaponBehavior_Base::InitData(const Hero_Entity* row) {
    if (!row) return;
    const HeroStats stats = HeroStats::AtLevel(*row, roleEntity->Level);
    // A flame's attack is shared out over the pulses of its burst.
    bulletAtk = roleEntity->RoleType == RoleType::Fire ? std::ceil(stats.attack / FlamePulses) : stats.attack;
    cooldown = stats.cooldown;
    attackTimes = row->bullet_count;
    attackInterval = row->shoot_interval;
    bulletPerShot = 1;
    atkCell = row->atk_cell;
    bulletSpeed = row->bullet_speed;
    // For example, 5 cells of width 10 at speed 25 take 50 / 25 = 2 seconds, which makes a
    // lifetime of 7. A speed of 0 leaves just the spare time and avoids a division by zero.
    const float reach = static_cast<float>(atkCell) * RoadManager::RoadSize.x;
    bulletLifeTime = (bulletSpeed > 0 ? reach / bulletSpeed : 0) + SpareLifeSeconds;
    CriticalRate = row->critical_rate;
    CriticalDamageRate = row->critical_dmg_rate;
}

void WeaponBehavior_Base::RegistBulletParticle() const { RegisterImpacts(bulletPrefab); }

// If the template is missing, the pro pool stays null and `GetBullet` falls back to the plain one.
void WeaponBehavior_Base::InitProBulletPool() {
    if (!bulletProPrefab) {
        Log::Error("{} bulletProPrefab is null", Object().Name());
        return;
    }
    bulletProPool = MakePool(bulletProPrefab);
    RegisterImpacts(bulletProPrefab);
}

std::unique_ptr<Pool> WeaponBehavior_Base::MakePool(const Template& prefab) {
    return prefab ? std::make_unique<Pool>(PoolSettings(prefab, PoolSize, true)) : nullptr;
}

void WeaponBehavior_Base::UpdateAtkCell() {
    if (const auto tile = Object().GetInParents<BuildingEntity>()) tile->UpdateAttackRange();
}

Routine WeaponBehavior_Base::Attack() {
    for (;;) {
        while (!FindTarget()) co_await Seconds(RetrySeconds);

        // The cooldown counts from the start of the burst, so each interval is taken off it. A
        // roll of 2 seconds with 3 shots at 0.2 leaves 1.4 to wait; a burst that outlasts its
        // cooldown is followed by no wait.
        float rest = RollCooldown();
        const int shots = RollBurstLength();
        for (int shot = 0; shot < shots; ++shot) {
            // Keeps to one target while it lives and looks for another only when it is lost. If
            // there is none, the animation is skipped but the interval still passes.
            if (HoldsTarget() || FindTarget()) {
                MatchAnimationSpeed();
                roleEntity->Attack();
            }
            // Read anew for each shot, so a skill that changes the multiplier takes effect within
            // the burst.
            const float interval = ShotInterval();
            co_await Seconds(interval);
            rest -= interval;
        }
        // A round without shots or cooldown must still take a frame.
        if (rest > 0 || shots <= 0) co_await Seconds(rest);
    }
}

bool WeaponBehavior_Base::FindTarget() {
    roleEntity->CheckTarget();
    m_chosenTarget = {};  // The new target may be the old one in its next life.
    m_chosenTarget = MainTarget();
    return bool(m_chosenTarget);
}

bool WeaponBehavior_Base::HoldsTarget() const {
    return m_chosenTarget.IsAlive() && MainTarget() == m_chosenTarget.Get();
}

// The unit may still point at a monster that has died and been reused. `m_chosenTarget` remembers
// which life was meant, and the newcomer is withheld until `FindTarget` clears that memory.
Ref<::RoleEntity> WeaponBehavior_Base::MainTarget() const {
    const ObjectRef target = roleEntity->Target();
    const auto monster = target ? target->Get<::RoleEntity>() : nullptr;
    return m_chosenTarget.IsEarlierLifeOf(monster) ? nullptr : monster;
}

// A little chance keeps the units of one tile from shooting in step.
float WeaponBehavior_Base::RollCooldown() const { return cooldown * CooldownMult * Random::Range(0.9F, 1.1F); }

int WeaponBehavior_Base::RollBurstLength() const {
    return attackTimes + (Random::Roll(ComboChance) ? AttackTimesBonus : 0);
}

// A multiplier of 0.5 halves the shot interval and plays the animation at speed 2, which keeps the
// clip's shot event in step with the loop. The multiplier must not be 0.
void WeaponBehavior_Base::MatchAnimationSpeed() const { roleEntity->Animator()->SetSpeed(1 / AttackIntervalMult); }

Ref<BuildingEntity> WeaponBehavior_Base::Tile() const {
    return BuildingManager::Instance().BuildingDic().ValueOrDefault(roleEntity->RoleType);
}

float WeaponBehavior_Base::TileShotDamage() const {
    const auto lead = LeadWeapon();
    return lead ? lead->ShotDamage() : ShotDamage();
}

Ref<WeaponBehavior_Base> WeaponBehavior_Base::LeadWeapon() const {
    const auto tile = Tile();
    const auto lead = tile ? tile->RoleEntity() : nullptr;
    const auto weapon = lead ? lead->Weapon() : nullptr;
    return weapon && weapon.Get() != this ? weapon : nullptr;
}

WeaponBehavior_Base::Monsters WeaponBehavior_Base::MonstersInRange() const {
    const auto tile = Tile();
    return tile ? MonstersOf(tile->GetTargets()) : Monsters{};
}

// Keeps the order of the list. Each reference is followed without a check, so none may be null.
WeaponBehavior_Base::Monsters WeaponBehavior_Base::MonstersOf(const std::vector<ObjectRef>& objects) {
    Monsters monsters;
    monsters.reserve(objects.size());
    for (const ObjectRef& object : objects) monsters.push_back(object->Get<::RoleEntity>());
    return monsters;
}

// The main target is taken out of the others, so that it is not listed twice, and then put in
// front. With a bonus of 2, main target B and A, B, C, D in range, the result is B followed by two
// of A, C and D. A successful roll with a negative bonus gives an empty list, and without a main
// target the others may still be returned.
WeaponBehavior_Base::Monsters WeaponBehavior_Base::RollScatterTargets() const {
    const int extraBullets = Random::Roll(ScatterChance) ? BulletPerShotBonus : 0;
    const auto main = MainTarget();
    Monsters targets;
    if (extraBullets > 0) {
        targets = MonstersInRange();
        std::erase(targets, main);
        targets = AreaHits::First(std::move(targets), extraBullets);
    }
    if (main && extraBullets >= 0) targets.insert(targets.begin(), main);
    return targets;
}

void WeaponBehavior_Base::PlayMuzzle() const {
    if (!Cue_Fire_Muzzle) return;
    Cue_Fire_Muzzle->Reset();
    Cue_Fire_Muzzle->Play();
}

Quat WeaponBehavior_Base::LaunchRotation(const ::RoleEntity& target) const {
    return LookRotation(target.Position() + AreaHits::ToChest - ShootPointPos());
}

// Throws when neither pool can serve. The template must carry a `BulletBehavior_Base`, as the
// component is dereferenced unchecked.
BulletBehavior_Base& WeaponBehavior_Base::GetBullet(Quat rotation) {
    const auto& pool = enableProBullet && bulletProPool ? bulletProPool : bulletPool;
    if (!pool) throw std::logic_error(Object().Name() + " has no bullet template");
    const auto atMuzzle = PooledObjectSettings().SetPosition(ShootPointPos()).SetRotation(rotation);
    return *pool->GetPooledObject(atMuzzle)->Get<BulletBehavior_Base>();
}

BulletBehavior_Base& WeaponBehavior_Base::Launch(::RoleEntity& target) {
    BulletBehavior_Base& bullet = GetBullet(LaunchRotation(target));
    bullet.Initialise(ShotDamage(), bulletSpeed, *this, target, bulletLifeTime);
    return bullet;
}

void WeaponBehavior_Base::EnsurePenetration(int count) {
    if (enablePenetration) return;
    enablePenetration = true;
    penetrationCount = count;
}

Ref<BuffData> WeaponBehavior_Base::SharedBuff(BuffType type) { return BuffDataManager::Instance().GetBuffData(type); }

// The type must have an asset in the manager, because the handle is used unchecked. Each call
// appends an entry, even for a type that is already in `Buffs`.
Ref<BuffData> WeaponBehavior_Base::AddTimedBuff(BuffType type, float seconds, float chance) {
    const Ref<BuffData> buff = SharedBuff(type);
    buff->SetTimed(seconds, chance);
    Buffs.push_back(buff);
    return buff;
}

}  // namespace Corvane::Larkspur
