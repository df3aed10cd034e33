#pragma once

#include "engine/graphics/texture.h"
#include "host/gl/handle.h"

#include <unordered_map>

namespace host {

/// Mipmapped and repeating. Leaves it bound to unit 0.
gl::Texture UploadTexture(const engine::Pixels& pixels);

/// The texture assets that have been drawn, painted and on the graphics card. Their colours are multiplied by alpha.
class TextureCache {
public:
    /// May change what is bound to unit 0.
    GLuint Get(const engine::Texture& texture);

    /// Frees those whose asset is gone. Call it between frames.
    void Prune();

private:
    struct Entry {
        engine::Ref<const engine::Texture> source;
        gl::Texture texture;
    };

    std::unordered_map<const engine::Texture*, Entry> m_entries;
};

} // namespace host
