/*
 * Narrows the painter's clip to the rectangle's bounds on the screen.
 */
#include "engine/ui/RectClip.h"

#include "engine/ui/Painter.h"

namespace Engine {

void RectClip::Affect(Painter& painter) const { painter.ClipTo(Rectangle().ScreenRect()); }

}  // namespace Engine
