#include "engine/math/scalar.h"

namespace engine {

float SmoothDamp(float current, float target, float& rate, float smoothTime, float deltaTime)
{
    // The exact solution of x'' = -2wx' - w²x, so that the result does not depend on the frame rate.
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-omega * deltaTime);
    const float offset = current - target;
    const float drift = (rate + omega * offset) * deltaTime;
    const float nextOffset = (offset + drift) * decay;

    if (offset * nextOffset < 0) {
        rate = 0;
        return target;
    }
    rate = (rate - omega * drift) * decay;
    return target + nextOffset;
}

} // namespace engine
