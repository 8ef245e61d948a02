/*
 * Keeps a table of cloud cases by name for the run, and builds templates for pieces that are a
 * plain image.
 */
#include "corvane/modules/currencies/FloatingCloud.h"

#include "engine/core/OrderedMap.h"
#include "engine/core/PerRun.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace Corvane::FloatingCloud {
namespace {

struct Statics {
    OrderedMap<std::string, Case> cases;
};

}  // namespace

Template IconPrefab(Sprite icon, Vec2 size) {
    return {"Cloud Icon", [icon = std::move(icon), size](SceneObject& root) {
                auto& image = root.Add<Image>();
                image.sprite = icon;
                image.raycastTarget = false;
                image.Rectangle().SetSize(size);
            }};
}

void RegisterCase(Case cloudCase) {
    // The key is copied out first, since the next call gives away the whole case, its own `name`
    // included.
    std::string name = cloudCase.name;
    PerRun<Statics>().cases.TryAdd(std::move(name), std::move(cloudCase));
}

const Case* FindCase(std::string_view name) { return PerRun<Statics>().cases.Find(name); }

}  // namespace Corvane::FloatingCloud
