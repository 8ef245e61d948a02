#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextStyle.h"

namespace Engine {

class TextLayout;

/// UTF-8 text with line breaks and the tags <b>, <color=#rrggbb[aa]> (or a plain name such as red) and
/// <size=N> (or N%). Anything else in angle brackets is shown as it stands.
class Text final : public Graphic {
public:
    TextStyle style;
    /// `SetText` makes the rectangle as wide as the text, as a row of an icon and a price needs.
    bool fitWidth = false;

    Text();
    ~Text() override;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);

    /// The space that it takes in its present rectangle, after wrapping and shrinking.
    Vec2 TextSize() const;
    /// Whether that is more than the rectangle has. It is drawn all the same.
    bool Overflows() const;

private:
    void Paint(Painter& painter) const override;
    const TextLayout& LayoutIn(Vec2 box) const;

    std::string m_text;
    mutable std::unique_ptr<TextLayout> m_layout;  ///< Made when it is first needed.
};

}  // namespace Engine
