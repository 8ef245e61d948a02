/*
 * Builds the runtime root object and its two child roots when the manager is created.
 */
#include "orra/common/LayerRootManager.h"

void LayerRootManager::OnCreate() {
    SingletonMono::OnCreate();
    TempLayer = Engine::SceneObject::Create("TempLayer");
    RoleParentTrans = TempLayer->AddChild("RoleParentTrans");
    ObjectPoolParentTrans = TempLayer->AddChild("ObjectPoolParentTrans");
}
