#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AbilityData;

/// Every skill class, by its exact name.
namespace AbilityRegistry {

std::vector<std::string> ClassNames();
/// Null when no skill class has that name.
std::unique_ptr<AbilityData> Create(std::string_view className);

}  // namespace AbilityRegistry
