/*
 * Declares the mesh as a setting, on top of those that Renderer declares.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/content/declaration.h"

namespace engine {

void MeshRenderer::Declare(Declaration<MeshRenderer>& type)
{
    type.Base<Renderer>();
    type.Setting("mesh", &MeshRenderer::mesh);
}
REGISTER_TYPE(MeshRenderer);

} // namespace engine
