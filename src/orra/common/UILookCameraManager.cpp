/*
 * Keeps a list of registered objects and, on each late update, gives the active ones the rotation
 * of the camera's view direction. The camera is looked up again once the held reference is empty.
 */
#include "orra/common/UILookCameraManager.h"

#include <algorithm>
#include <ranges>

#include "engine/render/Camera.h"

using namespace Engine;

namespace Orra::Common {

void UILookCameraManager::AddUIToList(SceneObject& ui) {
    if (std::find(uiTransList.begin(), uiTransList.end(), ObjectRef(ui)) == uiTransList.end()) {
        uiTransList.emplace_back(ui);
    }
}

void UILookCameraManager::OnLateUpdate() {
    if (!mainCamera) mainCamera = Camera::Main();
    if (!mainCamera) return;

    // Empty references go first, since the loop below dereferences each entry unchecked.
    std::erase(uiTransList, ObjectRef());
    const Quat facing = LookRotation(mainCamera->Object().Forward());
    for (const ObjectRef& ui : std::views::reverse(uiTransList)) {
        if (ui->IsActive()) ui->SetRotation(facing);
    }
}

}  // namespace Orra::Common
