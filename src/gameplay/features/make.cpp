/*
 * Sets the material's render queue again on each frame, so a value set elsewhere lasts until the
 * next.
 */
#include "gameplay/features/make.h"

#include "engine/content/declaration.h"
#include "engine/graphics/renderer.h"

void Make::Declare(Declaration<Make>& type)
{
    type.Requires<Renderer>();
}
REGISTER_TYPE(Make);

void Make::OnFrame()
{
    GetComponent<Renderer>()->material().renderQueue = k_renderQueue;
}
