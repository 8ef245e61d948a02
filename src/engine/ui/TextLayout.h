#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"

namespace Engine {

class Painter;

/// A text broken into lines and shrunk to suit a box.
class TextLayout {
public:
    /// Does nothing when all three are as they were the last time.
    void Set(std::string_view text, const TextStyle& style, Vec2 box);

    /// From the top of the first line's capitals to the bottom of the last line's descenders.
    Vec2 Size() const;
    bool Overflows() const;
    int LineCount() const { return static_cast<int>(m_lines.size()); }

    /// `corner` is the box's bottom-left one.
    void Paint(const Painter& painter, Vec2 corner, Colour colour) const;

private:
    // All lengths here are before shrinking.
    struct Letter {
        StyledCharacter character;
        Font::Glyph glyph;

        float Advance() const { return glyph.advance * character.size; }
    };

    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
        float size = 0;      ///< Its largest.
        float baseline = 0;  ///< Down from the top.
    };

    void BreakLines(float width);
    std::size_t FindLineEnd(std::size_t first, float width) const;
    void AddLine(std::size_t first, std::size_t end);
    /// `ink` replaces the colours of the tags.
    void PaintLetters(const Painter& painter, Vec2 corner, Colour colour, float outline, bool ink) const;

    std::string m_text;
    TextStyle m_style;
    Vec2 m_box{};
    std::vector<Letter> m_letters;
    std::vector<Line> m_lines;
    float m_shrink = 1;
};

}  // namespace Engine
