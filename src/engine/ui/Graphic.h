#pragma once

#include "engine/core/Colour.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Something that is drawn in its rectangle, under its object's children. An object has at most one.
class Graphic : public UiComponent {
public:
    Colour colour;
    /// Whether the pointer hits the rectangle, however clear the colour. At first on for an image, off for a text.
    bool raycastTarget = true;
    Insets raycastInsets;  ///< Negative ones make a small control easier to hit.

    /// Whether it is enabled, on an active object and under enabled canvases only.
    bool IsShown() const;

protected:
    void OnAttach() override;

private:
    friend class UiTree;

    virtual void Paint(Painter& painter) const = 0;
};

}  // namespace Engine
