/*
 * Registers a graphic with its rectangle, where the latest one attached replaces any other, and
 * works out whether it shows.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/UiTree.h"

namespace Engine {

bool Graphic::IsShown() const { return IsActiveAndEnabled() && UiTree::IsOnShownCanvas(Object()); }

void Graphic::OnAttach() {
    UiComponent::OnAttach();
    if (Rectangle().m_graphic) Log::Error("\"{}\" has a graphic already; only the new one shows", Object().Name());
    Rectangle().m_graphic = this;
}

}  // namespace Engine
