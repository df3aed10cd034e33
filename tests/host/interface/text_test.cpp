/*
 * Checks how TextLayout breaks and decodes text, and that Typeface has real glyphs for symbols,
 * without a window or a world.
 */
#include "host/interface/text_layout.h"

#include <gmock/gmock.h>

namespace host {
namespace {

using namespace engine;
using testing::ElementsAre;

/// The letters of each line, without the spaces.
std::vector<std::u32string> LinesOf(std::string_view text, float width)
{
    Typeface typeface;
    TextLayout layout(typeface);
    std::vector<std::u32string> lines;
    std::optional<float> baseline;
    for (const TextLayout::Letter& letter : layout.Arrange(text, {.fontSize = 20, .wrap = true}, {width, 100})) {
        // The baseline starts empty, which differs from any number, so the first letter opens a
        // line before back() is used. A blank line has no letters and leaves no entry.
        if (std::exchange(baseline, letter.pen.y) != letter.pen.y)
            lines.emplace_back();
        lines.back() += letter.code;
    }
    return lines;
}

TEST(TextLayout, BreaksBetweenWordsAndInsideOneOnlyWhenItMust)
{
    // At this size a digit is 12.7 wide and a space 6.4.
    EXPECT_THAT(LinesOf("12 34 567\n8", 70), ElementsAre(U"1234", U"567", U"8"));
    // Five digits take 63.5 and a sixth would make 76.2, over 70.
    EXPECT_THAT(LinesOf("1234567", 70), ElementsAre(U"12345", U"67"));
    // Even with no room a line takes one character.
    EXPECT_THAT(LinesOf("12", 0), ElementsAre(U"1", U"2"));
}

TEST(TextLayout, ACharacterThatIsCutShortCostsNoOther)
{
    // The two bytes begin a four-byte character. They become a single U+FFFD, and the "!" after
    // them survives.
    EXPECT_THAT(LinesOf("é🎉\xF0\x9F!", 500), ElementsAre(U"é🎉\uFFFD!"));
}

TEST(Typeface, SymbolsThatTheMainFontLacksHaveGlyphsOfTheirOwn)
{
    Typeface typeface;
    const auto imageOf = [&](char32_t code) { return typeface.Render({.code = code, .size = 32}).coverage; };
    const char32_t inNoFont = 0x10FFFD;
    for (const char32_t symbol : {U'🎉', U'❌'}) {
        // Some pixel is more than half covered, so the glyph is not blank; the next check rules
        // out the picture for a missing glyph.
        EXPECT_THAT(imageOf(symbol), testing::Contains(testing::Gt(128)));
        EXPECT_NE(imageOf(symbol), imageOf(inNoFont));
    }
}

} // namespace
} // namespace host
