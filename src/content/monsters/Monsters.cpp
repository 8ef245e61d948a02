/*
 * Gathers the monster templates, globals of other source files and so not to be read during static
 * initialisation, and checks names against them.
 */
#include "content/monsters/Monsters.h"

#include <algorithm>

using namespace Engine;

namespace Content {

std::vector<Template> MonsterTemplates() {
    return {Slime, Runner, Swarmling, Beetle, Golem, Wisp, SlimeKing, StoneTitan};
}

bool IsMonsterModel(std::string_view name) {
    return std::ranges::any_of(MonsterTemplates(), [name](const Template& monster) { return monster.Name() == name; });
}

}  // namespace Content
