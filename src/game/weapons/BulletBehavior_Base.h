#pragma once

#include "engine/core/SceneObject.h"
#include "game/weapons/MonsterRef.h"
#include "game/weapons/buffs/BuffData.h"

class RoleEntity;

namespace Engine {
class Cue;
class TrailRenderer;
}  // namespace Engine

namespace Corvane::Larkspur {

class WeaponBehavior_Base;

/// A pooled projectile. Unless a subclass says otherwise it flies straight, hurts the first monster that
/// it touches, and returns to its pool by switching itself off. Its options are only ever switched on, so
/// a reused bullet keeps what earlier shots gave it.
///
/// The template's root is on layer `Bullet`, points along +z, and carries this component and a trigger
/// collider wide enough not to step over a monster in one physics step.
class BulletBehavior_Base : public Engine::Component {
public:
    bool isExplosion = false;  ///< The impact is `explosionEffect`, scaled by `damageRange`.
    float damageRange = 5;     ///< The radius of an area hit.
    // Particle templates, shown for a second. The weapon registers them under their own names.
    Engine::Template hifEffect;
    Engine::Template explosionEffect;  ///< Authored for a radius of 1.
    // All optional. The trails are on child objects, which are switched with the bullet.
    Engine::Ref<Engine::TrailRenderer> trail;
    Engine::ObjectRef particleTrail;
    Engine::Ref<Engine::Cue> CueSoundHit;  ///< Must sound at once: the bullet is switched off right after.

    /// Launches the bullet from where it is. With a life time of 0 or less it never times out.
    virtual void Initialise(float shotDamage, float shotSpeed, WeaponBehavior_Base& owner,
                            Engine::Ref<RoleEntity> target, float autoDisableTime);
    virtual void EnableExplosion();

    float DamageRange() const { return damageRange; }
    const Engine::Template& HitEffect() const { return hifEffect; }
    const Engine::Template& ExplosionEffect() const { return explosionEffect; }
    Engine::Ref<WeaponBehavior_Base> Weapon() const { return weapon; }

protected:
    BulletBehavior_Base() = default;

    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    virtual void AutoDisable();
    virtual void OnEnemyHitted(RoleEntity& monster);
    virtual void OnObstacleHitted();
    /// The zero vector stands for the bullet's own position.
    virtual void PlayHitEffect(Engine::Vec3 position);

    /// Rolls the weapon's critical chance, and on success multiplies `hitDamage`.
    bool IsCritHit(float& hitDamage) const;
    /// Forgets a target that has died, and says whether one is left.
    bool KeepLivingTarget();
    void FlyStraight();
    /// A hit that is not critical, and then the status effects if the monster has survived it.
    void Strike(RoleEntity& monster, float hitDamage, const BuffList& buffs) const;

    float damage = 0;
    float speed = 0;  ///< Units a second.
    MonsterRef currentTarget;
    Engine::Ref<WeaponBehavior_Base> weapon;
    Engine::Template impactEffect;

private:
    void ShowTrails(bool show);
};

}  // namespace Corvane::Larkspur
