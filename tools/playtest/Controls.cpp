/*
 * Lists what could be tapped at this moment, in the displayed pages and on the battle's board,
 * without testing whether a finger would get there.
 */
#include "playtest/Controls.h"

#include "corvane/pages/UIController.h"
#include "corvane/pages/UIPage.h"
#include "engine/ui/Canvas.h"
#include "game/battle/tiles/BuildingEntity.h"
#include "game/battle/tiles/BuildingManager.h"

using namespace Engine;

namespace Playtest {

std::vector<ObjectRef> ShownControls() {
    std::vector<ObjectRef> controls;
    const Ref<Canvas> canvas = Corvane::UIController::MainCanvas();
    if (!canvas) return controls;
    for (const ObjectRef& child : canvas->Object().Children()) {
        const auto page = child->Get<Corvane::UIPage>();
        if (!page || !page->IsPageDisplayed()) continue;
        // Hidden branches are passed over whole, so a listener inside a switched-off panel is not
        // listed.
        child->Visit(Inactive::Skip, [&](SceneObject& object) {
            if (object.Listens(Hook::PointerClick)) controls.emplace_back(object);
        });
    }
    return controls;
}

std::vector<ObjectRef> Tiles() {
    std::vector<ObjectRef> tiles;
    // Asked first, so that outside a battle the answer is an empty list and Instance is not
    // called.
    if (!BuildingManager::IsInitialized()) return tiles;
    for (const auto& tile : BuildingManager::Instance().BuildingEntities) tiles.emplace_back(tile->Object());
    return tiles;
}

}  // namespace Playtest
