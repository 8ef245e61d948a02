/*
 * Turns one pointer drag into a shot shared by the units below the object. A press gathers the
 * units and their lines, holding derives the shot from the distance dragged, and a release after a
 * real drag disables the component. OnCreate has to run first, because its point count sizes the
 * lines.
 */
#include "game/prototypes/RangeAttack_Player.h"

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "game/battle/units/RoleEntity.h"
#include "orra/common/LayerRootManager.h"

using namespace Engine;

void RangeAttack_Player::OnCreate() {
    timeStep = Time::FixedDelta;
    // Five seconds at a step of 0.02 give 250 points.
    pointCount = TruncateToInt(maxPredictionTime / timeStep);
}

void RangeAttack_Player::OnUpdate() {
    if (Input::WasPointerPressed()) BeginAim();
    // Comes after the press check, so the start position is already set in the frame of the press.
    if (Input::IsPointerHeld()) Aim();
    if (Input::WasPointerReleased()) EndAim();
}

void RangeAttack_Player::BeginAim() {
    isDragging = false;
    startMousePosition = Input::PointerPosition();
    Input::SetCursorMode(CursorMode::Locked);

    players = Object().GetAllInChildren<RoleEntity>();
    // Decided before the loop, which itself adds lines.
    const bool needsLines = lineRenderers.size() < players.size();
    for (const Ref<RoleEntity>& player : players) {
        // At local x 1, the default range gives between -2.5 and -1.5.
        const float ahead = Random::Range(targetOffsetX.x, targetOffsetX.y) - 2 * player->Object().LocalPosition().x;
        player->SetTargetOffset({ahead, 0, Random::Range(targetOffsetZ.x, targetOffsetZ.y)});
        if (!needsLines) continue;
        const SceneObject& line = lineRendererPrefab.Instantiate({.parent = LayerRootManager::Instance().TempLayer});
        lineRenderers.emplace_back(line.Get<LineRenderer>())->points.resize(pointCount);
    }
    ShowLines(true);
}

void RangeAttack_Player::Aim() {
    Input::SetCursorMode(CursorMode::Confined);
    // Half a screen counts as 1. Dragging sideways over a quarter of the width gives 0.5, so by
    // default speed 18 and 22.5 degrees.
    const float pull = Length((Input::PointerPosition() - startMousePosition) / (Screen::Current().Size() * -0.5F));
    m_shot = BowShot::Drawn(Clamp01(pull), speedRange, angleRange);
    forceText->SetText(Fmt("Force: {:.2f}", m_shot.force));
    angleText->SetText(Fmt("Angle: {:.2f}", m_shot.angle));
    if (pull > 0) isDragging = true;
}

void RangeAttack_Player::EndAim() {
    Input::SetCursorMode(CursorMode::Free);
    if (!std::exchange(isDragging, false)) return;
    Log::Info("发射弓箭");
    ShowLines(false);
    SetEnabled(false);
}

void RangeAttack_Player::ShowLines(bool shown) const {
    for (const Ref<LineRenderer>& line : lineRenderers) line->SetEnabled(shown);
}
