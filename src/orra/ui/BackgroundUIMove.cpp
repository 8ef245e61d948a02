/*
 * Adds speed times frame time to an offset and uses it as the anchored position.
 */
#include "orra/ui/BackgroundUIMove.h"

#include "engine/core/Time.h"

namespace Orra::Common {

void BackgroundUIMove::OnStart() {
    if (!_rectTransform) _rectTransform = Object().Get<Engine::RectTransform>();
}

void BackgroundUIMove::OnUpdate() {
    offset += Engine::Vec2(xSpeed, ySpeed) * Engine::Time::Delta();
    _rectTransform->SetAnchoredPosition(offset);
    // From 510, a step of 4 shows 514 and leaves 2 for the next update.
    if (offset.x > TileSize) offset.x -= TileSize;
    if (offset.y > TileSize) offset.y -= TileSize;
}

}  // namespace Orra::Common
