/*
 * Draws numbers by scrambling a 64-bit counter, so a seed fixes the whole sequence, and seeds the
 * shared, cosmetic and fresh streams from one `entropy` stream.
 */
#include "engine/core/Random.h"

#include "engine/core/PerRun.h"

namespace Engine {

std::uint64_t RandomStream::Bits() {
    m_state += 0x9E3779B97F4A7C15U;
    std::uint64_t bits = m_state;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    return bits ^ (bits >> 31U);
}

// A float holds 24 bits exactly, so the result stays below 1.
float RandomStream::Value() { return static_cast<float>(Bits() >> 40U) * 0x1p-24F; }

float RandomStream::Range(float from, float to) { return Lerp(from, to, Value()); }

int RandomStream::Range(int from, int to) {
    if (to <= from) return from;
    // From 2 to 5 the count is 3, giving 2, 3 or 4; 64 bits keep the difference from overflowing.
    const auto count = static_cast<std::uint64_t>(std::int64_t{to} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(Bits() % count));
}

Vec3 RandomStream::UnitVector() {
    // Evenly spread heights cover a sphere evenly.
    const float y = Range(-1.0F, 1.0F);
    const float angle = Range(0.0F, 2 * Pi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

namespace Random {
namespace {

struct Streams {
    RandomStream entropy;
    RandomStream shared;
    RandomStream cosmetic;
};

}  // namespace

void Seed(std::uint64_t seed) {
    auto& streams = PerRun<Streams>();
    streams.entropy = RandomStream(seed);
    // `Fresh` draws from `entropy`, so that must be seeded first.
    streams.shared = Fresh();
    streams.cosmetic = Fresh();
}

RandomStream& Shared() { return PerRun<Streams>().shared; }
RandomStream& Cosmetic() { return PerRun<Streams>().cosmetic; }
RandomStream Fresh() { return RandomStream(PerRun<Streams>().entropy.Bits()); }

}  // namespace Random
}  // namespace Engine
