#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class RoleEntity;

/// Finding and hurting the monsters about a point. Every list is the caller's own copy, so monsters may die
/// while it is walked.
namespace AreaHits {

using Monsters = std::vector<Engine::Ref<RoleEntity>>;

/// From a monster's feet to the point that bullets aim at.
inline constexpr Engine::Vec3 ToChest{0, 1, 0};

/// The height of the ground within 10 units above or below the point.
std::optional<float> GroundHeight(Engine::Vec3 point);
/// The point moved onto that ground, or as it is where there is none.
Engine::Vec3 GroundPoint(Engine::Vec3 point);

/// The living monsters whose bodies touch the sphere.
Monsters Touching(Engine::Vec3 centre, float radius);
/// The living monsters that stand at least `inner` and less than `outer` away.
Monsters InRing(Engine::Vec3 centre, float inner, float outer);
inline Monsters Within(Engine::Vec3 centre, float radius) { return InRing(centre, 0, radius); }
Monsters First(Monsters monsters, int count);
/// At most `count` of them, nearest first; ties keep their order.
Monsters Nearest(Monsters monsters, Engine::Vec3 point, int count);

/// A plain hit on each, without status effects.
void Hurt(const Monsters& monsters, float damage);

/// Shows a registered particle for a second, at the size that it was authored in or scaled by `radius`.
void PlayEffect(std::string_view particle, Engine::Vec3 position, std::optional<float> radius = {});
/// The same for a blast, a little above its centre on the ground.
void PlayBlast(std::string_view particle, Engine::Vec3 centre, float radius);
/// Shows a blast and hurts all that it touches.
void Explode(std::string_view particle, Engine::Vec3 centre, float radius, float damage);

}  // namespace AreaHits
