#pragma once

#include "engine/ui/draw_list.h"
#include "host/interface/typeface.h"

namespace host {

/// Breaks text into lines and aligns them in a rectangle.
class TextLayout {
public:
    struct Letter {
        char32_t code;
        /// On the baseline, from the centre of the rectangle.
        engine::Vec2 pen;
    };

    explicit TextLayout(Typeface& typeface) : m_typeface(typeface) {}

    /// Spaces are left out of the result, which lasts until the next call. Text that does not fit overflows.
    std::span<const Letter> Arrange(std::string_view utf8, const engine::TextStyle& style, engine::Vec2 size);

private:
    std::u32string_view TakeLine(std::u32string_view& rest, const engine::TextStyle& style, float width);
    void Place(std::u32string_view line, const engine::TextStyle& style, float width, float baseline);
    float Advance(char32_t code, const engine::TextStyle& style);

    Typeface& m_typeface;
    std::u32string m_codes;
    std::vector<Letter> m_letters;
};

} // namespace host
