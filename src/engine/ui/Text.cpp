/*
 * Measuring and painting share one cached layout, which is set again for the box at hand before
 * each use, so a changed text, style or rectangle needs no notice.
 */
#include "engine/ui/Text.h"

#include <limits>

#include "engine/ui/TextLayout.h"

namespace Engine {

Text::Text() { raycastTarget = false; }

// Defined here, where TextLayout is complete, because the unique_ptr has to delete one.
Text::~Text() = default;

void Text::SetText(std::string text) {
    m_text = std::move(text);
    if (!fitWidth) return;
    // The width is left unbounded so that the rectangle can grow as well as shrink; its height is
    // kept.
    const float width = LayoutIn({std::numeric_limits<float>::max(), Rectangle().Height()}).Size().x;
    Rectangle().SetSize({width, Rectangle().Height()});
}

Vec2 Text::TextSize() const { return LayoutIn(Rectangle().Size()).Size(); }

bool Text::Overflows() const { return LayoutIn(Rectangle().Size()).Overflows(); }

void Text::Paint(Painter& painter) const {
    LayoutIn(Rectangle().Size()).Paint(painter, Rectangle().LocalRect().Min(), colour);
}

const TextLayout& Text::LayoutIn(Vec2 box) const {
    if (!m_layout) m_layout = std::make_unique<TextLayout>();
    m_layout->Set(m_text, style, box);
    return *m_layout;
}

}  // namespace Engine
