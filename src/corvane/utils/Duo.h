#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Random.h"

// Ranges to draw from. They are for effects, so they draw from the cosmetic stream.
namespace Corvane {

struct DuoVector3 {
    Engine::Vec3 firstValue{};
    Engine::Vec3 secondValue{};

    /// Each axis by itself.
    Engine::Vec3 Random() const {
        Engine::RandomStream& random = Engine::Random::Cosmetic();
        return {random.Range(firstValue.x, secondValue.x), random.Range(firstValue.y, secondValue.y),
                random.Range(firstValue.z, secondValue.z)};
    }
};

struct DuoColor {
    Engine::Colour32 firstValue;
    Engine::Colour32 secondValue;

    /// A blend of the two.
    Engine::Colour32 RandomBetween() const {
        const float share = Engine::Random::Cosmetic().Value();
        return Engine::Colour32::From(Engine::Lerp(firstValue.ToColour(), secondValue.ToColour(), share));
    }
};

}  // namespace Corvane
