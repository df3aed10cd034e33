/*
 * Decodes the text, cuts it into lines and places their letters downwards from y = 0, then moves
 * all of them up together, since vertical alignment needs the total height. The lines are views
 * into m_codes, which must not change until the last is placed.
 */
#include "host/interface/text_layout.h"

#include <bit>

namespace host {
namespace {

using engine::TextStyle;
using engine::Vec2;

// As shares of the font size. The baseline lies where it centres capital letters in their line.
constexpr float k_lineHeight = 1.25f;
constexpr float k_capitalHeight = 0.73f;
// 0.99 of the font size below the line's top, which leaves 0.26 above the capitals and 0.26 below
// the baseline.
constexpr float k_baselineDepth = (k_lineHeight + k_capitalHeight) / 2;

constexpr char32_t k_replacement = 0xFFFD;

/// Takes one character off the front of `utf8`; a broken sequence gives the replacement character.
char32_t TakeCode(std::string_view& utf8)
{
    const auto lead = static_cast<unsigned char>(utf8.front());
    // The leading ones of the first byte give the sequence's length: 0xC3 has two. The mask then
    // keeps 3, and a following 0xA9 makes 3 << 6 | 0x29 = 0xE9.
    const int length = std::countl_one(lead);
    utf8.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return k_replacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence is not consumed, so it starts the next character.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80)
            return k_replacement;
        code = code << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    return code;
}

} // namespace

std::span<const TextLayout::Letter> TextLayout::Arrange(std::string_view utf8, const TextStyle& style, Vec2 size)
{
    m_codes.clear();
    while (!utf8.empty())
        m_codes.push_back(TakeCode(utf8));

    m_letters.clear();
    float height = 0;
    for (std::u32string_view rest = m_codes; !rest.empty(); height += k_lineHeight * style.fontSize)
        Place(TakeLine(rest, style, size.x), style, size.x, -height - k_baselineDepth * style.fontSize);

    // An offset of 0 centres the block on the rectangle; 0.5 would put its top at size.y / 2.
    const float top = OffsetOf(style.align).y * (size.y - height) + height / 2;
    for (Letter& letter : m_letters)
        letter.pen.y += top;
    return m_letters;
}

std::u32string_view TextLayout::TakeLine(std::u32string_view& rest, const TextStyle& style, float width)
{
    std::size_t end = 0;
    for (float used = 0; end < rest.size() && rest[end] != U'\n'; ++end) {
        used += Advance(rest[end], style);
        // With `end > 0` a line takes at least one character however narrow the width, so
        // Arrange's loop always ends.
        if (style.wrap && used > width && end > 0) {
            // A word longer than the whole line is broken where it reaches the edge.
            end = std::min(end, rest.rfind(U' ', end));
            break;
        }
    }
    const std::u32string_view line = rest.substr(0, end);
    rest.remove_prefix(end);
    // Just one separator is dropped, so two newlines in a row leave an empty line.
    if (rest.starts_with(U' ') || rest.starts_with(U'\n'))
        rest.remove_prefix(1);
    return line;
}

void TextLayout::Place(std::u32string_view line, const TextStyle& style, float width, float baseline)
{
    float length = 0;
    for (const char32_t code : line)
        length += Advance(code, style);

    // For a width of 100 and a length of 40, an offset of 0 starts at -20 and one of -0.5 at -50.
    float x = OffsetOf(style.align).x * (width - length) - length / 2;
    for (const char32_t code : line) {
        if (code > U' ')
            m_letters.push_back({code, {x, baseline}});
        x += Advance(code, style);
    }
}

float TextLayout::Advance(char32_t code, const TextStyle& style)
{
    return m_typeface.Advance(std::max(code, U' '), style.bold) * style.fontSize;
}

} // namespace host
