/*
 * Keeps one list of layer names per run, where a name's index is its layer number.
 */
#include "engine/core/Layers.h"

#include <algorithm>

#include "engine/core/PerRun.h"

namespace Engine::Layers {
namespace {

struct Table {
    std::vector<std::string> names;
};

}  // namespace

void SetNames(std::vector<std::string> names) { PerRun<Table>().names = std::move(names); }

int Find(std::string_view name) {
    const auto& names = PerRun<Table>().names;
    const auto found = std::find(names.begin(), names.end(), name);
    // Of two equal names the lower number wins.
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace Engine::Layers
