#pragma once

#include <functional>
#include <vector>

#include "content/effects/Particles.h"
#include "content/kit/Model.h"
#include "engine/animation/Track.h"

namespace Content {

/// Every monster is modelled to fill about this box and is then scaled as a whole, with whatever hangs on it.
/// So one ice block or ring of stars fits them all.
namespace MonsterFrame {
inline constexpr float Width = 4;
inline constexpr float Height = 4;
}  // namespace MonsterFrame

using Tracks = std::vector<Engine::Track>;
/// Makes the tracks of one cycle of a walk that lasts that long.
using Gait = std::function<Tracks(float seconds)>;

struct MonsterKind {
    float scale = 1;
    float stride = 4;  ///< The ground that one cycle of its gait covers.
    Gait gait;
    Tints remains;  ///< The colours of the bits that it bursts into.
    ParticleLook remainsLook = ParticleLook::Ball;
    /// Only a boss has one. The crystal is hurt as it begins, so it lands within `StrikeLands` seconds.
    Tracks strike;
};

inline constexpr float StrikeLands = 0.2F;

/// The first step: gives the monster its main limb, which turns about `pivot` and carries any others.
Engine::SceneObject& AddMonsterBody(Engine::SceneObject& root, const Shapes& shape, Vec3 pivot = {});
/// The second step: makes a unit of the battle out of the body.
void MakeMonster(Engine::SceneObject& body, const MonsterKind& kind);

/// Leaves the ground `count` times, and lands hard.
Engine::Track Bounce(Engine::SceneObject& limb, float height, float seconds, int count);

}  // namespace Content
