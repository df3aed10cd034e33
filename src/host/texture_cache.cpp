/*
 * Paints a texture asset the first time it is asked for, uploads it and keeps the result under the
 * asset's address until Prune finds the asset gone.
 */
#include "host/texture_cache.h"

#include "host/gl/draw.h"

namespace host {

gl::Texture UploadTexture(const engine::Pixels& pixels)
{
    gl::Texture texture;
    gl::BindTexture(0, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    gl::SetSampling(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, GL_REPEAT);
    return texture;
}

GLuint TextureCache::Get(const engine::Texture& texture)
{
    auto found = m_entries.find(&texture);
    // An address can be used again by a later asset, so an entry whose source has gone is painted
    // afresh and overwritten.
    if (found == m_entries.end() || !found->second.source) {
        Entry entry{texture, UploadTexture(engine::PaintTexture(texture.size, texture.layers))};
        found = m_entries.insert_or_assign(&texture, std::move(entry)).first;
    }
    return found->second.texture;
}

void TextureCache::Prune()
{
    std::erase_if(m_entries, [](const auto& entry) { return !entry.second.source; });
}

} // namespace host
