#pragma once

#include "engine/ui/draw_list.h"
#include "host/interface/glyph_atlas.h"
#include "host/interface/quad_batch.h"
#include "host/interface/text_layout.h"
#include "host/texture_cache.h"

namespace host {

/// Draws the current world's canvases over whatever is in the window. Scenery does not hide a world canvas: it is
/// there to be read.
class InterfacePainter {
public:
    explicit InterfacePainter(TextureCache& textures) : m_textures(textures) {}

    void Draw(glm::ivec2 windowSize, gl::DrawCounts& counts);

private:
    void DrawSheet(const engine::DrawList::Sheet& sheet, const engine::Mat4& toClip, gl::DrawCounts& counts);
    void Paint(const engine::Box& box, const engine::Region& clip);
    void PaintSprite(const Quad& whole, const engine::Texture& sprite);
    void Paint(const engine::Label& label, const engine::Region& clip);

    TextureCache& m_textures;
    Typeface m_typeface;
    TextLayout m_textLayout{m_typeface};
    GlyphAtlas m_glyphs{m_typeface};
    QuadBatch m_batch;
    engine::DrawList m_list;

    /// Set while a world canvas is painted: about how many pixels one of its units covers.
    std::optional<float> m_worldScale;
};

} // namespace host
