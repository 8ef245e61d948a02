#pragma once

#include <optional>

#include "engine/core/Ref.h"

class BuildingEntity;

namespace Playtest {

struct TileSwap {
    Engine::Ref<BuildingEntity> from;  ///< Holds a hero.
    Engine::Ref<BuildingEntity> to;
};

/// The drag after which the heroes cover the most road, the stronger ones counting for more.
/// None if no drag gains enough to be worth the trouble.
std::optional<TileSwap> BestSwap();

}  // namespace Playtest
