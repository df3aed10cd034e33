/*
 * Gives a splash its sound on its first frame by handing the source a random clip and playing it.
 */
#include "gameplay/boat/water_splash_script.h"

#include "engine/content/declaration.h"

namespace Brimvolt {

void WaterSplashScript::Declare(Declaration<WaterSplashScript>& type)
{
    type.Setting("audioClip_Splashes", &WaterSplashScript::audioClip_Splashes).Required();
    type.Setting("audioSource", &WaterSplashScript::audioSource).Required();
}
REGISTER_TYPE(WaterSplashScript);

void WaterSplashScript::OnFirstFrame()
{
    // The list has to hold a clip, as the index is not checked.
    audioSource->clip = audioClip_Splashes[RandomRange(0, static_cast<int>(audioClip_Splashes.size()))];
    audioSource->Play();
}

} // namespace Brimvolt
