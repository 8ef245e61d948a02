/*
 * Adds units to a squad or takes half of them out, then calls the formation beside it.
 */
#include "game/prototypes/TeamEntity.h"

#include "game/prototypes/UnitFormation.h"
#include "orra/common/LayerRootManager.h"

using namespace Engine;

void TeamEntity::AddUnit(int count) const {
    for (int made = 0; made < count; ++made) {
        unitPrefab.Instantiate(
            {.parent = Object(), .position = Object().Position(), .rotation = FromEuler(unitRotation)});
    }
    Object().Get<UnitFormation>()->ReFormation();
}

void TeamEntity::GM_RemoveHalfUnits() const {
    // Runs backwards, because taking a child out shifts the indexes after it. Of five units, 4, 2
    // and 0 go.
    for (int index = UnitCount() - 1; index >= 0; --index) {
        if (index % 2 != 0) continue;
        SceneObject& unit = Object().Child(index);
        unit.SetParent(LayerRootManager::Instance().RoleParentTrans);
        unit.SetActive(false);
    }
    Object().Get<UnitFormation>()->ReFormation();
}
