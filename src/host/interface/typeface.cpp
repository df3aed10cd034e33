#include "host/interface/typeface.h"

#include "host/no_display.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <span>

namespace host {
namespace {

namespace fs = std::filesystem;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

/// Advances come in whole pixels, so they are measured at a size where that does not matter.
constexpr int k_measuringSize = 1024;

/// Each distribution sorts its fonts into folders of its own, so the file is searched for by name.
Font Open(std::initializer_list<std::string_view> fileNames)
{
    std::error_code error;
    for (fs::recursive_directory_iterator entry("/usr/share/fonts", error), end; entry != end; entry.increment(error)) {
        if (std::ranges::count(fileNames, entry->path().filename().native()) == 0)
            continue;
        if (Font font{TTF_OpenFont(entry->path().c_str(), k_measuringSize), TTF_CloseFont}) {
            TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
            return font;
        }
    }
    return {nullptr, TTF_CloseFont};
}

/// Smears the image to the right and down. The symbols are hairlines with no bold face, and would vanish beside bold
/// letters.
void Embolden(GlyphImage& image, int pixels)
{
    const int width = image.width + pixels;
    std::vector<std::uint8_t> smeared(width * (image.height + pixels));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t ink = image.coverage[y * image.width + x];
            for (int down = 0; ink > 0 && down <= pixels; ++down) {
                for (std::uint8_t& pixel : std::span(smeared).subspan((y + down) * width + x, pixels + 1))
                    pixel = std::max(pixel, ink);
            }
        }
    }
    image = {width, image.height + pixels, image.left, image.top, std::move(smeared)};
}

struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

} // namespace

struct Typeface::Fonts {
    Library library;
    Font regular = Open({"DejaVuSans.ttf"});
    Font bold = Open({"DejaVuSans-Bold.ttf"});
    Font symbols = Open({"Symbola_hint.ttf", "Symbola.ttf"});

    /// The first font that has the character, made ready for it.
    TTF_Font* For(const GlyphRequest& request)
    {
        TTF_Font* chosen = regular.get();
        for (TTF_Font* font : {request.bold ? bold.get() : nullptr, regular.get(), symbols.get()}) {
            if (font && TTF_GlyphIsProvided32(font, request.code)) {
                chosen = font;
                break;
            }
        }
        TTF_SetFontOutline(chosen, 0);
        TTF_SetFontSize(chosen, request.size);
        return chosen;
    }
};

Typeface::Typeface() : m_fonts(std::make_unique<Fonts>())
{
    if (!m_fonts->regular)
        throw NoDisplay("the font DejaVu Sans is not installed under /usr/share/fonts");
}

Typeface::~Typeface() = default;

float Typeface::Advance(char32_t code, bool bold)
{
    const auto [entry, isNew] = m_advances[bold].try_emplace(code);
    if (isNew) {
        int advance = 0;
        TTF_Font* font = m_fonts->For({.code = code, .size = k_measuringSize, .bold = bold});
        TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / k_measuringSize;
    }
    return entry->second;
}

GlyphImage Typeface::Render(const GlyphRequest& request)
{
    TTF_Font* font = m_fonts->For(request);
    int minX = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(font, request.code, &minX, nullptr, nullptr, &maxY, nullptr);
    // The surface is a whole line high, and grows where the glyph overhangs the pen or the top of the line.
    GlyphImage image{.left = std::min(minX, 0) - request.swell,
                     .top = std::max(maxY, TTF_FontAscent(font)) + request.swell};

    TTF_SetFontOutline(font, request.swell);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        TTF_RenderGlyph32_Shaded(font, request.code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface};
    if (!surface)
        return {};

    image.width = surface->w;
    image.height = surface->h;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        image.coverage.insert(image.coverage.end(), row, row + surface->w);
    }
    if (font == m_fonts->symbols.get() && request.bold)
        Embolden(image, std::max(request.size / 32, 1));
    return image;
}

} // namespace host
