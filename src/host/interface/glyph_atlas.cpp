/*
 * Renders glyphs on first request and packs them into one texture, left to right on shelves that
 * stack along y. BeginFrame belongs before a frame's first Find, since clearing moves glyphs whose
 * coordinates were already handed out.
 */
#include "host/interface/glyph_atlas.h"

#include "host/gl/draw.h"

namespace host {
namespace {

constexpr int k_size = 2048; ///< Pixels on each side.
/// Keeps a glyph's neighbours out of its filtered edge.
constexpr int k_gap = 1;

} // namespace

GlyphAtlas::GlyphAtlas(Typeface& typeface) : m_typeface(typeface)
{
    Clear();
    gl::SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
}

void GlyphAtlas::BeginFrame()
{
    // Starts afresh once the shelves pass 1792 of 2048 rows, leaving the rest for new glyphs in
    // this frame.
    if (m_free.y + m_shelfHeight > k_size * 7 / 8)
        Clear();
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(const GlyphRequest& request)
{
    const auto [entry, isNew] = m_glyphs.try_emplace(request);
    // An empty result is kept too, so a glyph that did not fit is not rendered again until the
    // next Clear.
    if (isNew)
        entry->second = Store(m_typeface.Render(request));
    return entry->second;
}

void GlyphAtlas::Clear()
{
    const std::vector<std::uint8_t> blank(k_size * k_size);
    gl::BindTexture(0, m_texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, k_size, k_size, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
    m_glyphs.clear();
    m_free = {k_gap, k_gap};
    m_shelfHeight = 0;
}

GlyphAtlas::Glyph GlyphAtlas::Store(const GlyphImage& image)
{
    if (m_free.x + image.width + k_gap > k_size) {
        m_free = {k_gap, m_free.y + m_shelfHeight + k_gap};
        m_shelfHeight = 0;
    }
    m_shelfHeight = std::max(m_shelfHeight, image.height);
    if (image.coverage.empty() || m_free.x + image.width > k_size || m_free.y + image.height > k_size)
        return {};

    const glm::ivec2 at = m_free;
    m_free.x += image.width + k_gap;
    gl::BindTexture(0, m_texture);
    // Rows are tightly packed; the default alignment of 4 would skew widths that are not multiples
    // of it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, image.width, image.height, GL_RED, GL_UNSIGNED_BYTE,
                    image.coverage.data());
    // The texture's y runs from the image's last row to its first, matching a rectangle given
    // bottom to top.
    return {{image.left, image.top - image.height, image.left + image.width, image.top},
            engine::Vec4(at.x, at.y + image.height, at.x + image.width, at.y) / static_cast<float>(k_size)};
}

} // namespace host
