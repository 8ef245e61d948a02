/*
 * Keeps the run's maps as one list of templates, filled from a folder of text files or from a
 * single text. Both ways parse first and then store through the same function, so a layout that
 * fails to parse leaves the list as it was. Lookups and pictures read that same per-run list.
 */
#include "content/maps/Maps.h"

#include <algorithm>

#include "content/maps/MapTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/services/Files.h"

using namespace Engine;

namespace Content::Maps {
namespace {

struct Atlas {
    std::vector<Template> maps;
};

void Keep(std::string name, MapLayout layout) {
    std::vector<Template>& maps = PerRun<Atlas>().maps;
    // Erasing first keeps names unique. A map that replaces another moves to the end of the list.
    std::erase_if(maps, [&](const Template& map) { return map.Name() == name; });
    maps.push_back(MapTemplate(std::move(name), std::move(layout)));
}

}  // namespace

void Load(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    // A folder that cannot be opened sets `error` and gives an empty loop, so it is reported here.
    if (error) throw FatalError(Fmt("{}: the folder cannot be read", folder.string()));

    // Directory order is unspecified; sorting gives the same map order on each system.
    std::ranges::sort(files);
    for (const auto& file : files) {
        const std::optional<std::string> text = Files::Read(file);
        if (!text) throw FatalError(Fmt("{}: the file cannot be read", file.string()));
        Keep(file.stem().string(), MapLayout::Parse(*text, file.string()));
    }
}

void Add(std::string name, std::string_view text) {
    MapLayout layout = MapLayout::Parse(text, name);
    Keep(std::move(name), std::move(layout));
}

bool Has(std::string_view name) {
    return std::ranges::any_of(Templates(), [name](const Template& map) { return map.Name() == name; });
}

const std::vector<Template>& Templates() { return PerRun<Atlas>().maps; }

std::vector<Sprite> Pictures() {
    std::vector<Sprite> pictures;
    for (const Template& map : Templates()) pictures.push_back(MapPicture(map));
    return pictures;
}

}  // namespace Content::Maps
