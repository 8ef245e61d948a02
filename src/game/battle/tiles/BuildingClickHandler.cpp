/*
 * Turns pointer events on a tile into a slowed-down press, a drag and a swap. The first drag event
 * starts the drag, and later ones move the units. LevelManager holds the two tiles involved, the
 * dragged one as Current and the one under the pointer as Next, which lets the handlers of
 * different tiles work together. The release ends the slow motion, the card and the preview, then
 * drops the units and clears both tiles.
 */
#include "game/battle/tiles/BuildingClickHandler.h"

#include "corvane/camera/CameraController.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/battle/Feedback.h"
#include "game/battle/GameSpeed.h"
#include "game/battle/LevelManager.h"
#include "game/battle/pages/UI_GameRoleCard.h"
#include "game/battle/pages/View_GamePage.h"
#include "game/battle/roads/AttackRangePreviewer.h"
#include "game/battle/tiles/BuildingEntity.h"
#include "orra/common/TagLayer.h"

using namespace Engine;

namespace {

constexpr float PressedTimeScale = 0.05F;
constexpr float CarryRayLength = 1000;

}  // namespace

BuildingEntity& BuildingClickHandler::BuildingEntity() {
    if (!buildingEntity) buildingEntity = Object().Get<::BuildingEntity>();
    return *buildingEntity;
}

// A tile whose first unit has not appeared yet counts as empty.
void BuildingClickHandler::OnPointerDown(const PointerEvent& event) {
    position = event.position;
    time = Time::RealNow();
    auto& tile = BuildingEntity();
    if (!tile.RoleEntity()) return;

    GameSpeed::Hold(*this, PressedTimeScale);
    View_GamePage::Current().RoleCard().Init(*tile.RoleEntity());
    Feedback::Play(m_CueSound_Pickup);
    tile.PreviewRangeFrom(tile.Platform());
}

void BuildingClickHandler::OnPointerDrag(const PointerEvent& event) {
    if (isDraging) {
        CarryTo(event.position);
    } else if (BuildingEntity().RoleEntity()) {
        isDraging = true;
        GameSpeed::Hold(*this);
        LevelManager::CurrentBuildingEntity() = BuildingEntity();
        LevelManager::NextBuildingEntity() = nullptr;
    }
}

void BuildingClickHandler::CarryTo(Vec2 screenPoint) {
    const LayerMask solid = Layers::Mask(TagLayer::layer_Ground()) | Layers::Mask(TagLayer::layer_Default());
    const Ray ray = Corvane::CameraController::MainCamera()->RayThrough(screenPoint);
    // Ignoring triggers keeps those of the road cells from stopping the ray. Without a hit the
    // units stay where they were last.
    if (const auto hit = Physics::Raycast(ray, CarryRayLength, solid, Triggers::Ignore)) {
        BuildingEntity().playersRoot->SetPosition(hit->point);
    }
}

void BuildingClickHandler::OnPointerEnter(const PointerEvent& /*event*/) {
    const auto dragged = LevelManager::CurrentBuildingEntity();
    if (!dragged) return;
    // Over its own tile the dragged hero gets no Next, so a release there puts it back.
    if (!isDraging) LevelManager::NextBuildingEntity() = BuildingEntity();
    dragged->PreviewRangeFrom(BuildingEntity().Platform());
}

void BuildingClickHandler::OnPointerExit(const PointerEvent& /*event*/) {
    // When the pointer has already entered another tile, Next names that one and is left alone.
    if (LevelManager::NextBuildingEntity() == BuildingEntity()) {
        LevelManager::NextBuildingEntity() = nullptr;
        LevelManager::CurrentBuildingEntity()->AttackRangePreviewer->CancelPreview();
    } else {
        BuildingEntity().AttackRangePreviewer->CancelPreview();
    }
}

void BuildingClickHandler::OnPointerUp(const PointerEvent& /*event*/) {
    GameSpeed::Release(*this);
    View_GamePage::Current().RoleCard().Hide();
    BuildingEntity().AttackRangePreviewer->CancelPreview();
    // Drop reads Next, so the two tiles are cleared after it.
    if (std::exchange(isDraging, false)) Drop();
    LevelManager::CurrentBuildingEntity() = nullptr;
    LevelManager::NextBuildingEntity() = nullptr;
}

void BuildingClickHandler::Drop() {
    auto& tile = BuildingEntity();
    if (const auto other = LevelManager::NextBuildingEntity()) {
        // Platform() is the tile's parent, which SetRole changes, so the home platform is fetched
        // before the first move. The other tile may be empty: it changes platforms all the same
        // and then covers no cells.
        SceneObject& home = tile.Platform();
        tile.SetRole(other->Platform());
        other->SetRole(home);
        other->UpdateAttackRange();
        Feedback::Play(m_CueSound_Setdown);
    } else {
        tile.playersRoot->SetLocalPosition({});
    }
    // Hovering over other tiles has changed what it covers.
    tile.UpdateAttackRange();
}

// The release that comes before every click has closed the card and the preview.
void BuildingClickHandler::OnPointerClick(const PointerEvent& /*event*/) { Feedback::Play(m_CueSound_Setdown); }
