/*
 * Hides a star that the loaded score already marks as taken, and reports a new pick-up to the
 * score before the base class handles the collecting.
 */
#include "gameplay/props/star.h"

#include "engine/content/declaration.h"

namespace VORDANE::Trellwick {

void Star::Declare(Declaration<Star>& type)
{
    type.Base<Collectable>();
    type.Setting("index", &Star::index);
    type.Call("Disable", &Star::Disable);
}
REGISTER_TYPE(Star);

void Star::OnCreate()
{
    Collectable::OnCreate();
    if (!m_score())
        return;

    m_score()->OnScoreLoaded.AddListener(*this, [this] {
        const std::vector<bool> stars = m_score()->stars();
        // With three flags loaded, an index of -1 or 3 fails the range test and the star stays.
        if (index >= 0 && index < std::ssize(stars) && stars[index])
            Disable();
    });
}

void Star::Collect(Player& player)
{
    if (m_vanished || m_ghosting)
        return;
    if (m_score())
        m_score()->CollectStar(index);
    Collectable::Collect(player);
}

} // namespace VORDANE::Trellwick
