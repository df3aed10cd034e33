#pragma once

#include <algorithm>
#include <array>

namespace host {

/// How finely the scene is drawn. The interface is always drawn at the window's own size.
struct Quality {
    int samples = 4; ///< For each pixel, to smooth edges; 0 for none.
    float scale = 1; ///< The picture's width over the window's.

    bool operator==(const Quality&) const = default;
};

/// Trades looks for speed on a machine that cannot keep up, such as one that draws in software.
class QualityGovernor {
public:
    Quality quality() const { return k_steps[m_step].quality; }

    /// Takes note of how long a frame took to draw. A hitch now and then changes nothing.
    void Record(float seconds)
    {
        if (seconds > k_steps[m_step].tooSlow)
            m_strain += std::min(seconds, 0.1f);
        else
            m_strain = std::max(m_strain - seconds, 0.0f);

        if (m_strain > k_patience && m_step + 1 < k_steps.size()) {
            ++m_step;
            m_strain = 0;
        }
    }

private:
    struct Step {
        Quality quality;
        float tooSlow; ///< Seconds.
    };
    static constexpr std::array<Step, 4> k_steps{
        {{{4, 1}, 1 / 40.0f}, {{0, 1}, 1 / 28.0f}, {{0, 0.75f}, 1 / 20.0f}, {{0, 0.5f}, 0}}};
    static constexpr float k_patience = 1; ///< Seconds.

    std::size_t m_step = 0;
    float m_strain = 0;
};

} // namespace host
