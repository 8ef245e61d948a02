#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One bit per layer.
using LayerMask = std::uint32_t;

/// Every object is on one of 32 layers, by which contacts, queries and cameras pick it.
namespace Layers {

inline constexpr int Count = 32;
inline constexpr LayerMask All = ~LayerMask{0};

/// Names the layers from 0 upwards.
void SetNames(std::vector<std::string> names);
/// The number of the named layer, or -1.
int Find(std::string_view name);

/// The mask of one layer; empty for -1.
constexpr LayerMask Mask(int layer) { return layer >= 0 && layer < Count ? LayerMask{1} << layer : 0; }

}  // namespace Layers
}  // namespace Engine
