#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "game/prototypes/BowShot.h"

namespace Engine {
class LineRenderer;
class Text;
}  // namespace Engine

class RoleEntity;

/// A sketch of a volley that the units below its object aim together: the further the pointer is dragged,
/// the stronger and steeper the shot. Letting go shoots nothing, and disables the component.
class RangeAttack_Player : public Engine::Component {
public:
    Engine::Template lineRendererPrefab;
    // A range runs from its x to its y.
    Engine::Vec2 speedRange{6, 30};
    Engine::Vec2 angleRange{0, 45};
    Engine::Vec2 targetOffsetX{-0.5F, 0.5F};
    Engine::Vec2 targetOffsetZ{-0.5F, 0.5F};
    Engine::Vec2 cameraLookAtTime{2, 5};
    float maxPredictionTime = 5;  ///< Seconds of flight that a line has points for.
    Engine::Ref<Engine::Text> forceText;
    Engine::Ref<Engine::Text> angleText;

    const BowShot& Shot() const { return m_shot; }

    void PreviewArrowPath() {}
    void SetTargetAndAttack() {}

private:
    void OnCreate() override;
    void OnUpdate() override;

    void BeginAim();
    void Aim();
    void EndAim();
    void ShowLines(bool shown) const;

    BowShot m_shot;
    bool isDragging = false;
    Engine::Vec2 startMousePosition{};
    std::vector<Engine::Ref<RoleEntity>> players;
    std::vector<Engine::Ref<Engine::LineRenderer>> lineRenderers;
    float timeStep = 0;
    int pointCount = 0;
};
