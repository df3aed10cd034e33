/*
 * Settles which weather is in force and declares its settings for content. Current starts from the
 * defaults and returns a copy, so a caller sees later changes only by asking again.
 */
#include "engine/graphics/environment.h"

#include "engine/content/declaration.h"

namespace engine {

Weather Environment::Current()
{
    Weather weather;
    for (const Ref<Environment>& environment : FindComponents<Environment>())
        if (environment->enabled())
            weather = *environment;
    return weather;
}

void Environment::Declare(Declaration<Environment>& type)
{
    type.Heading("Light");
    type.Setting("sunElevation", &Environment::sunElevation).Tooltip("Degrees above the horizon.");
    type.Setting("sunHeading", &Environment::sunHeading).Tooltip("Degrees from forward towards right.");
    type.Setting("sunColor", &Environment::sunColor);
    type.Setting("skyLight", &Environment::skyLight).Tooltip("What shaded surfaces get from above.");
    type.Setting("groundLight", &Environment::groundLight).Tooltip("What they get from below.");
    type.Setting("shadowDistance", &Environment::shadowDistance).Range(1).Tooltip("Further is blurrier.");
    type.Heading("Sky");
    type.Setting("skyColor", &Environment::skyColor);
    type.Setting("horizonColor", &Environment::horizonColor).Tooltip("Also the colour of the fog.");
    type.Setting("groundColor", &Environment::groundColor).Tooltip("The sky below the horizon.");
    type.Setting("clouds", &Environment::clouds).Range(0, 1);
    // Takes any number, even a negative one, whereas fogEnd is refused below 0.
    type.Setting("fogStart", &Environment::fogStart);
    type.Setting("fogEnd", &Environment::fogEnd).Range(0);
}
REGISTER_TYPE(Environment);

} // namespace engine
