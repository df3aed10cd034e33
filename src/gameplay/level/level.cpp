/*
 * Finds the player and the camera on demand, and drives the per-frame step of platforms and
 * entities from two lists gathered on the first frame.
 */
#include "gameplay/level/level.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void Level::Declare(Declaration<Level>& type)
{
    type.Property("player", &Level::player);
    type.Property("camera", &Level::camera);
    type.Property("isFinished", &Level::isFinished);
}
REGISTER_TYPE(Level);

Ref<Player> Level::player() const
{
    // A failed search is not remembered, so a player that appears later is still found by a later
    // call.
    if (!m_player)
        m_player = FindComponent<Player>();
    return m_player;
}

Ref<PlayerCamera> Level::camera() const
{
    if (!m_camera)
        m_camera = FindComponent<PlayerCamera>();
    return m_camera;
}

void Level::OnFirstFrame()
{
    m_entities = FindComponents<Entity<>>();
    m_platforms = FindComponents<Platform>();
    // Leaves the stepping of these entities to OnFrame.
    for (Entity<>* entity : m_entities)
        entity->manualUpdate = true;
}

void Level::OnFrame()
{
    // The lists are not gathered again, so a reference may have become empty since the first
    // frame. All platforms move before the first entity does.
    for (Platform* platform : m_platforms)
        if (platform)
            platform->PlatformUpdate();
    for (Entity<>* entity : m_entities)
        if (entity)
            entity->EntityUpdate();
}

} // namespace VORDANE::Trellwick
