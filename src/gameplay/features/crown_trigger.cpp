#include "gameplay/features/crown_trigger.h"

#include "engine/content/declaration.h"
#include "engine/physics/collider.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"

namespace {

void Whiten(const Ref<SceneObject>& picture)
{
    picture->GetComponent<Image>()->color = k_white;
}

} // namespace

void CrownTrigger::Declare(Declaration<CrownTrigger>& type)
{
    type.Setting("Crown1", &CrownTrigger::Crown1).Required();
    type.Setting("Crown2", &CrownTrigger::Crown2).Required();
    type.Setting("Crown3", &CrownTrigger::Crown3).Required();
    type.Setting("Pic_Crown1", &CrownTrigger::Pic_Crown1).Required();
    type.Setting("Pic_Crown2", &CrownTrigger::Pic_Crown2).Required();
    type.Setting("Pic_Crown3", &CrownTrigger::Pic_Crown3).Required();
    type.Setting("CrownTiv", &CrownTrigger::CrownTiv).Tooltip("1, 2 or 3.");
    type.Property("Crown", &CrownTrigger::Crown);
}
REGISTER_TYPE(CrownTrigger);

void CrownTrigger::ShowNext(int taken) const
{
    Crown1->active(false);
    Crown2->active(taken == 1);
    Crown3->active(taken == 2);
}

void CrownTrigger::OnTriggerEnter(Collider& other)
{
    if (!other.CompareTag("Player") || CrownTiv < 1 || CrownTiv > 3)
        return;

    // The number of this crown, even when a later one was taken before.
    Crown = CrownTiv;
    Service<Preferences>().SetInt(k_progressKey, Crown);
    ShowNext(Crown);
    Whiten(CrownTiv == 1 ? Pic_Crown1 : CrownTiv == 2 ? Pic_Crown2 : Pic_Crown3);
}

// Each crown replays its own taking once the stored progress has reached it. Crowns that wake up one after another
// come to the stored state in turn.
void CrownTrigger::OnFirstFrame()
{
    Crown = Service<Preferences>().GetInt(k_progressKey);
    if (Crown == 0)
        return;
    if (CrownTiv == 1) {
        ShowNext(1);
        Whiten(Pic_Crown1);
    }
    if (Crown < 2)
        return;
    if (CrownTiv == 2) {
        ShowNext(2);
        Whiten(Pic_Crown1);
        Whiten(Pic_Crown2);
    }
    if (Crown >= 3 && CrownTiv == 3) {
        ShowNext(3);
        for (const Ref<SceneObject>& picture : {Pic_Crown1, Pic_Crown2, Pic_Crown3})
            Whiten(picture);
    }
}
