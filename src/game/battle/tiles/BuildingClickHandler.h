#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Cue;
}

class BuildingEntity;

/// The finger on a tile. A press shows the hero's card and range in slow motion; a drag stops time and
/// carries the hero to another tile, with which it swaps. However a press ends, its release undoes all that.
class BuildingClickHandler final : public Engine::Component {
public:
    // Optional.
    Engine::Ref<Engine::Cue> m_CueSound_Pickup;
    Engine::Ref<Engine::Cue> m_CueSound_Setdown;

    /// The tile on the same object.
    ::BuildingEntity& BuildingEntity();

private:
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerDrag(const Engine::PointerEvent& event) override;
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

    void CarryTo(Engine::Vec2 screenPoint);
    void Drop();

    Engine::Ref<::BuildingEntity> buildingEntity;
    Engine::Vec2 position{};  ///< Of the last press.
    double time = 0;          ///< Of the last press, in real time.
    bool isDraging = false;
};
