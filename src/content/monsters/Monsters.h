#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Template.h"

namespace Content {

extern const Engine::Template Slime, SlimeKing;
extern const Engine::Template Runner, Swarmling, Beetle, Wisp;
extern const Engine::Template Golem, StoneTitan;

/// All of the above. Their names are what the `model` column of the `Enemy` table may hold.
std::vector<Engine::Template> MonsterTemplates();
bool IsMonsterModel(std::string_view name);

}  // namespace Content
