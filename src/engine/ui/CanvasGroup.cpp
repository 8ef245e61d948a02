/*
 * An object is muted by any enabled, non-interactable group on itself or an ancestor.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/Painter.h"

namespace Engine {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        const auto group = at->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

// Multiplies, so an alpha of 0.5 on a tint at 0.5 gives 0.25.
void CanvasGroup::Affect(Painter& painter) const { painter.tint.a *= Clamp01(alpha); }

}  // namespace Engine
