#pragma once

#include "engine/ui/RectTransform.h"

namespace Orra::Common {

/// Scrolls a pattern without end, by jumping back one tile whenever it has moved that far right or up.
class BackgroundUIMove : public Engine::Component {
public:
    static constexpr float TileSize = 512;

    Engine::Ref<Engine::RectTransform> _rectTransform;  ///< None: its own object's.
    // UI units per second of scaled time.
    float xSpeed = 20;
    float ySpeed = 40;

private:
    void OnStart() override;
    void OnUpdate() override;

    Engine::Vec2 offset{};
};

}  // namespace Orra::Common
