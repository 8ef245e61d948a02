/*
 * Turns tagged text into letters with glyphs, breaks these into lines, and shrinks the whole by
 * one factor until it fits the box or reaches its smallest size. Set does this work and keeps the
 * result, which measuring and painting then read. Letters and lines stay in unshrunk units, and
 * m_shrink is multiplied in when a size is reported or a letter is placed.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Atlas.h"
#include "engine/ui/Painter.h"

namespace Engine {
namespace {

constexpr float Descent = 0.2F;  ///< Of the size.
constexpr float ShrinkStep = 0.96F;
constexpr float Tolerance = 0.01F;  ///< Keeps rounding from wrapping a text in a box of its own width.
constexpr int LargestGlyph = 320;   ///< In pixels.

bool IsIdeograph(char32_t code) { return code >= 0x2E80 && code <= 0xFFEF; }

bool CanBreakBetween(char32_t before, char32_t after) {
    // The space is among these, so a run of blanks stays with the word before it and the break
    // falls after the last blank.
    constexpr std::u32string_view NeverFirst = U" ,.!?:;)%，。、！？：；）";
    if (NeverFirst.find(after) != std::u32string_view::npos) return false;
    return before == U' ' || IsIdeograph(before) || IsIdeograph(after);
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
    if (text == m_text && style == m_style && box == m_box) return;
    m_text = text;
    m_style = style;
    m_box = box;

    m_letters.clear();
    for (const StyledCharacter& character : ParseRichText(text, style)) {
        // A line break needs no glyph but keeps its place in the list, where FindLineEnd looks for
        // it.
        m_letters.push_back(
            {character, character.code == U'\n' ? Font::Glyph{} : Font::Current().Find(character.code)});
    }

    // The least factor allowed: a minSize of 24 with a size of 40 gives 0.6. A minSize of 0, or
    // one not below the size, gives 1, and the loop then runs once.
    const float smallest = style.minSize > 0 && style.minSize < style.size ? style.minSize / style.size : 1;
    // Lines are broken afresh at each step, since a smaller text has more room: at a factor of
    // 0.5, a box 200 wide holds 400 unshrunk units. The max lands the last step exactly on the
    // smallest factor, which ends the loop even if the text still overflows.
    for (m_shrink = 1;; m_shrink = std::max(m_shrink * ShrinkStep, smallest)) {
        BreakLines(style.wrap ? (box.x + Tolerance) / m_shrink : std::numeric_limits<float>::infinity());
        if (m_shrink <= smallest || !Overflows()) break;
    }
}

Vec2 TextLayout::Size() const {
    if (m_lines.empty()) return {};
    float width = 0;
    for (const Line& line : m_lines) width = std::max(width, line.width);
    // The baseline is already measured from the top of the first capitals, so just the descent is
    // added. With capitals 0.7 of the size, one line of 40 is 28 + 8 = 36 high.
    return Vec2{width, m_lines.back().baseline + m_lines.back().size * Descent} * m_shrink;
}

bool TextLayout::Overflows() const {
    const Vec2 excess = Size() - m_box;
    // Twice the slack that wrapping allows, so a line that Tolerance let through does not count as
    // too wide.
    return !m_lines.empty() && std::max(excess.x, excess.y) > 2 * Tolerance;
}

void TextLayout::BreakLines(float width) {
    m_lines.clear();
    // FindLineEnd returns an index beyond first, so this ends. A line break at the very end of the
    // text adds no empty line after it.
    for (std::size_t first = 0; first < m_letters.size();) {
        const std::size_t end = FindLineEnd(first, width);
        AddLine(first, end);
        first = end;
    }
}

// A word is never split: one that is too long overflows, which makes the text shrink if it may.
std::size_t TextLayout::FindLineEnd(std::size_t first, float width) const {
    std::size_t lastBreak = first;
    float pen = 0;
    for (std::size_t i = first; i < m_letters.size(); ++i) {
        const char32_t code = m_letters[i].character.code;
        if (code == U'\n') return i + 1;
        if (i > first && CanBreakBetween(m_letters[i - 1].character.code, code)) lastBreak = i;
        pen += m_letters[i].Advance();
        // A blank may stick out, as AddLine leaves trailing ones out of the width. With advances
        // of 1 and a width of 5, "one two" passes the width at the w and returns 4, the start of
        // "two". While lastBreak is still first there is nowhere to break, and the word runs on.
        if (pen > width && code != U' ' && lastBreak > first) return lastBreak;
    }
    return m_letters.size();
}

void TextLayout::AddLine(std::size_t first, std::size_t end) {
    Line line{first, end};
    // Taken before the blanks are dropped, so a line that holds nothing but its line break still
    // has a height.
    for (std::size_t i = first; i < end; ++i) line.size = std::max(line.size, m_letters[i].character.size);
    const auto isBlank = [](const Letter& letter) { return letter.character.code <= U' '; };
    while (line.end > first && isBlank(m_letters[line.end - 1])) --line.end;
    for (std::size_t i = first; i < line.end; ++i) line.width += m_letters[i].Advance();

    // The first baseline lies a capital's height below the top. Each later one is a step down by
    // its own line's size: 40 * 1.15 = 46.
    line.baseline = m_lines.empty() ? line.size * Font::Current().CapHeight()
                                    : m_lines.back().baseline + line.size * m_style.lineSpacing;
    m_lines.push_back(line);
}

// In three coats, so that no letter's outline covers its neighbour.
void TextLayout::Paint(const Painter& painter, Vec2 corner, Colour colour) const {
    // PaintLetters reads the last line, so there must be one.
    if (m_lines.empty()) return;
    const auto faded = [colour](Colour ink) { return ink.WithAlpha(ink.a * colour.a); };
    const float outline = m_style.outline * m_shrink;
    // The shadow is cast with the outline's width too, so it matches the outlined letters and not
    // the bare ones.
    if (m_style.shadow != Vec2{}) {
        PaintLetters(painter, corner + m_style.shadow * m_shrink, faded(m_style.shadowColour), outline, true);
    }
    if (outline > 0) PaintLetters(painter, corner, faded(m_style.outlineColour), outline, true);
    PaintLetters(painter, corner, colour, 0, false);
}

void TextLayout::PaintLetters(const Painter& painter, Vec2 corner, Colour colour, float outline, bool ink) const {
    Atlas& atlas = Atlas::Current();
    const float pixelScale = painter.PixelScale();
    // Stops at the last baseline and leaves the descenders out. With a height of 28 in a box 100
    // high and an alignment of 0.5, the top lies 28 + 36 = 64 above the corner and the last
    // baseline 36 above it.
    const float height = m_lines.back().baseline * m_shrink;
    const float top = corner.y + height + (m_box.y - height) * m_style.alignment.y;

    for (const Line& line : m_lines) {
        Vec2 pen{corner.x + (m_box.x - line.width * m_shrink) * m_style.alignment.x,
                 painter.SnapY(top - line.baseline * m_shrink)};
        for (std::size_t i = line.first; i < line.end; ++i) {
            const auto& [character, glyph] = m_letters[i];
            const float size = character.size * m_shrink;
            // The glyph is fetched at its size in screen pixels, and unit turns those pixels back
            // into UI units. Beyond LargestGlyph it is stretched: a size of 40 at a scale of 10
            // asks for 400, gets 320, and has a unit of 0.125.
            const int pixels = std::clamp(RoundToInt(size * pixelScale), 1, LargestGlyph);
            const float unit = size / static_cast<float>(pixels);
            const auto& [region, area] = atlas.Get(glyph, pixels, outline / unit);
            const Colour shade =
                character.colour && !ink ? character.colour->WithAlpha(character.colour->a * colour.a) : colour;
            painter.Fill({pen.x + area.x * unit, pen.y + area.y * unit, area.width * unit, area.height * unit}, region,
                         shade);
            pen.x += glyph.advance * size;
        }
    }
}

}  // namespace Engine
