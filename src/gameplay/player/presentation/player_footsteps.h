#pragma once

#include "engine/audio/audio_source.h"
#include "gameplay/player/player.h"

#include <map>

namespace VORDANE::Trellwick {

/// Steps and landings that sound like the ground they fall on.
class PlayerFootsteps : public Component {
public:
    static void Declare(Declaration<PlayerFootsteps>& type);

    using Clips = std::vector<Ref<AudioClip>>;

    struct Surface {
        static void Declare(Declaration<Surface>& type);

        std::string tag;
        Clips footsteps;
        Clips landings;
    };

    std::vector<Surface> surfaces; ///< Of two with one tag, the first counts.
    Clips defaultFootsteps;
    Clips defaultLandings;
    float stepOffset = 1.25f; ///< The length of a stride.
    float footstepVolume = 0.5f;

protected:
    using ClipsByTag = std::map<std::string, Clips>;

    void OnFirstFrame() override;
    void OnFrame() override;

    virtual void PlayRandomClip(const Clips& clips);
    virtual void Landing();

    Vec3 m_lastLateralPosition; ///< Where the last step fell.
    ClipsByTag m_footsteps;
    ClipsByTag m_landings;
    Ref<Player> m_player;
    Ref<AudioSource> m_audio;

private:
    const Clips& ForGround(const ClipsByTag& table, const Clips& otherwise) const;
};

} // namespace VORDANE::Trellwick
