/*
 * Registers the object at start, moves its whole tree to the `UI_3D` layer, then destroys this
 * component, its work being done.
 */
#include "orra/common/WorldUILookAtCamera.h"

#include "orra/common/TagLayer.h"
#include "orra/common/Tools.h"
#include "orra/common/UILookCameraManager.h"

using namespace Orra::Common;

void WorldUILookAtCamera::OnStart() {
    UILookCameraManager::Instance().AddUIToList(Object());
    Tools::ChangeLayer(Object(), TagLayer::layer_UI_3D());
    Destroy();
}
