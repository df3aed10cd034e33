#pragma once

#include "gameplay/core/singleton.h"
#include "gameplay/entity/platform.h"
#include "gameplay/player/player.h"
#include "gameplay/player/player_camera.h"

namespace VORDANE::Trellwick {

/// Steps the platforms and then the entities that the level began with, so that a rider always sees where its
/// platform is in this frame. Entities that come later step themselves.
class Level : public Singleton<Level> {
public:
    static void Declare(Declaration<Level>& type);

    bool isFinished = false;

    // Empty when the scene has none.
    Ref<Player> player() const;
    Ref<PlayerCamera> camera() const;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    mutable Ref<Player> m_player;
    mutable Ref<PlayerCamera> m_camera;
    std::vector<Ref<Entity<>>> m_entities;
    std::vector<Ref<Platform>> m_platforms;
};

} // namespace VORDANE::Trellwick
