#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/Component.h"

namespace Engine {

class QuadList;
struct WorldPass;

/// A component that adds to the frame's `DrawList` while it is active and enabled. Nothing is asked of it
/// in a run that draws nothing, and drawing must change nothing that the game can see.
class Drawable : public Component {
public:
    /// Once for each camera that sees the object's layer.
    virtual void DrawInWorld(WorldPass& /*pass*/) {}

    /// Once a frame, if `ScreenOrder` gives an order: lower ones first, and equal ones oldest first.
    virtual void DrawOnScreen(QuadList& /*screen*/) {}
    virtual std::optional<int> ScreenOrder() const { return std::nullopt; }

    /// All that are active and enabled, in no particular order.
    static std::span<Drawable* const> All();

protected:
    // Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint32_t m_slot = 0;
};

}  // namespace Engine
