/*
 * Lists a shape's settings by name, together with those of Renderer, and registers the type.
 * Sides, taper and bevel have a lower limit of 0; size and center are declared without limits.
 */
#include "engine/graphics/shape_renderer.h"

#include "engine/content/declaration.h"

namespace engine {

void ShapeRenderer::Declare(Declaration<ShapeRenderer>& type)
{
    type.Base<Renderer>();
    type.Setting("shape", &ShapeRenderer::shape);
    type.Setting("size", &ShapeRenderer::size);
    type.Setting("center", &ShapeRenderer::center);
    type.Setting("sides", &ShapeRenderer::sides).Range(0, 64).Tooltip("Flat faces round a round shape. 0 is smooth.");
    type.Setting("taper", &ShapeRenderer::taper).Range(0).Tooltip("A cylinder's top width over its bottom width.");
    type.Setting("bevel", &ShapeRenderer::bevel).Range(0);
}
REGISTER_TYPE(ShapeRenderer);

} // namespace engine
