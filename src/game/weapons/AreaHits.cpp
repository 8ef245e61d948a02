/*
 * Finds living monsters around a point, narrows the list by distance or count, and deals plain
 * damage or shows effects. Physics queries give the candidates in Touching; InRing filters these
 * further, and Explode joins the effect to the damage.
 */
#include "game/weapons/AreaHits.h"

#include <algorithm>

#include "corvane/particles/ParticlesController.h"
#include "engine/physics/Physics.h"
#include "game/battle/units/RoleEntity.h"
#include "orra/common/TagLayer.h"

using namespace Engine;

namespace AreaHits {

std::optional<float> GroundHeight(Vec3 point) {
    constexpr float Reach = 10;
    // Starts above the point so that higher ground is found too: for y = 3 the ray runs from 13
    // down to -7.
    const auto hit =
        Physics::Raycast({point + Axis::Up * Reach, Axis::Down}, 2 * Reach, Layers::Mask(TagLayer::layer_Ground()));
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

Vec3 GroundPoint(Vec3 point) { return {point.x, GroundHeight(point).value_or(point.y), point.z}; }

Monsters Touching(Vec3 centre, float radius) {
    Monsters monsters;
    for (const auto& collider : Physics::OverlapSphere(centre, radius, Layers::Mask(TagLayer::layer_Enemy()))) {
        const auto monster = RoleEntity::MonsterOf(*collider);
        if (monster && !monster->IsDead()) monsters.push_back(monster);
    }
    return monsters;
}

Monsters InRing(Vec3 centre, float inner, float outer) {
    Monsters monsters = Touching(centre, outer);
    // A body can touch the sphere while its position lies outside, so positions are checked again.
    // With inner 2 and outer 5, a squared distance of 4 stays and 25 goes.
    std::erase_if(monsters, [&](const auto& monster) {
        const float squared = SqrDistance(monster->Position(), centre);
        return squared < inner * inner || squared >= outer * outer;
    });
    return monsters;
}

Monsters Nearest(Monsters monsters, Vec3 point, int count) {
    std::stable_sort(monsters.begin(), monsters.end(), [&](const auto& a, const auto& b) {
        return SqrDistance(a->Position(), point) < SqrDistance(b->Position(), point);
    });
    return First(std::move(monsters), count);
}

Monsters First(Monsters monsters, int count) {
    // A negative count gives an empty list, and a short list is left as it is.
    if (std::ssize(monsters) > count) monsters.resize(std::max(count, 0));
    return monsters;
}

void Hurt(const Monsters& monsters, float damage) {
    for (const auto& monster : monsters) monster->TakeDamage(damage, false);
}

void PlayEffect(std::string_view particle, Vec3 position, std::optional<float> radius) {
    const auto effect = Corvane::ParticlesController::PlayParticle(particle).SetPosition(position).SetDuration(1);
    if (radius) effect.SetScale(Vec3(*radius));
}

void PlayBlast(std::string_view particle, Vec3 centre, float radius) {
    PlayEffect(particle, centre + Vec3{0, 2, 0}, radius);
}

void Explode(std::string_view particle, Vec3 centre, float radius, float damage) {
    PlayBlast(particle, centre, radius);
    // Uses body contact, so a monster standing just outside the radius can still be hurt.
    Hurt(Touching(centre, radius), damage);
}

}  // namespace AreaHits
