#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace host {

/// One character at one size. Lengths are in pixels.
struct GlyphRequest {
    char32_t code = 0;
    int size = 0;
    int swell = 0;
    bool bold = false;

    friend auto operator<=>(const GlyphRequest&, const GlyphRequest&) = default;
};

struct GlyphImage {
    int width = 0;
    int height = 0;
    /// From the pen, which is on the baseline, to the image's top-left corner; y up.
    int left = 0;
    int top = 0;
    /// Rows from the top.
    std::vector<std::uint8_t> coverage;
};

/// The interface's letters: DejaVu Sans, and Symbola for what that lacks.
class Typeface {
public:
    /// Throws NoDisplay when DejaVu Sans is not installed.
    Typeface();
    ~Typeface();

    /// How far a character moves the pen, as a share of the font size. It is the same at every size, so that a text
    /// breaks at the same words in every window and all through a zoom.
    float Advance(char32_t code, bool bold);

    GlyphImage Render(const GlyphRequest& request);

private:
    struct Fonts;

    std::unique_ptr<Fonts> m_fonts;
    std::unordered_map<char32_t, float> m_advances[2];
};

} // namespace host
