#pragma once

#include "engine/math/vector.h"
#include "host/gl/handle.h"
#include "host/interface/typeface.h"

#include <map>

namespace host {

/// One texture that holds every glyph in use, each rendered at the size that it is shown at.
class GlyphAtlas {
public:
    /// Corners are given as left, bottom, right, top.
    struct Glyph {
        /// In pixels from the pen.
        engine::Vec4 corners;
        engine::Vec4 uv;
    };

    explicit GlyphAtlas(Typeface& typeface);

    /// Starts afresh when room is running out: resizing the window leaves behind sizes that nothing uses any more.
    void BeginFrame();

    /// A glyph for which there is no room is empty until the next frame.
    const Glyph& Find(const GlyphRequest& request);

    GLuint texture() const { return m_texture; }

private:
    void Clear();
    Glyph Store(const GlyphImage& image);

    Typeface& m_typeface;
    gl::Texture m_texture;
    std::map<GlyphRequest, Glyph> m_glyphs;

    // Glyphs are put side by side on shelves, each as high as its tallest.
    glm::ivec2 m_free;
    int m_shelfHeight = 0;
};

} // namespace host
