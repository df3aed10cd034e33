#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

/// Light, sky and fog. The defaults are a bright day, which is what a scene without an Environment gets.
struct Weather {
    float sunElevation = 58; ///< Degrees above the horizon.
    float sunHeading = 145;  ///< Degrees from forward towards right.
    Color sunColor{0.79f, 0.74f, 0.6f};
    Color skyLight{0.68f, 0.73f, 0.84f};   ///< What shaded surfaces get from above,
    Color groundLight{0.7f, 0.66f, 0.66f}; ///< and from below.
    float shadowDistance = 60;             ///< Further is blurrier.

    Color skyColor{0.24f, 0.56f, 0.95f};
    Color horizonColor{0.78f, 0.91f, 0.99f}; ///< Also the fog's.
    Color groundColor{0.42f, 0.68f, 0.93f};  ///< The sky below the horizon.
    float clouds = 0.5f;                     ///< From none at 0 to overcast at 1.

    float fogStart = 50;
    float fogEnd = 420;
};

/// Sets the scene's weather. Of several enabled ones, the newest counts.
class Environment : public Component, public Weather {
public:
    static void Declare(Declaration<Environment>& type);

    static Weather Current();
};

} // namespace engine
