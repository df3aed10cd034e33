#pragma once

#include <cstdint>

namespace engine {

/// A seeded stream of random numbers that is the same with every compiler and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : m_state(seed) {}

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max)
    {
        if (max <= min)
            return min;
        const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
    }

    /// Both bounds included.
    float Range(float min, float max)
    {
        const double t = static_cast<double>(Next() >> 40) / 0xFFFFFF;
        return static_cast<float>(min * (1 - t) + max * t);
    }

private:
    /// SplitMix64.
    std::uint64_t Next()
    {
        std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    std::uint64_t m_state;
};

} // namespace engine
