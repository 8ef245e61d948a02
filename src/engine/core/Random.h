#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

/// A small generator (SplitMix64) whose draws are the same on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : m_state(seed) {}

    std::uint64_t Bits();
    /// From 0 up to, but not including, 1.
    float Value();
    float Range(float from, float to);
    /// From `from` up to, but not including, `to`; `from` when the range is empty.
    int Range(int from, int to);
    Vec3 UnitVector();

private:
    std::uint64_t m_state;
};

/// The run's shared generators, all derived from its seed.
namespace Random {

void Seed(std::uint64_t seed);

/// For the rules of the game.
RandomStream& Shared();
/// For what is only seen or heard, so that changing an effect never changes a battle.
RandomStream& Cosmetic();
/// A new generator that owes nothing to the draws made from the other two.
RandomStream Fresh();

inline float Value() { return Shared().Value(); }
inline float Range(float from, float to) { return Shared().Range(from, to); }
inline int Range(int from, int to) { return Shared().Range(from, to); }
inline Vec3 UnitVector() { return Shared().UnitVector(); }
/// Succeeds with probability `chance`. A chance of 0 or less fails without a draw.
inline bool Roll(float chance) { return chance > 0 && Value() < chance; }

}  // namespace Random
}  // namespace Engine
