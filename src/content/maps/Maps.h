#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"
#include "engine/ui/Sprite.h"

/// The run's maps. MapLayout.h describes their text; a faulty one is a `FatalError` that gives file and row.
namespace Content::Maps {

/// Adds each ".txt" file of the folder under its name without that ending.
void Load(const std::filesystem::path& folder);
/// Takes the place of a map of the same name.
void Add(std::string name, std::string_view text);

bool Has(std::string_view name);
const std::vector<Engine::Template>& Templates();
/// For the menu, each named as its map.
std::vector<Engine::Sprite> Pictures();

}  // namespace Content::Maps
