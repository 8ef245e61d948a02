/*
 * Checks the path of a text from its markup to its lines: parsing into styled characters, the
 * choice of font face, line breaks and shrinking to fit. Expected widths are derived from measured
 * text where possible, so most cases do not depend on the exact metrics of the font.
 */
#include "UiTest.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

using namespace Engine;

namespace {

using TextTest = UiTest;

// The default box is far larger than the short texts used here, so it neither wraps nor cuts them.
TextLayout LaidOut(std::string_view text, const TextStyle& style = {}, Vec2 box = {1000, 1000}) {
    TextLayout layout;
    layout.Set(text, style, box);
    return layout;
}

TEST_F(TextTest, TagsNestAndAnythingElseIsShown) {
    const Colour gold = Rgb(0xFFD700);
    // Bold shows as the emphasis colour. Inside it "c" turns red at 128 of 255 alpha and half of
    // 40 in size; closing the tags brings back gold and 40 for "d". The last size tag is never
    // closed and still applies.
    const auto parsed = ParseRichText("a<b>b<color=#ff000080><size=50%>c</size></color>d</b><size=60>e",
                                      {.size = 40, .emphasis = gold});
    ASSERT_EQ(parsed.size(), 5U);
    const std::optional<Colour> colours[] = {{}, gold, Rgb(0xFF0000).WithAlpha(128.0F / 255), gold, {}};
    const float sizes[] = {40, 40, 20, 40, 60};
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        EXPECT_EQ(parsed[i].colour, colours[i]) << i;
        EXPECT_EQ(parsed[i].size, sizes[i]) << i;
    }

    // Unknown, malformed and unfinished tags stay visible, whereas a stray closing tag and a
    // carriage return vanish. A broken UTF-8 sequence becomes one replacement character and does
    // not swallow the "z" after it.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"1 < 2 <i>", U"1 < 2 <i>"}, {"<color=#12>x", U"<color=#12>x"},   {"</b>x<b", U"x<b"},
        {"加1k\r\n", U"加1k\n"},     {"\xE5\x8Az\x80", U"\uFFFDz\uFFFD"},
    };
    for (const auto& [text, expected] : cases) {
        std::u32string shown;
        for (const StyledCharacter& character : ParseRichText(text, {})) shown += character.code;
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(TextTest, ChineseComesFromTheFallbackFace) {
    EXPECT_FALSE(Font::Current().Find(U'A').fallback);
    const Font::Glyph glyph = Font::Current().Find(U'金');
    EXPECT_TRUE(glyph.fallback);
    // Glyph 0 is what a font shows for a missing character.
    EXPECT_NE(glyph.index, 0U);
}

TEST_F(TextTest, LinesBreakAtBlanksAndBetweenChineseCharacters) {
    const float twoWords = LaidOut("word word").Size().x;
    struct Case {
        std::string_view text;
        float width;
        int lines;
        bool overflows;
    };
    // One unit less than two words forces one word per line. The full stop "。" may not begin a
    // line, so it takes "二" down with it and three lines result instead of two.
    for (const Case& test :
         {Case{"word word word word", twoWords, 2, false}, Case{"word word word word", twoWords - 1, 4, false},
          Case{"word\n\nword", twoWords, 3, false}, Case{"unbreakablewords", twoWords, 1, true},
          Case{"一二三四五", 85, 3, false}, Case{"一二。三", 85, 3, false}, Case{"", 0, 0, false}}) {
        const TextLayout layout = LaidOut(test.text, {.wrap = true}, {test.width, 1000});
        EXPECT_EQ(layout.LineCount(), test.lines) << test.text;
        EXPECT_EQ(layout.Overflows(), test.overflows) << test.text;
    }
}

TEST_F(TextTest, ItShrinksToFitButNoFurtherThanAllowed) {
    auto& text = screen.AddChild("Label").Add<Text>();
    text.SetText("A rather long name");
    const float natural = text.TextSize().x;
    text.Rectangle().SetSize({natural * 0.6F, 60});
    EXPECT_TRUE(text.Overflows());

    // Half the full size of 40 is allowed, and 0.6 is enough to fit. The width above 0.55 shows
    // that it shrinks no more than it must. A minimum of 30 stops at 0.75, which is still too
    // wide.
    text.style.minSize = 20;
    EXPECT_FALSE(text.Overflows());
    EXPECT_GT(text.TextSize().x, natural * 0.55F);

    text.style.minSize = 30;
    EXPECT_TRUE(text.Overflows());
    EXPECT_FLOAT_EQ(text.TextSize().x, natural * 0.75F);

    // The rectangle now adapts to the text, so the text returns to its full natural width.
    text.fitWidth = true;
    text.SetText("A rather long name");
    EXPECT_FLOAT_EQ(text.Rectangle().Width(), natural);
}

}  // namespace
